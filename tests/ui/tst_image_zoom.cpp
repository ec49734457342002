/*
 * Tests the image zoom model and the full-screen viewer built on it. ImageZoom keeps a transform
 * whose scale zoomBy changes about an anchor, clamped to 0.5 through 6 at each step, and which
 * panBy shifts. A double tap under scale 2 targets four times about the press; at 2 or more it
 * goes back to scale 1 with the origin fixed. The last case double-clicks the viewer and runs its
 * zoom animation to the end to check the same target is reached.
 */
#include "pages/history/full_screen_image.h"
#include "pages/history/image_zoom.h"

#include <QTest>

namespace {

// Transform of a fresh ImageZoom zoomed once by the scale about the point.
QTransform scaledAbout(qreal scale, QPointF point)
{
    ImageZoom zoom;
    zoom.zoomBy(scale, point);
    return zoom.transform();
}

} // namespace

class TestImageZoom : public QObject {
    Q_OBJECT

private slots:
    void doubleTapTogglesBetweenFitAndFourTimes_data()
    {
        QTest::addColumn<QTransform>("start");
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<qreal>("targetScale");
        QTest::addColumn<QPointF>("fixedPoint");
        const QPointF press(120, 80);
        QTest::newRow("at 1.0 zooms in about the press") << QTransform() << press << 4.0 << press;
        QTest::newRow("at 4.0 goes back") << scaledAbout(4, press) << press << 1.0 << QPointF(0, 0);
        QTest::newRow("pinched to 2.5 goes back") << scaledAbout(2.5, {10, 10}) << press << 1.0
                                                  << QPointF(0, 0);
        // Exactly 2 counts as zoomed in, so the double tap goes back; 1.9 just below it zooms in.
        QTest::newRow("pinched to exactly 2.0 goes back") << scaledAbout(2.0, {}) << press << 1.0
                                                          << QPointF(0, 0);
        QTest::newRow("pinched to 1.9 zooms in") << scaledAbout(1.9, {50, 50}) << press << 4.0
                                                 << press;
        // A scale below 1 also zooms in to four times.
        QTest::newRow("pinched out to 0.5 zooms in") << scaledAbout(0.5, {}) << press << 4.0
                                                     << press;
    }
    void doubleTapTogglesBetweenFitAndFourTimes()
    {
        QFETCH(QTransform, start);
        QFETCH(QPointF, press);
        QFETCH(qreal, targetScale);
        QFETCH(QPointF, fixedPoint);
        ImageZoom zoom;
        zoom.setTransform(start);
        const std::optional<QTransform> target = zoom.doubleTapTarget(press);
        QVERIFY(target);
        QCOMPARE(ImageZoom::scaleOf(*target), targetScale);
        // The fixed point maps to itself: the press when zooming in, the origin when going back.
        QCOMPARE(target->map(fixedPoint), fixedPoint);
    }

    void doubleTapWithoutAPressDoesNothing()
    {
        // Without a press position there is no target.
        QVERIFY(!ImageZoom().doubleTapTarget(std::nullopt));
    }

    void zoomStaysWithinItsLimitsAndKeepsTheAnchor_data()
    {
        QTest::addColumn<QList<qreal>>("factors");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("in by steps") << QList<qreal>{1.5, 2.0} << 3.0;
        // 4 then 4 would make 16 but each step clamps to 6; 0.3 clamps to 0.5.
        QTest::newRow("stopped at 6") << QList<qreal>{4.0, 4.0} << 6.0;
        QTest::newRow("stopped at 0.5") << QList<qreal>{0.3} << 0.5;
        // Clamping is per step: 10 stops at 6, then 0.5 gives 3, not 5.
        QTest::newRow("out after the limit") << QList<qreal>{10.0, 0.5} << 3.0;
    }
    void zoomStaysWithinItsLimitsAndKeepsTheAnchor()
    {
        QFETCH(QList<qreal>, factors);
        QFETCH(qreal, scale);
        ImageZoom zoom;
        const QPointF anchor(200, 150);
        for (qreal factor : factors)
            zoom.zoomBy(factor, anchor);
        QCOMPARE(zoom.scale(), scale);
        // The anchor stays put even when the scale was clamped.
        QCOMPARE(zoom.transform().map(anchor), anchor);
    }

    void panMovesEverything()
    {
        ImageZoom zoom;
        zoom.zoomBy(2, {});
        zoom.panBy({30, -10});
        // Scale 2 about the origin takes (5,5) to (10,10), then the pan of (30,-10) gives (40,0).
        QCOMPARE(zoom.transform().map(QPointF(5, 5)), QPointF(40, 0));
    }

    void viewerAnimatesToTheDoubleTapTarget()
    {
        QImage image(800, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        FullScreenImage viewer(image, QStringLiteral("local_image_1"));
        viewer.resize(400, 400);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // An 800 by 400 image fitted into 400 by 400 is scaled by 0.5 to 400 by 200, centred at y
        // 100.
        QCOMPARE(viewer.fittedImageRect(), QRectF(0, 100, 400, 200));
        const QPoint press(100, 200);
        QTest::mouseDClick(&viewer, Qt::LeftButton, {}, press);
        QCOMPARE(viewer.zoomAnimation().state(), QAbstractAnimation::Running);
        // Jumps the animation to its full duration, so the final transform can be checked without
        // waiting.
        viewer.zoomAnimation().setCurrentTime(FullScreenImage::zoomAnimationMs);
        QCOMPARE(viewer.zoom().scale(), 4.0);
        QCOMPARE(viewer.zoom().transform().map(QPointF(press)), QPointF(press));
    }
};

QTEST_MAIN(TestImageZoom)
#include "tst_image_zoom.moc"
