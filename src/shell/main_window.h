#pragma once

#include <QCoro/QCoroTask>

#include <QFuture>
#include <QPromise>
#include <QWidget>

#include <functional>

class Navigator;

// The one main window. Closing it only hides it while close prevention is on (the tray keeps
// the program alive); otherwise it closes and the program ends.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize initialSize{430, 932};
    static constexpr QSize minimumLogicalSize{300, 650};

    explicit MainWindow(QWidget* parent = nullptr);

    Navigator& navigator() const { return *_navigator; }

    // Applies size, centring, minimum size and title, then shows and focuses the window once
    // the event loop runs; the caller does not wait for that.
    void prepareAndShowWhenReady(const QString& title);
    bool isReady() const { return _ready; }
    // Paint passes of the window so far, the one running included.
    quint64 paintedFrames() const { return _paintedFrames; }
    // Finishes once the first frame is on screen, or a second after start-up when the window
    // is not painted by then (on another workspace, say). Start-up work that the first frame
    // does not need waits for it, so the window shows at once.
    QFuture<void> firstFrame() const { return _firstFrame.future(); }

    void setPreventClose(bool prevent) { _preventClose = prevent; }
    bool isPreventClose() const { return _preventClose; }
    // Whether a hidden window can be brought back (a tray icon to click). While it says no,
    // a prevented close minimises the window instead of hiding it out of reach.
    void setHiddenWindowReachable(std::function<bool()> reachable)
    {
        _hiddenWindowReachable = std::move(reachable);
    }

    void showAndFocus();
    // Waits until the window has been shown once, then restores, shows and focuses it.
    QCoro::Task<> _showExistingWindow();

signals:
    // Emitted once, when the window has been shown and focused for the first time.
    void mainWindowReady();
    // Right after paint pass number `frame` (from 1) has reached the screen.
    void framePainted(quint64 frame);
    // Emitted when the window really closed (close prevention off); the program then ends.
    void closed();
    // Emitted once, when the window comes back after the first close that minimised it for
    // want of a way back from hidden: the moment to say why it did not disappear.
    void restoredAfterMinimisingClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onWindowClose(QCloseEvent* event);
    void _finishFirstFrame();

    Navigator* _navigator;
    bool _ready = false;
    bool _preventClose = false;
    std::function<bool()> _hiddenWindowReachable;
    enum class MinimisingCloseNotice { notYet, pending, given } _minimisingCloseNotice =
        MinimisingCloseNotice::notYet;
    quint64 _paintedFrames = 0;
    bool _frameNoticePending = false;
    QPromise<void> _firstFrame;
};
