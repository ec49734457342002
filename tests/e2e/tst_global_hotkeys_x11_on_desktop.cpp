/*
 * Tests X11GlobalHotkeys on a live X display. Hotkeys are registered in this process, and keys are
 * typed by xdotool from a separate process, so they arrive as real X events. X11OtherClient
 * connections observe the modifier state and test whether a combination is still grabbed. Each
 * slot builds its own X11GlobalHotkeys object. The slots cover lock-key states, a combination held
 * by another client, unregistering, conflicts between the backend's own registrations, and a
 * callback that unregisters itself.
 */
#include "platform/global_hotkeys_x11.h"
#include "x11_other_client.h"

#include <QProcess>
#include <QTest>

namespace {

// Registration takes keyC and keyM, while the probe clients grab by keysymC and keysymM. The tests
// rely on each pair naming the same letter.
constexpr quint32 keyC = 0x70006;
constexpr quint32 keyM = 0x70010;
constexpr quint32 keysymC = 'c';
constexpr quint32 keysymM = 'm';
// The Ctrl+Alt+Shift mask the probe clients use, with Alt as Mod1. Lock bits are added on top of
// it where a lock state is tested.
constexpr quint16 ctrlAltShift = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT;

HotKey ctrlAltShiftHotKey(const QString& identifier, quint32 usageCode)
{
    using M = HotKeyModifier;
    return HotKey{identifier, usageCode, {M::control, M::alt, M::shift}};
}

// Types keys from another process, as a user would.
bool typeKeys(const QStringList& keys)
{
    // QProcess::execute blocks until xdotool exits, and only exit code 0 counts as typed.
    return QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys)
        == 0;
}

} // namespace

// Real key grabs on the test display, keys typed by xdotool from another process.
class TestGlobalHotkeysX11OnDesktop : public QObject {
    Q_OBJECT

private slots:
    // Runs before every slot, since each one needs an X display.
    void init() { QVERIFY(qEnvironmentVariableIsSet("DISPLAY")); }

    void pressFiresInEveryLockState_data()
    {
        QTest::addColumn<QString>("lockKey");
        QTest::addColumn<int>("lockMask");
        QTest::newRow("no lock") << QString() << 0;
        // Mod2 is the NumLock bit and Lock the CapsLock bit. The row's mask is checked against the
        // observer's modifier state after the lock key is pressed.
        QTest::newRow("NumLock") << QStringLiteral("Num_Lock") << int(XCB_MOD_MASK_2);
        QTest::newRow("CapsLock") << QStringLiteral("Caps_Lock") << int(XCB_MOD_MASK_LOCK);
    }
    void pressFiresInEveryLockState()
    {
        QFETCH(QString, lockKey);
        QFETCH(int, lockMask);
        X11GlobalHotkeys hotkeys;
        int presses = 0;
        QCOMPARE(hotkeys.registerHotKey(ctrlAltShiftHotKey(QStringLiteral("clipboardTranslate"),
                                                           keyC),
                                        [&presses] { ++presses; }),
                 std::nullopt);

        X11OtherClient observer;
        // The lock is toggled on before the hotkey and off again right after it, so the near-miss
        // check below runs with no lock set.
        if (!lockKey.isEmpty()) {
            QVERIFY(typeKeys({lockKey}));
            QVERIFY(observer.modifierState() & lockMask);
        }
        QVERIFY(typeKeys({QStringLiteral("ctrl+alt+shift+c")}));
        if (!lockKey.isEmpty())
            QVERIFY(typeKeys({lockKey}));
        QTRY_COMPARE(presses, 1);

        // A near miss (no Shift) is not the hotkey.
        QVERIFY(typeKeys({QStringLiteral("ctrl+alt+c"), QStringLiteral("ctrl+alt+shift+c")}));
        QTRY_COMPARE(presses, 2);
        // Both locks must be off again when the slot ends.
        QCOMPARE(observer.modifierState() & (XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK), 0);
    }

    void combinationHeldByAnotherProgramFailsAndLeavesNothingBehind()
    {
        X11OtherClient holder;
        // Only the NumLock state is taken, so the backend's other grabs succeed first.
        QVERIFY(holder.grab(keysymC, ctrlAltShift | XCB_MOD_MASK_2));

        X11GlobalHotkeys hotkeys;
        const auto error = hotkeys.registerHotKey(
            ctrlAltShiftHotKey(QStringLiteral("clipboardTranslate"), keyC), [] {});
        // Registration fails with this message, and it must release the grabs it had already made
        // for other lock states.
        QCOMPARE(error, std::optional(QStringLiteral(
                            "The key combination is already taken by another program")));
        X11OtherClient probe;
        // A second client can take the plain combination only if every earlier grab was released.
        QVERIFY2(probe.grab(keysymC, ctrlAltShift), "partial grab was not rolled back");
    }

