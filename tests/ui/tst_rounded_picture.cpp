/*
 * Checks that RoundedPicture loads an SVG or PNG resource, reports when it is ready and paints it
 * with cut corners. It also checks that a second picture with identical settings is ready at once,
 * and that a missing resource ends ready but paints nothing.
 */
#include "widgets/rounded_picture.h"

#include <QTest>

namespace {

const QString appIcon = QStringLiteral(":/assets/images/icon.svg");
const QString qrCode = QStringLiteral(":/assets/images/wechat_qr_code.png");

// The picture as it paints itself on a transparent ground.
QImage painted(RoundedPicture& picture)
{
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, leaving out the window background, so pixels the picture does
    // not cover keep the transparent fill.
    picture.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestRoundedPicture : public QObject {
    Q_OBJECT

private slots:
    void thePictureAppearsOnceDrawnWithItsCornersCut_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("svg") << appIcon;
        QTest::newRow("png") << qrCode;
    }
    void thePictureAppearsOnceDrawnWithItsCornersCut()
    {
        QFETCH(QString, resource);
        RoundedPicture picture(resource, QSize(64, 64), 16);

        QTRY_VERIFY(picture.isReady());
        const QImage image = painted(picture);

        // With a 16 pixel radius on a 64 pixel square, the corner pixel lies outside the rounded
        // shape while the centre is fully covered.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(32, 32)), 255);
    }

    // Later pages showing the same picture at the same size do not wait for it again.
    void aPictureAlreadyDrawnIsReadyAtOnce()
    {
        RoundedPicture first(appIcon, QSize(40, 40), 8);
        QTRY_VERIFY(first.isReady());

        // No waiting here: the same resource, size and radius must be ready on construction.
        QVERIFY(RoundedPicture(appIcon, QSize(40, 40), 8).isReady());
    }

    void aMissingPictureLeavesItsPlaceEmpty()
    {
        RoundedPicture picture(QStringLiteral(":/no/such/picture.png"), QSize(30, 30), 4);

        QTRY_VERIFY(picture.isReady());
        QCOMPARE(painted(picture).pixel(15, 15), qRgba(0, 0, 0, 0));
    }
};

QTEST_MAIN(TestRoundedPicture)
#include "tst_rounded_picture.moc"
