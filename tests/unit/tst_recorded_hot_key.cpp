/*
 * Checks how a recorded key press becomes a hot key. recordedHotKey turns a Qt key code and
 * modifiers into an optional HotKey, and formatHotKey renders it as a label. The rows show
 * modifiers in a fixed Ctrl, Alt, Shift, Meta order, shifted symbols recorded as their unshifted
 * US-layout key, and keypad keys named with "Num". They also show Backtab as Tab, and no hot key
 * for modifier-only presses or unsupported keys.
 */
#include "hotkeys/hotkey_prefs.h"
#include "hotkeys/recorded_hot_key.h"

#include <QTest>

class TestRecordedHotKey : public QObject {
    Q_OBJECT

private slots:
    void keyPressBecomesAHotKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // An empty label stands for no hot key.
        QTest::addColumn<QString>("label"); // empty: no hotkey

        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
        QTest::newRow("letters are read as capitals")
            << int(Qt::Key_K) << all << "Ctrl+Alt+Shift+K";
        QTest::newRow("modifiers come in a fixed order")
            << int(Qt::Key_C) << (Qt::MetaModifier | Qt::ShiftModifier | Qt::ControlModifier)
            << "Ctrl+Shift+Meta+C";
        // '!' is recorded as the 1 key it is typed with, and '?' as '/', while Shift stays among
        // the modifiers.
        QTest::newRow("a shifted symbol is its key")
            << int(Qt::Key_Exclam) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Shift+1";
        QTest::newRow("shifted punctuation") << int(Qt::Key_Question)
                                             << (Qt::ControlModifier | Qt::ShiftModifier)
                                             << "Ctrl+Shift+/";
        // The keypad modifier is not listed as a modifier itself; it turns the key's name into
        // "Num 7".
        QTest::newRow("keypad digit")
            << int(Qt::Key_7) << (Qt::ControlModifier | Qt::KeypadModifier) << "Ctrl+Num 7";
        QTest::newRow("keypad operator")
            << int(Qt::Key_Plus) << (Qt::AltModifier | Qt::KeypadModifier) << "Alt+Num +";
        QTest::newRow("function key without modifier") << int(Qt::Key_F5) << none << "F5";
        QTest::newRow("Escape is an ordinary key")
            << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ControlModifier) << "Ctrl+Esc";
        QTest::newRow("Backtab is the Tab key")
            << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Shift+Tab";
        // Pressing a modifier key by itself gives no hot key, even with every other modifier held,
        // as the Shift row shows.
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control)
                                    << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << all << "";
        QTest::newRow("Meta alone") << int(Qt::Key_Meta) << Qt::KeyboardModifiers(Qt::MetaModifier)
                                    << "";
        QTest::newRow("a key hotkeys cannot use") << int(Qt::Key_VolumeUp) << all << "";
        // Rejected even with modifiers held.
        QTest::newRow("a character outside the US layout") << int(0xe9) << all << "";
    }
    void keyPressBecomesAHotKey()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, label);
        const std::optional<HotKey> hotKey = recordedHotKey(key, modifiers);
        // No hot key gives a null QString, which compares equal to the empty expected label.
        QCOMPARE(hotKey ? formatHotKey(*hotKey) : QString(), label);
    }
};

QTEST_APPLESS_MAIN(TestRecordedHotKey)
#include "tst_recorded_hot_key.moc"
