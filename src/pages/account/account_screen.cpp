/*
 * Implements the shared screen frame: the app bar and header height go to a QuelmScreenFrame whose
 * scroll content is a holder with one layout, where setContent swaps the single content widget and
 * afterFirstFrame queues work until the first paint.
 */
#include "pages/account/account_screen.h"

#include "theme/quelm_app_bar.h"
#include "theme/quelm_screen_frame.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

AccountScreen::AccountScreen(int headerHeight, QWidget* parent)
    : QWidget(parent)
    , _appBar(quelmAppBar(QString()))
{
    auto* frame = new QuelmScreenFrame(_appBar, headerHeight);
    auto* holder = new QWidget;
    _body = new QVBoxLayout(holder);
    _body->setContentsMargins(0, 0, 0, 0);
    frame->setScrollContent(holder);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

void AccountScreen::setTitle(const QString& title)
{
    _appBar->setTitle(title);
}

void AccountScreen::setContent(QWidget* content)
{
    // A redraw may come from a button inside the old content (signing out notifies the user
    // provider at once), so the old content goes once that button's signal has returned.
    if (_content) {
        // Hidden at once so it vanishes now even though its deletion waits.
        _content->hide();
        _content->deleteLater();
    }
    _content = content;
    _body->addWidget(content);
}

void AccountScreen::afterFirstFrame(std::function<void()> step)
{
    auto whileShown = [this, content = QPointer<QWidget>(_content), step = std::move(step)] {
        // A step scheduled for content that a redraw has since replaced is dropped.
        if (content && content == _content)
            step();
    };
    if (_painted)
        QTimer::singleShot(0, this, std::move(whileShown));
    else
        _afterFirstFrame.push_back(std::move(whileShown));
}

bool AccountScreen::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !_painted) {
        _painted = true;
        for (std::function<void()>& step : _afterFirstFrame)
            QTimer::singleShot(0, this, std::move(step));
        _afterFirstFrame.clear();
    }
    return handled;
}
