/*
 * Checks that global hotkey registration on X11 reports a reason instead of grabbing keys when
 * there is no display. The table shows the order of the checks. A hotkey valid in itself fails for
 * the missing connection. One with a CapsLock modifier, or with a key that has no code, fails with
 * its own reason first. Releasing a hotkey that is not held, or all of them, returns no error.
 */
#include "platform/global_hotkeys.h"

#include <QTest>

// Runs on the offscreen platform, where there is no X11 connection to grab keys on.
class TestGlobalHotkeysX11 : public QObject {
    Q_OBJECT

private slots:
    void registrationFailsWithAReason_data()
    {
        using M = HotKeyModifier;
        QTest::addColumn<HotKey>("hotKey");
        QTest::addColumn<QString>("error");
        // Key and modifiers are both acceptable here, so only the missing display connection is
        // left to report.
        QTest::newRow("usable hotkey")
            << HotKey{QStringLiteral("clipboardTranslate"), 0x70006, {M::control, M::alt}}
            << QStringLiteral("Global hotkeys are unavailable: no X11 display connection");
        QTest::newRow("CapsLock modifier")
            << HotKey{QStringLiteral("clipboardTranslate"), 0x70006, {M::control, M::capsLock}}
            << QStringLiteral("CapsLock and Fn cannot be part of a global hotkey");
        // The error names the refused usage in hex as given.
        QTest::newRow("key without a code")
            << HotKey{QStringLiteral("clipboardTranslate"), 0x70039, {M::control}}
            << QStringLiteral("Key 0x70039 cannot be used in a global hotkey");
    }
    void registrationFailsWithAReason()
    {
        QFETCH(HotKey, hotKey);
        QFETCH(QString, error);
        const auto hotkeys = createGlobalHotkeys();
        bool pressed = false;
        // The callback is passed but must never run, since nothing was registered.
        QCOMPARE(hotkeys->registerHotKey(hotKey, [&pressed] { pressed = true; }),
                 std::optional(error));
        QVERIFY(!pressed);
    }

    void releasingWhatIsNotHeldIsNoError()
    {
        const auto hotkeys = createGlobalHotkeys();
        // std::nullopt means success; an unknown name is not an error.
        QCOMPARE(hotkeys->unregisterHotKey(QStringLiteral("clipboardTranslate")), std::nullopt);
        QCOMPARE(hotkeys->unregisterAll(), std::nullopt);
    }
};

QTEST_MAIN(TestGlobalHotkeysX11)
#include "tst_global_hotkeys_x11.moc"
