/*
 * Tests the Wayland portal region capture. It covers a full capture through a fake desktop portal,
 * the user cancelling, portal failures, a portal that leaves mid-capture, and
 * keepPortalScreenshot's checks on the file the portal names. Captures go through capture(), which
 * builds a PortalRegionCapture on the session bus and waits on its coroutine with a watchdog. The
 * file checks call keepPortalScreenshot directly with a hand-made results map and no portal.
 */
#include "coroutine_watchdog.h"
#include "fake_desktop_portal.h"
#include "l10n/app_localizations.h"
#include "platform/region_capture_wayland.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace std::chrono_literals;
using Answer = FakeDesktopPortal::Answer;
using Outcome = CaptureResult::Outcome;

namespace {

// The picture the desktop's tool "took": a gradient, so a copy that changed pixels shows.
QImage takenPicture()
{
    // 64 by 32 keeps every channel in range: x*4 reaches 63*4 = 252 and y*8 reaches 31*8 = 248.
    QImage image(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 8, 128));
    }
    return image;
}

CaptureResult capture(const QString& filePath, PortalTimeouts timeouts = {})
{
    PortalRegionCapture regionCapture(QDBusConnection::sessionBus(), timeouts);
    // awaitWithWatchdog waits here until the task finishes, so the local regionCapture outlives
    // the capture coroutine.
    return awaitWithWatchdog(regionCapture.captureRegion(filePath));
}

} // namespace

Q_DECLARE_METATYPE(FakeDesktopPortal::Answer)

