#include "fake_desktop_portal.h"
#include "hotkeys/hotkey_prefs.h"
#include "signed_in_app.h"
#include "weston_desktop.h"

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

// The signed-in app on a Wayland desktop whose portal the test plays.
struct WaylandSession {
    explicit WaylandSession(WestonDesktop::Seat seat)
        : weston(session.home, seat)
    {
    }

    // Starts the desktop, the portal, the server and the app, and waits until the app asked
    // for its hotkeys, which it does after its window's first frame; false when one did not
    // come up.
    bool start()
    {
        if (!weston.start() || !portal.start() || !session.server.start()
            || !session.server.signInDemoAccount())
            return false;
        session.app.process().setProcessEnvironment(environment());
        session.app.start({QStringLiteral("--app-config"), session.server.writeAppConfig()});
        return QTest::qWaitFor([this] { return !portal.bindings.isEmpty(); }, 20000);
    }
    QProcessEnvironment environment() const
    {
        return weston.waylandEnvironment(session.home.environment());
    }

    SignedInApp session;
    WestonDesktop weston;
    FakeDesktopPortal portal;
};

} // namespace

// The app on a Wayland desktop: Weston, and a desktop portal this test plays.
class TestWaylandFlow : public QObject {
    Q_OBJECT

private slots:
    void hotkeysAndScreenshotsGoThroughThePortal()
    {
        WaylandSession wayland(WestonDesktop::Seat::none);
        QVERIFY2(wayland.start(), "the Wayland session did not start");
        FakeDesktopPortal& portal = wayland.portal;
        SignedInApp& session = wayland.session;

        // Both hotkeys are bound in one session, each as the trigger the user is offered first.
        QCOMPARE(portal.bindings.size(), 1);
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

    // With a seat the app's window takes the keyboard when it opens, and a desktop offers the
    // clipboard to the window that has the keyboard.
    void theClipboardIsReadWhileTheWindowHasTheKeyboard()
    {
        WaylandSession wayland(WestonDesktop::Seat::fromTheXDisplay);
        QVERIFY2(wayland.start(), "the Wayland session did not start");
        FakeDesktopPortal& portal = wayland.portal;
        SignedInApp& session = wayland.session;

        // Another program copies. Its own short-lived window takes the keyboard for a moment;
        // a press before the desktop gives the keyboard back finds nothing, as the user would
        // see, and the user presses again.
        QProcess copy;
        copy.setProcessEnvironment(wayland.environment());
        copy.setStandardOutputFile(QProcess::nullDevice());
        copy.setStandardErrorFile(QProcess::nullDevice());
        copy.start(QStringLiteral("wl-copy"), {QStringLiteral("Good morning")});
        QVERIFY(copy.waitForFinished(5000));
        QCOMPARE(copy.exitCode(), 0);
        const QString translatePath = QStringLiteral("/api/translate/text");
        for (int press = 0; press < 30 && session.server.answeredRequests(translatePath) == 0;
             ++press) {
            portal.activate(clipboardId);
            QTest::qWait(700);
        }
        QVERIFY(session.server.answeredRequests(translatePath) > 0);

        QTRY_VERIFY_WITH_TIMEOUT(!session.historyRows().isEmpty(), 10000);
        const auto [imagePath, translation] = session.historyRows().constFirst();
        QVERIFY(imagePath.isEmpty());
        QVERIFY2(translation.contains(QStringLiteral("morning"), Qt::CaseInsensitive),
                 qPrintable(translation));
    }
};

QTEST_MAIN(TestWaylandFlow)
#include "tst_wayland_flow.moc"
