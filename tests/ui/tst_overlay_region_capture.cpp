/*
 * Runs OverlayRegionCapture against fake screen pictures and checks what each selection produces.
 * Each test builds the capture with a lambda that returns the screen images and calls
 * captureRegion. That call leaves a pending task while one CaptureOverlay per image is visible.
 * The test then sends mouse or key events to an overlay it finds through visibleOverlays.
 * QCoro::waitFor runs the event loop until the task yields a CaptureResult, whose outcome, file
 * and pixels are compared with what patternAt gives, and the overlays must then be gone.
 */
#include "platform/capture_overlay.h"
#include "platform/overlay_region_capture.h"

#include <QCoro/QCoroTask>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every pixel tells where it is, so a crop shows which part of the screen it came from.
QRgb patternAt(int x, int y)
{
    // Red is the low byte of x and green the low byte of y. Blue puts the higher bits of x in its
    // top four bits and those of y in its bottom four, so (300, 300) gives qRgb(44, 44, 17).
    // Coordinates below 4096 each get their own colour.
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
}

// The size is in device pixels and the ratio is set on the picture, so its logical size is pixels
// divided by ratio. Callers pass the screen size times the ratio so the picture logically matches
// the screen.
QImage patternImage(QSize pixels, qreal devicePixelRatio)
{
    QImage image(pixels, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            image.setPixel(x, y, patternAt(x, y));
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// Scans the top-level widgets, so an overlay that was hidden no longer counts.
QList<CaptureOverlay*> visibleOverlays()
{
    QList<CaptureOverlay*> overlays;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* overlay = qobject_cast<CaptureOverlay*>(widget); overlay && overlay->isVisible())
            overlays.append(overlay);
    }
    return overlays;
}

// Sends press, a move to the midpoint, a move to the end and release, so the overlay sees movement
// with the button held and not a bare click. Points are in the overlay's own coordinates.
void drag(QWidget* overlay, QPoint from, QPoint to)
{
    QTest::mousePress(overlay, Qt::LeftButton, {}, from);
    QTest::mouseMove(overlay, (from + to) / 2);
    QTest::mouseMove(overlay, to);
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, to);
}

} // namespace

