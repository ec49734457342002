/*
 * Checks the tables that turn HID keyboard usages and hotkey modifiers into X11 keysyms and masks
 * and into Windows virtual keys and modifier flags. Each key row gives a usage and the value
 * expected from both platforms. Other rows list usages that neither platform binds. The modifier
 * rows show that modifiers are combined as bit flags, and that CapsLock or Fn makes the whole set
 * unusable on both platforms.
 */
#include "platform/hid_key_codes.h"

#include <QTest>

using Modifiers = QList<HotKeyModifier>;

class TestHidKeyCodes : public QObject {
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<quint32>("usage");
        QTest::addColumn<quint32>("x11Keysym");
        QTest::addColumn<quint32>("windowsVirtualKey");
        // Letters map to ASCII, lowercase for the X11 keysym and uppercase for the Windows virtual
        // key.
        QTest::newRow("A") << 0x70004u << 0x61u << 0x41u;
        QTest::newRow("C") << 0x70006u << 0x63u << 0x43u;
        QTest::newRow("M") << 0x70010u << 0x6Du << 0x4Du;
        QTest::newRow("Z") << 0x7001Du << 0x7Au << 0x5Au;
        // Digits follow the key order on the usage page, 1 through 9 then 0, so 0 comes after 9 in
        // usage but has the lowest code.
        QTest::newRow("1") << 0x7001Eu << 0x31u << 0x31u;
        QTest::newRow("9") << 0x70026u << 0x39u << 0x39u;
        QTest::newRow("0") << 0x70027u << 0x30u << 0x30u;
        QTest::newRow("Enter") << 0x70028u << 0xFF0Du << 0x0Du;
        QTest::newRow("Space") << 0x7002Cu << 0x20u << 0x20u;
        // Punctuation has platform-specific codes: the keysym is the ASCII slash, while Windows
        // uses its own key code.
        QTest::newRow("slash") << 0x70038u << 0x2Fu << 0xBFu;
        QTest::newRow("F1") << 0x7003Au << 0xFFBEu << 0x70u;
        QTest::newRow("F12") << 0x70045u << 0xFFC9u << 0x7Bu;
        QTest::newRow("Print Screen") << 0x70046u << 0xFF61u << 0x2Cu;
        QTest::newRow("Delete") << 0x7004Cu << 0xFFFFu << 0x2Eu;
        QTest::newRow("Up") << 0x70052u << 0xFF52u << 0x26u;
        // Keypad digits are separate keys with their own keysyms and virtual keys, distinct from
        // the top-row digits.
        QTest::newRow("keypad 1") << 0x70059u << 0xFFB1u << 0x61u;
        QTest::newRow("keypad 9") << 0x70061u << 0xFFB9u << 0x69u;
        QTest::newRow("keypad 0") << 0x70062u << 0xFFB0u << 0x60u;
        QTest::newRow("F24") << 0x70073u << 0xFFD5u << 0x87u;
    }
    void keys()
    {
        QFETCH(quint32, usage);
        QFETCH(quint32, x11Keysym);
        QFETCH(quint32, windowsVirtualKey);
        QCOMPARE(x11KeysymForUsage(usage), std::optional(x11Keysym));
        QCOMPARE(windowsVirtualKeyForUsage(usage), std::optional(windowsVirtualKey));
    }

    void keysThatCannotBeBound_data()
    {
        QTest::addColumn<quint32>("usage");
        QTest::newRow("no key") << 0u;
        // The usage just below the first letter is refused, like zero.
        QTest::newRow("before A") << 0x70003u;
        QTest::newRow("CapsLock") << 0x70039u;
        QTest::newRow("NumLock") << 0x70053u;
        // Modifier keys themselves cannot be the bound key.
        QTest::newRow("left Control") << 0x700E0u;
        // Usages from outside the keyboard page are refused, even though their low bits may look
        // like keyboard values.
        QTest::newRow("other usage page") << 0x0C00E9u;
    }
    void keysThatCannotBeBound()
    {
        QFETCH(quint32, usage);
        QCOMPARE(x11KeysymForUsage(usage), std::nullopt);
        QCOMPARE(windowsVirtualKeyForUsage(usage), std::nullopt);
    }

    void modifiers_data()
    {
        QTest::addColumn<Modifiers>("modifiers");
        QTest::addColumn<int>("x11Mask");
        QTest::addColumn<int>("windowsFlags");
        using M = HotKeyModifier;
        QTest::newRow("none") << Modifiers{} << 0 << 0;
        // Three modifiers combine into one mask and one flag set, so each modifier is a separate
        // bit.
        QTest::newRow("ctrl+alt+shift") << Modifiers{M::control, M::alt, M::shift} << 0x0D << 0x07;
        QTest::newRow("meta") << Modifiers{M::meta} << 0x40 << 0x08;
        // A repeated modifier yields the same value as a single one, so the bits are OR'd, not
        // added.
        QTest::newRow("repeated shift") << Modifiers{M::shift, M::shift} << 0x01 << 0x04;
        // One unusable modifier makes the whole set fail, even alongside a usable one.
        QTest::newRow("capsLock") << Modifiers{M::control, M::capsLock} << -1 << -1;
        QTest::newRow("fn") << Modifiers{M::fn} << -1 << -1;
    }
    void modifiers()
    {
        QFETCH(Modifiers, modifiers);
        QFETCH(int, x11Mask);
        QFETCH(int, windowsFlags);
        const auto x11 = x11ModifierMask(modifiers);
        const auto windows = windowsModifierFlags(modifiers);
        // A missing value is turned into -1 so one int column can hold both outcomes.
        QCOMPARE(x11 ? int(*x11) : -1, x11Mask);
        QCOMPARE(windows ? int(*windows) : -1, windowsFlags);
    }
};

QTEST_APPLESS_MAIN(TestHidKeyCodes)
#include "tst_hid_key_codes.moc"
