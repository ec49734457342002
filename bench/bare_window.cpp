// The floor for start-up: a bare Qt Widgets window of the app's size that says when it has
// painted its first frame.
#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!_painted) {
            _painted = true;
            std::fprintf(stderr, "Bare window first painted\n");
            std::fflush(stderr);
        }
    }

private:
    bool _painted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(430, 932);
    window.show();
    return QApplication::exec();
}
