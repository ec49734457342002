/*
 * Tests the Wayland portal hotkey backend against a fake desktop portal on the session bus. It
 * covers how triggers are spelled, which registrations are refused before reaching the portal, and
 * how binding, activation, rebinding, release and portal failures behave. Each test starts a
 * FakeDesktopPortal, builds a Hotkeys holder that registers both default hotkeys, then waits with
 * QTRY for the portal to record a binding. The wait is needed because registerHotKey returns its
 * verdict at once while the binding travels over D-Bus later. Errors found after registration
 * reach the holder's reports list, not the return value.
 */
#include "fake_desktop_portal.h"
#include "hotkeys/hotkey_prefs.h"
#include "l10n/app_localizations.h"
#include "platform/global_hotkeys_wayland.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using Answer = FakeDesktopPortal::Answer;

namespace {

// Builds a HotKey from a Latin-1 identifier; tests that care only about the key and modifiers use
// throwaway identifiers like "a" or "x".
HotKey hotKey(const char* identifier, quint32 usageCode, QList<HotKeyModifier> modifiers)
{
    return HotKey{QString::fromLatin1(identifier), usageCode, std::move(modifiers)};
}

// The modifier set the default hotkeys share, so a test can build a combination that collides with
// one of them or differs only in the key.
const QList<HotKeyModifier> ctrlAltShift{HotKeyModifier::control, HotKeyModifier::alt,
                                         HotKeyModifier::shift};

// Maps each shortcut id in a portal binding to its preferred_trigger text; a shortcut without that
// property maps to an empty string. QMap keeps keys sorted, so comparisons do not depend on the
// order the backend sent the shortcuts.
QMap<QString, QString> triggersOf(const FakeDesktopPortal::Binding& binding)
{
    QMap<QString, QString> triggers;
    for (const PortalShortcut& shortcut : binding.shortcuts)
        triggers.insert(shortcut.id,
                        shortcut.properties.value(QStringLiteral("preferred_trigger")).toString());
    return triggers;
}

// The backend under test with both of the program's hotkeys held, counting presses and the
// messages it reports.
struct Hotkeys {
    // Tests that wait for a portal that answers nothing or leaves pass their own timeouts instead
    // of the defaults.
    explicit Hotkeys(PortalTimeouts timeouts = {})
        : backend(QDBusConnection::sessionBus(), timeouts)
    {
        // Failures found after registration has returned are collected here. The lambda captures
        // this, so a Hotkeys must stay where it was built while its backend lives.
        backend.setLateFailureReport([this](const QString& message) { reports.append(message); });
    }

    // Both registrations must return no error at once; the portal binding they cause happens
    // later, and callers wait for it.
    void holdBoth()
    {
        QCOMPARE(backend.registerHotKey(defaultScreenshotHotKey(), [this] { ++screenshotPresses; }),
                 std::nullopt);
        QCOMPARE(backend.registerHotKey(defaultClipboardHotKey(), [this] { ++clipboardPresses; }),
                 std::nullopt);
    }

    PortalGlobalHotkeys backend;
    QStringList reports;
    int screenshotPresses = 0;
    int clipboardPresses = 0;
};

const QString screenshotId = QString::fromLatin1(screenshotHotKeyIdentifier);
const QString clipboardId = QString::fromLatin1(clipboardHotKeyIdentifier);

} // namespace

// Needed so QTest data columns can hold HotKey and Answer values.
Q_DECLARE_METATYPE(HotKey)
Q_DECLARE_METATYPE(FakeDesktopPortal::Answer)

class TestPortalGlobalHotkeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every test talks to a fake portal over the session bus, so without a bus the whole run
        // fails here instead of each test timing out.
        if (!QDBusConnection::sessionBus().isConnected())
            QFAIL("No D-Bus session bus: run under dbus-run-session (CTest does)");
    }

    void triggersAreNamedInTheShortcutNotation_data()
    {
        QTest::addColumn<HotKey>("hotKey");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("letter") << hotKey("a", 0x70006, ctrlAltShift) << "CTRL+ALT+SHIFT+c";
        // Modifiers are given out of order and meta is expected as LOGO, so the trigger puts
        // modifiers in a fixed order whatever order the HotKey lists them in.
        QTest::newRow("modifiers in notation order")
            << hotKey("a", 0x70010, {HotKeyModifier::meta, HotKeyModifier::shift,
                                     HotKeyModifier::control})
            << "CTRL+SHIFT+LOGO+m";
        QTest::newRow("function key") << hotKey("a", 0x7003E, {HotKeyModifier::alt}) << "ALT+F5";
        QTest::newRow("named key") << hotKey("a", 0x70028, {HotKeyModifier::control})
                                   << "CTRL+Return";
        QTest::newRow("punctuation") << hotKey("a", 0x7002D, {HotKeyModifier::control})
                                     << "CTRL+minus";
    }

    void triggersAreNamedInTheShortcutNotation()
    {
        QFETCH(HotKey, hotKey);
        QFETCH(QString, trigger);
        // portalTrigger yields an optional; every row here expects a trigger, so the comparison is
        // against an engaged optional.
        QCOMPARE(portalTrigger(hotKey), std::optional(trigger));
    }

    void registrationsThePortalCouldNotTakeAreRefusedAtOnce_data()
    {
        QTest::addColumn<HotKey>("hotKey");
        QTest::addColumn<QString>("error");
        // Each row must be refused by registerHotKey's return value: a lock modifier, a usage code
        // with no trigger name, and the clipboard hotkey's own key and modifiers.
        QTest::newRow("lock modifier")
            << hotKey("x", 0x70006, {HotKeyModifier::capsLock}) << lockModifierHotkeyError();
        QTest::newRow("key without a name") << hotKey("x", 0x70001, {HotKeyModifier::control})
                                            << unusableKeyHotkeyError(0x70001);
        QTest::newRow("same combination as another")
            << hotKey("x", defaultClipboardHotKey().usageCode, ctrlAltShift)
            << QStringLiteral("The key combination is already registered for clipboardTranslate");
    }

    void registrationsThePortalCouldNotTakeAreRefusedAtOnce()
    {
        QFETCH(HotKey, hotKey);
        QFETCH(QString, error);
        FakeDesktopPortal portal;
        QVERIFY(portal.start());
        Hotkeys hotkeys;
        hotkeys.holdBoth();
        // The first binding must be in place first, so the size check after the refusal shows that
        // the refused call sent nothing.
        QTRY_COMPARE(portal.bindings.size(), 1);

        QCOMPARE(hotkeys.backend.registerHotKey(hotKey, [] {}), std::optional(error));
        // Gives any rebind the refusal might have started time to reach the portal; the count must
        // still be 1.
        QTest::qWait(100);
        QCOMPARE(portal.bindings.size(), 1);
    }

    // Portals answer a request at the path its handle_token implies, even before the call's
    // reply; older ones name another path in the reply.
    void bothHotkeysAreBoundInOneSessionAndAnswerActivation_data()
    {
        QTest::addColumn<bool>("ownRequestPaths");
        QTest::addColumn<bool>("respondBeforeReply");
        QTest::newRow("response after the reply") << false << false;
        QTest::newRow("response before the reply") << false << true;
        QTest::newRow("request path of the portal's choosing") << true << false;
    }

    void bothHotkeysAreBoundInOneSessionAndAnswerActivation()
    {
        QFETCH(bool, ownRequestPaths);
        QFETCH(bool, respondBeforeReply);
        FakeDesktopPortal portal;
        portal.ownRequestPaths = ownRequestPaths;
        portal.respondBeforeReply = respondBeforeReply;
        QVERIFY(portal.start());
        Hotkeys hotkeys;

        hotkeys.holdBoth();
        // Both hotkeys must land in one binding of one session, and that binding must name the
        // session the portal created.
        QTRY_COMPARE(portal.bindings.size(), 1);
        QCOMPARE(portal.sessions.size(), 1);
        const FakeDesktopPortal::Binding& binding = portal.bindings.constFirst();
        QCOMPARE(binding.session, portal.sessions.constFirst());
        QCOMPARE(triggersOf(binding), (QMap<QString, QString>{{clipboardId, "CTRL+ALT+SHIFT+c"},
                                                               {screenshotId, "CTRL+ALT+SHIFT+m"}}));
        // Each shortcut carries the localized description for its hotkey, chosen by comparing its
        // id with the clipboard id.
        const auto& texts = AppLocalizations::forMarket();
        for (const PortalShortcut& shortcut : binding.shortcuts) {
            QCOMPARE(shortcut.properties.value(QStringLiteral("description")).toString(),
                     shortcut.id == clipboardId ? texts.clipboardShortcutDescription()
                                                : texts.screenshotShortcutDescription());
        }

        // Activating each id must reach only its own callback, and no late failure may be reported
        // along the way.
        portal.activate(clipboardId);
        QTRY_COMPARE(hotkeys.clipboardPresses, 1);
        portal.activate(screenshotId);
        QTRY_COMPARE(hotkeys.screenshotPresses, 1);
        QVERIFY(hotkeys.reports.isEmpty());
    }

    void activationOfAnotherSessionOrShortcutIsIgnored()
    {
        FakeDesktopPortal portal;
        QVERIFY(portal.start());
        Hotkeys hotkeys;
        hotkeys.holdBoth();
        QTRY_COMPARE(portal.bindings.size(), 1);

        // An activation from a session path the backend did not open, and one for an unknown
        // shortcut id, must both be dropped.
        portal.activate(QStringLiteral("/org/freedesktop/portal/desktop/session/other/s"),
                        clipboardId);
        portal.activate(QStringLiteral("somethingElse"));
        // Sent after the two ignored activations on the same connection. Once its press is
        // counted, the earlier signals have been delivered, so a clipboard count of 0 is
        // conclusive.
        portal.activate(screenshotId);
        QTRY_COMPARE(hotkeys.screenshotPresses, 1);
        QCOMPARE(hotkeys.clipboardPresses, 0);
    }

    void swapIsOneRebindOfTheSameSession()
    {
        FakeDesktopPortal portal;
        QVERIFY(portal.start());
        Hotkeys hotkeys;
        hotkeys.holdBoth();
        QTRY_COMPARE(portal.bindings.size(), 1);

        // Unregistering and then registering the clipboard hotkey with another key must end in
        // exactly one new binding on the same session, carrying the new trigger.
        QCOMPARE(hotkeys.backend.unregisterHotKey(clipboardId), std::nullopt);
        QCOMPARE(hotkeys.backend.registerHotKey(hotKey(clipboardHotKeyIdentifier, 0x70007,
                                                       ctrlAltShift),
                                                [&hotkeys] { ++hotkeys.clipboardPresses; }),
                 std::nullopt);
        QTRY_COMPARE(portal.bindings.size(), 2);
        // Waits so that a separate rebind for the unregister and for the register would show up as
        // a third binding.
        QTest::qWait(100);
        QCOMPARE(portal.bindings.size(), 2);
        QCOMPARE(portal.sessions.size(), 1);
        QCOMPARE(portal.bindings.last().session, portal.sessions.constFirst());
        QCOMPARE(triggersOf(portal.bindings.last()).value(clipboardId), "CTRL+ALT+SHIFT+d");
        portal.activate(clipboardId);
        QTRY_COMPARE(hotkeys.clipboardPresses, 1);
    }

    void releasingEveryHotkeyClosesTheSession()
    {
        FakeDesktopPortal portal;
        QVERIFY(portal.start());
        Hotkeys hotkeys;
        hotkeys.holdBoth();
        QTRY_COMPARE(portal.bindings.size(), 1);

        // Releasing everything must close every session the portal opened, and a later activation
        // of a released id must not reach its callback.
        QCOMPARE(hotkeys.backend.unregisterAll(), std::nullopt);
        QTRY_COMPARE(portal.closedSessions, portal.sessions);
        portal.activate(clipboardId);
        QTest::qWait(100);
        QCOMPARE(hotkeys.clipboardPresses, 0);
    }

    void portalThatDoesNotBindGivesOneClearMessage_data()
    {
        QTest::addColumn<bool>("portalRuns");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("message");
        const auto& texts = AppLocalizations::forMarket();
        const QString feature = texts.globalShortcutsFeature();
        // The portal is never started in this row, so its Answer value is not used.
        QTest::newRow("no portal on the bus")
            << false << Answer::grant << texts.hotkeysOff(texts.portalMissing(feature));
        QTest::newRow("portal without global shortcuts")
            << true << Answer::unsupported << texts.hotkeysOff(texts.portalMissing(feature));
        QTest::newRow("error reply") << true << Answer::errorReply
                                     << texts.hotkeysOff(texts.portalFailed(
                                            feature, QStringLiteral("The portal broke")));
        // A declined request gives its own message, not one wrapped in hotkeysOff like the portal
        // failures.
        QTest::newRow("user declines") << true << Answer::decline << texts.shortcutsDeclined();
        QTest::newRow("portal ends the request")
            << true << Answer::end << texts.hotkeysOff(texts.portalEnded(feature));
        QTest::newRow("never answers")
            << true << Answer::silence << texts.hotkeysOff(texts.portalNoAnswer(feature));
    }

    void portalThatDoesNotBindGivesOneClearMessage()
    {
        QFETCH(bool, portalRuns);
        QFETCH(Answer, answer);
        QFETCH(QString, message);
        FakeDesktopPortal portal;
        portal.shortcutsAnswer = answer;
        if (portalRuns)
            QVERIFY(portal.start());
        // Shortened timeouts let the silent row report within QTRY's wait. After the first report,
        // the 400 ms wait gives any second report time to arrive, and exactly one must be there.
        Hotkeys hotkeys(PortalTimeouts{2s, 300ms});

        hotkeys.holdBoth();
        QTRY_COMPARE(hotkeys.reports, QStringList{message});
        QTest::qWait(400);
        QCOMPARE(hotkeys.reports.size(), 1);
    }

    void portalThatLeavesIsReportedAndBindsAgainWhenBack()
    {
        // Held in a unique_ptr so reset() can destroy the portal while the backend still holds
        // both hotkeys.
        auto portal = std::make_unique<FakeDesktopPortal>();
        QVERIFY(portal->start());
        Hotkeys hotkeys;
        hotkeys.holdBoth();
        QTRY_COMPARE(portal->bindings.size(), 1);

        portal.reset();
        const auto& texts = AppLocalizations::forMarket();
        QTRY_COMPARE(hotkeys.reports,
                     QStringList{texts.hotkeysOff(
                         texts.portalStopped(texts.globalShortcutsFeature()))});

        // A new portal on the bus must get both hotkeys bound again, in one new session, with no
        // further calls from the test.
        FakeDesktopPortal restarted;
        QVERIFY(restarted.start());
        QTRY_COMPARE(restarted.bindings.size(), 1);
        // keys() comes back sorted, so this checks that both ids are bound, not the order they
        // were sent in.
        QCOMPARE(triggersOf(restarted.bindings.constFirst()).keys(),
                 (QStringList{screenshotId, clipboardId}));
        QCOMPARE(restarted.sessions.size(), 1);
        QCOMPARE(restarted.bindings.constFirst().session, restarted.sessions.constFirst());
    }

    void portalThatLeavesDuringTheRequestIsReportedAtOnce()
    {
        FakeDesktopPortal portal;
        // Silence keeps the request pending, so the stop below lands while the backend is still
        // waiting for an answer.
        portal.shortcutsAnswer = Answer::silence;
        QVERIFY(portal.start());
        // Both timeouts are far longer than the 3000 ms allowed below, so the report can only come
        // from the portal leaving, not from a timer.
        Hotkeys hotkeys(PortalTimeouts{10s, 60s});
        // Waiting for the request signal ensures the request has reached the portal before it
        // stops.
        QSignalSpy requested(&portal, &FakeDesktopPortal::requested);
        hotkeys.holdBoth();
        QTRY_COMPARE(requested.size(), 1);

        portal.stop();
        const auto& texts = AppLocalizations::forMarket();
        QTRY_COMPARE_WITH_TIMEOUT(
            hotkeys.reports,
            QStringList{texts.hotkeysOff(texts.portalStopped(texts.globalShortcutsFeature()))},
            3000);
    }
};

QTEST_GUILESS_MAIN(TestPortalGlobalHotkeys)
#include "tst_portal_global_hotkeys.moc"