class TestPortalRegionCapture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QFAIL("No D-Bus session bus: run under dbus-run-session (CTest does)");
    }

    void thePickedRegionIsKeptAsPng()
    {
        QTemporaryDir dir;
        const QString taken = dir.filePath(QStringLiteral("Screenshot from the desktop.png"));
        QVERIFY(takenPicture().save(taken, "PNG"));
        FakeDesktopPortal portal;
        // The fake answers with a file URI pointing at the picture saved above.
        portal.screenshotUri = QUrl::fromLocalFile(taken).toString();
        QVERIFY(portal.start());
        const QString target = dir.filePath(QStringLiteral("capture.png"));

        const CaptureResult result = capture(target);

        QCOMPARE(result.outcome, Outcome::captured);
        QCOMPARE(result.filePath, target);
        // Both images are converted to RGB32 before comparing, because the returned or reloaded
        // image may come in another format with the same pixels.
        QCOMPARE(result.image.convertToFormat(QImage::Format_RGB32), takenPicture());
        QCOMPARE(QImage(target, "PNG").convertToFormat(QImage::Format_RGB32), takenPicture());
        // There must be exactly one screenshot request, marked interactive.
        QCOMPARE(portal.screenshotRequests.size(), 1);
        QCOMPARE(portal.screenshotRequests.constFirst().value(QStringLiteral("interactive")),
                 QVariant(true));
    }

    void userBackingOutCancels()
    {
        QTemporaryDir dir;
        FakeDesktopPortal portal;
        portal.screenshotAnswer = Answer::decline;
        QVERIFY(portal.start());

        const CaptureResult result = capture(dir.filePath(QStringLiteral("capture.png")));

        QCOMPARE(result.outcome, Outcome::cancelled);
        // A cancelled capture must leave no file at the target.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("capture.png"))));
    }

    void portalThatGivesNoPictureFailsWithAClearMessage_data()
    {
        QTest::addColumn<bool>("portalRuns");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("message");
        const auto& texts = AppLocalizations::forMarket();
        const QString feature = texts.screenshotFeature();
        // No portal is started in this row, so its Answer is not used.
        QTest::newRow("no portal on the bus")
            << false << Answer::grant << texts.portalMissing(feature);
        QTest::newRow("portal without screenshots")
            << true << Answer::unsupported << texts.portalMissing(feature);
        QTest::newRow("error reply") << true << Answer::errorReply
                                     << texts.portalFailed(feature, QStringLiteral("The portal broke"));
        QTest::newRow("portal ends the request") << true << Answer::end << texts.portalEnded(feature);
        QTest::newRow("never answers") << true << Answer::silence << texts.portalNoAnswer(feature);
    }

    void portalThatGivesNoPictureFailsWithAClearMessage()
    {
        QFETCH(bool, portalRuns);
        QFETCH(Answer, answer);
        QFETCH(QString, message);
        QTemporaryDir dir;
        FakeDesktopPortal portal;
        portal.screenshotAnswer = answer;
        if (portalRuns)
            QVERIFY(portal.start());

        // Short timeouts let the silent row fail within the test instead of waiting out the
        // defaults.
        const CaptureResult result =
            capture(dir.filePath(QStringLiteral("capture.png")), PortalTimeouts{2s, 300ms});

        QCOMPARE(result.outcome, Outcome::failed);
        QCOMPARE(result.error, message);
    }

    void portalThatLeavesDuringTheCaptureFailsAtOnce()
    {
        QTemporaryDir dir;
        FakeDesktopPortal portal;
        portal.screenshotAnswer = Answer::silence;
        QVERIFY(portal.start());
        // The stop is queued with a zero timer, so it runs from the event loop after the requested
        // signal returns rather than inside it.
        connect(&portal, &FakeDesktopPortal::requested, &portal,
                [&portal] { QTimer::singleShot(0, &portal, [&portal] { portal.stop(); }); });

        // Timeouts of 10 s and 60 s cannot fire before the test gives up, so the failure must come
        // from the portal leaving.
        const CaptureResult result =
            capture(dir.filePath(QStringLiteral("capture.png")), PortalTimeouts{10s, 60s});

        const auto& texts = AppLocalizations::forMarket();
        QCOMPARE(result.outcome, Outcome::failed);
        QCOMPARE(result.error, texts.portalStopped(texts.screenshotFeature()));
    }

    void answerWithoutAUsablePngFailsWithAClearMessage_data()
    {
        QTest::addColumn<QString>("uriKind");
        QTest::addColumn<QString>("expected");
        // Each row names how the portal's file is spoiled and which message family it should give:
        // missing file, not a PNG, or not saved.
        QTest::newRow("file is gone") << "missing" << "missing";
        QTest::newRow("no uri") << "empty" << "missing";
        QTest::newRow("not a local file") << "remote" << "missing";
        QTest::newRow("text file") << "text" << "notPng";
        QTest::newRow("JPEG picture") << "jpeg" << "notPng";
        QTest::newRow("PNG header, broken body") << "brokenPng" << "notPng";
        QTest::newRow("target folder missing") << "unsaved" << "notSaved";
    }

    void answerWithoutAUsablePngFailsWithAClearMessage()
    {
        QFETCH(QString, uriKind);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // Only some rows write the source, so the "missing" row names a file that does not exist.
        QString source = dir.filePath(QStringLiteral("taken.png"));
        QString target = dir.filePath(QStringLiteral("capture.png"));
        QString uri = QUrl::fromLocalFile(source).toString();
        if (uriKind == QLatin1String("text")) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture\n");
        } else if (uriKind == QLatin1String("jpeg")) {
            // The JPEG still sits at taken.png, so its refusal cannot rest on the file name's
            // suffix.
            QVERIFY(takenPicture().save(source, "JPEG"));
        } else if (uriKind == QLatin1String("brokenPng")) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The length is given because the bytes contain NULs: the eight-byte PNG signature,
            // then the start of an IHDR chunk with nothing after it.
            file.write("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        } else if (uriKind == QLatin1String("unsaved")) {
            QVERIFY(takenPicture().save(source, "PNG"));
            // The picture is valid but the target folder does not exist, so only saving can fail.
            target = dir.filePath(QStringLiteral("no such folder/capture.png"));
        } else if (uriKind == QLatin1String("empty")) {
            uri.clear();
        } else if (uriKind == QLatin1String("remote")) {
            uri = QStringLiteral("https://example.org/taken.png");
        }

        // Called directly with the kind of results map a portal would send, with only its uri
        // entry set.
        const CaptureResult result =
            keepPortalScreenshot({{QStringLiteral("uri"), uri}}, target);

        const auto& texts = AppLocalizations::forMarket();
        // The "missing" message names the URI as passed, so the empty row expects an empty URI and
        // the remote row the https one.
        const QString message = expected == QLatin1String("missing")
                                    ? texts.screenshotFileMissing(uri)
                                : expected == QLatin1String("notPng") ? texts.screenshotNotPng(source)
                                                                      : texts.screenshotNotSaved(target);
        QCOMPARE(result.outcome, Outcome::failed);
        QCOMPARE(result.error, message);
        // No row may leave a capture.png in the temporary folder.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("capture.png"))));
    }
};

QTEST_MAIN(TestPortalRegionCapture)
#include "tst_portal_region_capture.moc"
