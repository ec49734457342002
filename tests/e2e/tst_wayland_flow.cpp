#include "fake_desktop_portal.h"
#include "headless_weston.h"
#include "hotkeys/hotkey_prefs.h"
#include "signed_in_app.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QUrl>

namespace {

const QString screenshotId = QString::fromLatin1(screenshotHotKeyIdentifier);
const QString clipboardId = QString::fromLatin1(clipboardHotKeyIdentifier);

// What the desktop's screenshot tool hands back: a region holding one line of text.
QImage sentencePicture(const QString& text)
{
    QImage image(400, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(48);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

} // namespace

// The app on a Wayland desktop: Weston without a screen, and a desktop portal this test plays.
class TestWaylandFlow : public QObject {
    Q_OBJECT

private slots:
    void hotkeysAndScreenshotsGoThroughThePortal()
    {
        SignedInApp session;
        HeadlessWeston weston(session.home);
        QVERIFY2(weston.start(), "Weston's headless backend did not start");
        FakeDesktopPortal portal;
        QVERIFY(portal.start());
        QVERIFY(session.server.start());
        QVERIFY(session.server.signInDemoAccount());
        session.app.process().setProcessEnvironment(
            weston.waylandEnvironment(session.home.environment()));
        session.app.start({QStringLiteral("--app-config"), session.server.writeAppConfig()});

        // Both hotkeys are bound in one session, each as the trigger the user is offered first.
        QTRY_COMPARE_WITH_TIMEOUT(portal.bindings.size(), 1, 20000);
        QMap<QString, QString> triggers;
        for (const PortalShortcut& shortcut : portal.bindings.constFirst().shortcuts)
            triggers.insert(shortcut.id,
                            shortcut.properties.value(QStringLiteral("preferred_trigger")).toString());
        QCOMPARE(triggers, (QMap<QString, QString>{{clipboardId, "CTRL+ALT+SHIFT+c"},
                                                    {screenshotId, "CTRL+ALT+SHIFT+m"}}));

        // A desktop without a seat offers its clipboard to nobody: the press finds no text and
        // asks the server for nothing.
        portal.activate(clipboardId);
        QTest::qWait(1500);
        QCOMPARE(session.server.answeredRequests(QStringLiteral("/api/translate/text")), 0);
        QCOMPARE(session.app.process().state(), QProcess::Running);

        // The user picks a region with the desktop's own tool; the app translates the picture
        // the portal hands back and keeps it in the history.
        const QString taken = session.home.filePath(QStringLiteral("tmp/Screenshot.png"));
        QVERIFY(sentencePicture(QStringLiteral("Good morning")).save(taken, "PNG"));
        portal.screenshotUri = QUrl::fromLocalFile(taken).toString();
        portal.activate(screenshotId);
        QTRY_COMPARE_WITH_TIMEOUT(portal.screenshotRequests.size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(session.historyRows().size(), 1, 30000);
        const QString mismatch =
            screenshotRowMismatch(session.historyRows().constFirst(), QStringLiteral("morning"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(portal.screenshotRequests.size(), 1);
        QCOMPARE(portal.screenshotRequests.constFirst().value(QStringLiteral("interactive")),
                 QVariant(true));
    }
};

QTEST_MAIN(TestWaylandFlow)
#include "tst_wayland_flow.moc"
