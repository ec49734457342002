/*
 * Hosts the Navigator as the main window's single child and tracks start-up. The first show is
 * deferred and emits mainWindowReady once. A first-frame promise is finished by the first paint
 * notice or by a one-second timer. Paint passes are counted and announced after each flushed
 * frame. Closing hides the window, minimises it or truly closes it, depending on close prevention
 * and on whether a hidden window can be reached.
 */
#include "shell/main_window.h"

#include "navigation/navigator.h"
#include "core/log.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCoroSignal>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Long enough for the slowest first show; a second start never waits forever.
constexpr std::chrono::seconds readyTimeout{30};
// Upper bound on how long firstFrame waits for a paint; the constructor's timer enforces it.
constexpr std::chrono::seconds firstFrameAtTheLatest{1};

// Registered once at static initialisation; events of this type mark that the frame just painted
// has been flushed.
const auto framePaintedEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
    , _navigator(new Navigator(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_navigator);
    _firstFrame.start();
    // Both this timer and the first paint notice call _finishFirstFrame, which finishes the
    // promise only once.
    QTimer::singleShot(firstFrameAtTheLatest, this, &MainWindow::_finishFirstFrame);
}

void MainWindow::prepareAndShowWhenReady(const QString& title)
{
    // Clears the full-screen, maximised and minimised states so that the explicit size and
    // centring below take effect.
    setWindowState(windowState()
                   & ~(Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized));
    setMinimumSize(minimumLogicalSize);
    resize(initialSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), initialSize);
        // Centres the window on the primary screen's available area; for example, 430x932 on a
        // 1920x1040 area puts the top-left corner at (745, 54).
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    setWindowTitle(title);
    // Zero delay: runs once the event loop turns. A second call shows the window again, but the
    // signal fires only the first time.
    QTimer::singleShot(0, this, [this] {
        showAndFocus();
        if (!_ready) {
            _ready = true;
            emit mainWindowReady();
        }
    });
}

void MainWindow::showAndFocus()
{
    show();
    raise();
    activateWindow();
}

QCoro::Task<> MainWindow::_showExistingWindow()
{
    // The window may be destroyed while the coroutine waits, so the guard is checked before the
    // window is touched.
    QPointer self = this;
    if (!_ready) {
        // Waits up to readyTimeout for the first show; an empty result means the wait timed out.
        const auto shown = co_await qCoro(this, &MainWindow::mainWindowReady, readyTimeout);
        if (!self)
            co_return;
        if (!shown) {
            debugLog(QStringLiteral("唤起已有窗口失败: the window was never shown"));
            co_return;
        }
    }
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    showAndFocus();
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Paints that arrive while a notice is pending add nothing, so _paintedFrames counts only the
    // paints that post a notice.
    if (_frameNoticePending)
        return;
    _frameNoticePending = true;
    ++_paintedFrames;
    // Posted: the children paint and the frame is flushed before it arrives. Ahead of other
    // posted work, so the notice follows the frame at once.
    QCoreApplication::postEvent(this, new QEvent(framePaintedEvent), Qt::HighEventPriority);
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() != framePaintedEvent)
        return QWidget::event(event);
    _frameNoticePending = false;
    // The first notice finishes firstFrame unless the one-second timer already did.
    _finishFirstFrame();
    emit framePainted(_paintedFrames);
    return true;
}

void MainWindow::_finishFirstFrame()
{
    // Prevents a second finish, since both the timer and a paint notice reach this.
    if (!_firstFrame.future().isFinished())
        _firstFrame.finish();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    onWindowClose(event);
}

void MainWindow::onWindowClose(QCloseEvent* event)
{
    // Without prevention the close goes through, and closed is emitted.
    if (!_preventClose) {
        event->accept();
        emit closed();
        return;
    }
    event->ignore();
    // An unset callback counts as reachable, so the window is hidden.
    if (_hiddenWindowReachable && !_hiddenWindowReachable()) {
        // Armed only on the first such close; a notice that is already pending or given is left as
        // it is.
        if (_minimisingCloseNotice == MinimisingCloseNotice::notYet)
            _minimisingCloseNotice = MinimisingCloseNotice::pending;
        showMinimized();
        return;
    }
    hide();
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Fires on the first time the window leaves the minimised state after an armed close, and
    // never again.
    if (event->type() == QEvent::WindowStateChange && !isMinimized()
        && _minimisingCloseNotice == MinimisingCloseNotice::pending) {
        _minimisingCloseNotice = MinimisingCloseNotice::given;
        emit restoredAfterMinimisingClose();
    }
}
