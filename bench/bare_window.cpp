// The floor for start-up: a bare Qt Widgets window of the app's size that says when it has
// painted its first frame. With --text it also draws one line of Chinese and Latin text, which
// adds what every window with text pays: the font system's set-up and the first faces.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool withText)
        : _withText(withText)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (_withText)
            QPainter(this).drawText(rect(), Qt::AlignCenter, QStringLiteral("青岚翻译 Quelm"));
        if (!_painted) {
            _painted = true;
            // Like the app, it reports once the frame is flushed: a posted event arrives after.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QWidget::event(event);
        std::fprintf(stderr, "Bare window first painted\n");
        std::fflush(stderr);
        return true;
    }

private:
    const bool _withText;
    bool _painted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window(QApplication::arguments().contains(QStringLiteral("--text")));
    window.resize(430, 932);
    window.show();
    return QApplication::exec();
}