// Drives the overlay with mouse and keys over fake screen pictures on the offscreen platform.
class TestOverlayRegionCapture : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so a picture left by an earlier test cannot make a later
    // check pass.
    void init()
    {
        QVERIFY(_folder.isValid());
        _path = _folder.filePath(QStringLiteral("screenshot-1.png"));
        QFile::remove(_path);
    }

    void dragSavesTheRectangleInDevicePixels_data()
    {
        QTest::addColumn<qreal>("devicePixelRatio");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("expectedPixels");
        // Expected rectangles are the logical drag scaled by the ratio. At 2.0, (10,20)-(60,50)
        // becomes (20,40) sized 100×60, and at 1.5 it becomes (15,30) sized 75×45. Dragging
        // backwards gives the same rectangle as dragging forwards.
        QTest::newRow("ratio 1") << 1.0 << QPoint(10, 20) << QPoint(60, 50)
                                 << QRect(10, 20, 50, 30);
        QTest::newRow("dragged up and left") << 1.0 << QPoint(60, 50) << QPoint(10, 20)
                                             << QRect(10, 20, 50, 30);
        QTest::newRow("ratio 2") << 2.0 << QPoint(10, 20) << QPoint(60, 50)
                                 << QRect(20, 40, 100, 60);
        QTest::newRow("ratio 1.5") << 1.5 << QPoint(10, 20) << QPoint(60, 50)
                                   << QRect(15, 30, 75, 45);
        // The drag starts 99 pixels inside the bottom-right corner and ends 100 past it. The
        // expected 100×100 rectangle ends exactly at that corner, so the part outside the screen
        // is dropped.
        const QPoint farCorner = QGuiApplication::primaryScreen()->geometry().bottomRight();
        QTest::newRow("past the edge") << 1.0 << farCorner - QPoint(99, 99)
                                       << farCorner + QPoint(100, 100)
                                       << QRect(farCorner - QPoint(99, 99), QSize(100, 100));
    }
    void dragSavesTheRectangleInDevicePixels()
    {
        QFETCH(qreal, devicePixelRatio);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, expectedPixels);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QImage frozen = patternImage(screen->size() * devicePixelRatio, devicePixelRatio);
        OverlayRegionCapture capture([&] { return QList{ScreenImage{screen, frozen}}; });

        auto task = capture.captureRegion(_path);
        const auto overlays = visibleOverlays();
        QCOMPARE(overlays.size(), 1);
        QCOMPARE(overlays.front()->size(), screen->size());
        drag(overlays.front(), from, to);
        const CaptureResult result = QCoro::waitFor(std::move(task));

        QCOMPARE(result.outcome, CaptureResult::Outcome::captured);
        QCOMPARE(result.filePath, _path);
        QVERIFY(visibleOverlays().isEmpty());
        const QImage saved(_path);
        QCOMPARE(saved.size(), expectedPixels.size());
        // Comparing the first and last pixels with the pattern fixes both where the crop starts
        // and where it ends in the device-pixel picture.
        QCOMPARE(saved.pixel(0, 0), patternAt(expectedPixels.left(), expectedPixels.top()));
        QCOMPARE(saved.pixel(saved.width() - 1, saved.height() - 1),
                 patternAt(expectedPixels.right(), expectedPixels.bottom()));
        QCOMPARE(result.image.size(), expectedPixels.size());
        // ReadUser and WriteUser follow the current user's access and are masked out. What remains
        // must be exactly owner read and write, so no group, other or execute bits are set.
        QCOMPARE(QFileInfo(_path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void selectionOnAnotherScreenUsesThatScreensPicture()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QImage first(screen->size(), QImage::Format_RGB32);
        first.fill(Qt::black);
        const QImage second = patternImage(screen->size(), 1.0);
        OverlayRegionCapture capture([&] {
            return QList{ScreenImage{screen, first}, ScreenImage{screen, second}};
        });

        auto task = capture.captureRegion(_path);
        const auto overlays = visibleOverlays();
        QCOMPARE(overlays.size(), 2);
        CaptureOverlay* secondOverlay = nullptr;
        for (CaptureOverlay* overlay : overlays) {
            // The dimmed black screen stays black; the pattern one does not.
            if (overlay->grab().toImage().pixel(300, 300) != qRgb(0, 0, 0))
                secondOverlay = overlay;
        }
        QVERIFY(secondOverlay);
        // The drag starts on the point sampled above, so the saved top-left pixel is
        // patternAt(300, 300) only if the second picture was used.
        drag(secondOverlay, QPoint(300, 300), QPoint(310, 305));
        const CaptureResult result = QCoro::waitFor(std::move(task));

        QCOMPARE(result.outcome, CaptureResult::Outcome::captured);
        QCOMPARE(QImage(_path).pixel(0, 0), patternAt(300, 300));
        QVERIFY(visibleOverlays().isEmpty());
    }

    void cancelling_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("right click") << QStringLiteral("right click");
        QTest::newRow("Escape during a drag") << QStringLiteral("escape while dragging");
        QTest::newRow("click without a drag") << QStringLiteral("click");
        // A click with no movement and a drag 190 pixels wide but zero high must both end as
        // cancelled.
        QTest::newRow("line without height") << QStringLiteral("flat drag");
    }
    void cancelling()
    {
        QFETCH(QString, gesture);
        QScreen* screen = QGuiApplication::primaryScreen();
        OverlayRegionCapture capture(
            [&] { return QList{ScreenImage{screen, patternImage(screen->size(), 1.0)}}; });

        auto task = capture.captureRegion(_path);
        CaptureOverlay* overlay = visibleOverlays().value(0);
        QVERIFY(overlay);
        if (gesture == QLatin1String("escape")) {
            QTest::keyClick(overlay, Qt::Key_Escape);
        } else if (gesture == QLatin1String("right click")) {
            QTest::mouseClick(overlay, Qt::RightButton, {}, QPoint(50, 50));
        } else if (gesture == QLatin1String("escape while dragging")) {
            // Escape arrives while the button is still held, and the release that follows must not
            // turn the half-made selection into a capture.
            QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseMove(overlay, QPoint(80, 80));
            QTest::keyClick(overlay, Qt::Key_Escape);
            QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(80, 80));
        } else if (gesture == QLatin1String("click")) {
            QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(50, 50));
        } else {
            drag(overlay, QPoint(10, 40), QPoint(200, 40));
        }
        const CaptureResult result = QCoro::waitFor(std::move(task));

        QCOMPARE(result.outcome, CaptureResult::Outcome::cancelled);
        QVERIFY(!QFile::exists(_path));
        QVERIFY(visibleOverlays().isEmpty());
    }

    void failures()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        OverlayRegionCapture capture(
            [&] { return QList{ScreenImage{screen, patternImage(screen->size(), 1.0)}}; });

        // A second capture while one runs, then a folder that does not exist.
        auto running = capture.captureRegion(_path);
        // The first task is still pending, so this call must finish at once as failed, with no
        // input sent to any overlay.
        const CaptureResult second = QCoro::waitFor(capture.captureRegion(_path));
        QCOMPARE(second.outcome, CaptureResult::Outcome::failed);
        QCOMPARE(second.error, QStringLiteral("A screen capture is already running"));
        // Cancelling the first capture lets the same object start the next capture below.
        QTest::keyClick(visibleOverlays().value(0), Qt::Key_Escape);
        QCOMPARE(QCoro::waitFor(std::move(running)).outcome, CaptureResult::Outcome::cancelled);

        // The missing parent folder is never created, so the save fails after a valid drag and the
        // error names the full path.
        const QString missingFolder = _folder.filePath(QStringLiteral("missing/shot.png"));
        auto task = capture.captureRegion(missingFolder);
        drag(visibleOverlays().value(0), QPoint(10, 10), QPoint(20, 20));
        const CaptureResult unwritable = QCoro::waitFor(std::move(task));
        QCOMPARE(unwritable.outcome, CaptureResult::Outcome::failed);
        QCOMPARE(unwritable.error,
                 QStringLiteral("Could not write the screenshot to ") + missingFolder);

        OverlayRegionCapture noScreens([] { return QList<ScreenImage>(); });
        QCOMPARE(QCoro::waitFor(noScreens.captureRegion(_path)).error,
                 QStringLiteral("There is no screen to capture"));
    }

    void destroyingTheCaptureEndsItAsCancelled()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        auto capture = std::make_unique<OverlayRegionCapture>(
            [&] { return QList{ScreenImage{screen, patternImage(screen->size(), 1.0)}}; });
        auto task = capture->captureRegion(_path);
        // Destroying the capture while its task is pending must still finish that task, as
        // cancelled.
        capture.reset();
        QCOMPARE(QCoro::waitFor(std::move(task)).outcome, CaptureResult::Outcome::cancelled);
        // QTRY_VERIFY keeps the event loop running and retries, so overlays that close after the
        // task's result still pass.
        QTRY_VERIFY(visibleOverlays().isEmpty());
    }

private:
    QTemporaryDir _folder;
    QString _path;
};

QTEST_MAIN(TestOverlayRegionCapture)
#include "tst_overlay_region_capture.moc"
