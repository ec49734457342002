/*
 * Exercises OverlayRegionCapture against the real screen on an X display. A red frameless block is
 * shown at a fixed place. A capture is then started, and the full-screen CaptureOverlay it puts up
 * is found among the top-level widgets. xdotool drives the real pointer or keyboard from outside
 * the process, and QCoro::waitFor runs the event loop until the capture task yields its
 * CaptureResult. One case checks the saved PNG's size and corner colours against the block; the
 * other checks that Escape ends the task as cancelled.
 */
#include "platform/capture_overlay.h"
#include "platform/overlay_region_capture.h"

#include <QCoro/QCoroTask>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// Runs xdotool synchronously and is true only on exit status 0, so a missing tool or a rejected
// command fails the caller's QVERIFY.
bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Returns the first visible CaptureOverlay among the top-level widgets, or nullptr when none is
// shown yet.
CaptureOverlay* shownOverlay()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* overlay = qobject_cast<CaptureOverlay*>(widget); overlay && overlay->isVisible())
            return overlay;
    }
    return nullptr;
}

} // namespace

// The real screen grab and overlay on the test display, driven by xdotool from outside.
class TestRegionCaptureOnDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // xdotool and the screen grab both need an X display.
        QVERIFY(qEnvironmentVariableIsSet("DISPLAY"));
        QVERIFY(_folder.isValid());
        // Something to photograph: a plain block at a known place.
        _target.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        _target.setAutoFillBackground(true);
        QPalette palette = _target.palette();
        palette.setColor(QPalette::Window, QColor(200, 30, 40));
        _target.setPalette(palette);
        _target.setGeometry(100, 100, 200, 150);
        _target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&_target));
        // Exposure alone is not waited past; the extra 200 ms gives the display time to paint the
        // block before any grab.
        QTest::qWait(200);
    }

    void dragWithTheRealPointerCapturesTheScreen()
    {
        const QString path = _folder.filePath(QStringLiteral("drag.png"));
        OverlayRegionCapture capture;
        auto task = capture.captureRegion(path);
        // The task has not been awaited, yet the overlay must already be up; it has to cover its
        // whole screen so screen coordinates map straight onto it.
        CaptureOverlay* overlay = shownOverlay();
        QVERIFY(overlay);
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        QCOMPARE(overlay->geometry(), overlay->screen()->geometry());

        // xdotool speaks device pixels; the window geometry is in logical ones.
        const qreal ratio = overlay->devicePixelRatioF();
        // Example: at ratio 1 the drag runs from (120,120) to (200,180); at ratio 2 from (240,240)
        // to (400,360). Either way it stays inside the 200x150 block at (100,100), so every
        // grabbed pixel is the block's colour.
        const QPoint from = (_target.geometry().topLeft() + QPoint(20, 20)) * ratio;
        const QPoint to = from + QPoint(80, 60) * ratio;
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(from.x()),
                         QString::number(from.y()), QStringLiteral("mousedown"),
                         QStringLiteral("1"), QStringLiteral("mousemove"),
                         QString::number(to.x()), QString::number(to.y()),
                         QStringLiteral("mouseup"), QStringLiteral("1")}));
        // xdotool has already returned, so the press and release are queued; waitFor spins the
        // event loop until the task finishes.
        const CaptureResult result = QCoro::waitFor(std::move(task));

        QCOMPARE(result.outcome, CaptureResult::Outcome::captured);
        const QImage saved(path);
        // Expected size is in device pixels, e.g. 160x120 at ratio 2.
        QCOMPARE(saved.size(), QSize(80, 60) * ratio);
        QCOMPARE(QColor(saved.pixel(0, 0)), QColor(200, 30, 40));
        QCOMPARE(QColor(saved.pixel(saved.width() - 1, saved.height() - 1)),
                 QColor(200, 30, 40));
    }

    void escapeTypedOnTheKeyboardCancels()
    {
        OverlayRegionCapture capture;
        auto task = capture.captureRegion(_folder.filePath(QStringLiteral("escape.png")));
        CaptureOverlay* overlay = shownOverlay();
        QVERIFY(overlay);
        // Activation is waited for so the keyboard focus, and with it the Escape key, reaches the
        // overlay.
        QVERIFY(QTest::qWaitForWindowActive(overlay));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QCOMPARE(QCoro::waitFor(std::move(task)).outcome, CaptureResult::Outcome::cancelled);
    }

private:
    // Holds the saved images and is removed with the test object.
    QTemporaryDir _folder;
    // The block to photograph, shown for the whole run.
    QWidget _target;
};

QTEST_MAIN(TestRegionCaptureOnDesktop)
#include "tst_region_capture_on_desktop.moc"