    void unregisterOneThenAll()
    {
        X11GlobalHotkeys hotkeys;
        int clipboardPresses = 0;
        int screenshotPresses = 0;
        QCOMPARE(hotkeys.registerHotKey(ctrlAltShiftHotKey(QStringLiteral("clipboardTranslate"),
                                                           keyC),
                                        [&] { ++clipboardPresses; }),
                 std::nullopt);
        QCOMPARE(hotkeys.registerHotKey(ctrlAltShiftHotKey(QStringLiteral("captureAndTranslate"),
                                                           keyM),
                                        [&] { ++screenshotPresses; }),
                 std::nullopt);

        QCOMPARE(hotkeys.unregisterHotKey(QStringLiteral("clipboardTranslate")), std::nullopt);
        // Unregistering an identifier that is no longer registered also returns no error.
        QCOMPARE(hotkeys.unregisterHotKey(QStringLiteral("clipboardTranslate")), std::nullopt);
        // Events arrive in order: once M has fired, a C press would have fired too.
        QVERIFY(typeKeys({QStringLiteral("ctrl+alt+shift+c"), QStringLiteral("ctrl+alt+shift+m")}));
        QTRY_COMPARE(screenshotPresses, 1);
        QCOMPARE(clipboardPresses, 0);
        X11OtherClient probe;
        // C can be taken in every lock state because its grabs are gone, but M cannot while it is
        // still registered.
        QVERIFY(probe.canTakeEveryLockState(keysymC, ctrlAltShift));
        QVERIFY(!probe.canTakeEveryLockState(keysymM, ctrlAltShift));

        // unregisterAll then frees M as well.
        QCOMPARE(hotkeys.unregisterAll(), std::nullopt);
        QVERIFY(probe.canTakeEveryLockState(keysymM, ctrlAltShift));

        // Released combinations can be taken again.
        QCOMPARE(hotkeys.registerHotKey(ctrlAltShiftHotKey(QStringLiteral("clipboardTranslate"),
                                                           keyC),
                                        [&] { ++clipboardPresses; }),
                 std::nullopt);
        QVERIFY(typeKeys({QStringLiteral("ctrl+alt+shift+c")}));
        QTRY_COMPARE(clipboardPresses, 1);
    }

    void conflictsBetweenOurOwnHotkeys()
    {
        using M = HotKeyModifier;
        X11GlobalHotkeys hotkeys;
        QCOMPARE(hotkeys.registerHotKey(ctrlAltShiftHotKey(QStringLiteral("clipboardTranslate"),
                                                           keyC),
                                        [] {}),
                 std::nullopt);
        // Reusing an identifier fails even with different keys. Reusing a combination under
        // another identifier fails and names the identifier that holds it.
        QCOMPARE(hotkeys.registerHotKey(ctrlAltShiftHotKey(QStringLiteral("clipboardTranslate"),
                                                           keyM),
                                        [] {}),
                 std::optional(QStringLiteral(
                     "clipboardTranslate is already registered; unregister it first")));
        // The same keys in another order are the same combination.
        QCOMPARE(hotkeys.registerHotKey(HotKey{QStringLiteral("captureAndTranslate"), keyC,
                                               {M::shift, M::alt, M::control}},
                                        [] {}),
                 std::optional(QStringLiteral(
                     "The key combination is already registered for clipboardTranslate")));
    }

    void callbackMayUnregisterItsOwnHotkey()
    {
        X11GlobalHotkeys hotkeys;
        int presses = 0;
        QCOMPARE(hotkeys.registerHotKey(
                     ctrlAltShiftHotKey(QStringLiteral("clipboardTranslate"), keyC),
                     [&] {
                         ++presses;
                         // Unregistering from inside its own callback must succeed. The probe
                         // afterwards confirms that no grab is left behind.
                         QCOMPARE(hotkeys.unregisterHotKey(QStringLiteral("clipboardTranslate")),
                                  std::nullopt);
                     }),
                 std::nullopt);
        QVERIFY(typeKeys({QStringLiteral("ctrl+alt+shift+c")}));
        QTRY_COMPARE(presses, 1);
        X11OtherClient probe;
        QVERIFY(probe.canTakeEveryLockState(keysymC, ctrlAltShift));
    }
};

QTEST_MAIN(TestGlobalHotkeysX11OnDesktop)
#include "tst_global_hotkeys_x11_on_desktop.moc"
