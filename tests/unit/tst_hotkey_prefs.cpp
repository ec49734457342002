/*
 * Checks how hotkey preferences are parsed from stored JSON, formatted as labels, compared,
 * normalised and saved. parseStored_data covers a plain usageCode form, the hotkey service's
 * key/keyId form and an older keyCode form, and each unusable input falls back to the default of
 * the clipboard or screenshot slot. saveThenLoad writes both slots to an INI file through the
 * asynchronous store functions, awaited with a watchdog, then reads them back from a reopened
 * file.
 */
#include "coroutine_watchdog.h"
#include "json_literal.h"
#include "hotkeys/hotkey_prefs.h"
#include "hotkeys/hotkey_prefs_store.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Usage codes as formatHotKey reads them: keyC 0x70006 is 458758 in stored JSON, keyK 0x7000e is
// 458766, keyF5 0x7003e is 458814.
constexpr quint32 keyC = 0x70006;
constexpr quint32 keyK = 0x7000e;
constexpr quint32 keyF5 = 0x7003e;

// The identifier is a placeholder; neither the label nor hotKeysEqual depends on it.
HotKey hotKey(quint32 usage, QList<HotKeyModifier> modifiers)
{
    return HotKey{QStringLiteral("any"), usage, std::move(modifiers)};
}

std::optional<QString> stored(const QByteArray& text)
{
    // A null byte array means nothing stored, while empty or blank text is still passed on, as the
    // blank row needs.
    return text.isNull() ? std::nullopt : std::optional<QString>(QString::fromUtf8(text));
}

} // namespace

class TestHotKeyPrefs : public QObject {
    Q_OBJECT

private slots:
    void parseStored_data()
    {
        QTest::addColumn<bool>("screenshot");
        QTest::addColumn<QByteArray>("text"); // null: nothing stored
        QTest::addColumn<QString>("label");

        // With nothing stored each slot takes its own default: C for clipboard, M for screenshot.
        QTest::newRow("nothing stored, clipboard") << false << QByteArray() << "Ctrl+Alt+Shift+C";
        QTest::newRow("nothing stored, screenshot") << true << QByteArray() << "Ctrl+Alt+Shift+M";
        // Blank text, text that is not JSON and a JSON array all fall back like nothing stored.
        QTest::newRow("blank") << false << QByteArray(" \n ") << "Ctrl+Alt+Shift+C";
        QTest::newRow("not JSON") << true << QByteArray("ctrl+m") << "Ctrl+Alt+Shift+M";
        QTest::newRow("a JSON list") << false << QByteArray("[458758]") << "Ctrl+Alt+Shift+C";
        // In the plain form unknown and non-text modifiers are dropped one by one; 458788 is
        // 0x70024, labelled 7.
        QTest::newRow("unknown and non-text modifiers skipped")
            << false << jsonLiteral("{'usageCode':458788,'modifiers':['control','hyper',3]}")
            << "Ctrl+7";
        // Modifiers keep their given order and repeats in the label.
        QTest::newRow("order and repeats kept")
            << false << jsonLiteral("{'usageCode':458766,'modifiers':['shift','control','shift']}")
            << "Shift+Ctrl+Shift+K";
        // 458796 is 0x7002c, labelled Space, so keys beyond letters are accepted.
        QTest::newRow("key outside the letter table") << false
                                                      << jsonLiteral("{'usageCode':458796,'modifiers':['alt']}")
                                                      << "Alt+Space";
        // A modifiers value that is not a list gives no modifiers but keeps the key.
        QTest::newRow("modifiers not a list") << true
                                              << jsonLiteral("{'usageCode':458758,'modifiers':'control'}")
                                              << "C";
        QTest::newRow("no modifiers") << true << jsonLiteral("{'usageCode':458814}") << "F5";
        // 458917 is 0x700a5, which labels as Unknown, so the value is rejected for the default.
        QTest::newRow("reserved usage code") << false << jsonLiteral("{'usageCode':458917,'modifiers':[]}")
                                             << "Ctrl+Alt+Shift+C";
        // The usage code must be a JSON integer: a string or 458758.0 both fall back.
        QTest::newRow("usage code as text") << false
                                            << jsonLiteral("{'usageCode':'458758','modifiers':['alt']}")
                                            << "Ctrl+Alt+Shift+C";
        QTest::newRow("usage code a real") << false
                                           << jsonLiteral("{'usageCode':458758.0,'modifiers':['alt']}")
                                           << "Ctrl+Alt+Shift+C";
        QTest::newRow("negative usage code") << false << jsonLiteral("{'usageCode':-4}")
                                             << "Ctrl+Alt+Shift+C";
        // The hotkey service's own current form.
        QTest::newRow("service form, logical key")
            << false
            << jsonLiteral("{'identifier':'x','key':{'keyId':107},'modifiers':['control'],'scope':'system'}")
            << "Ctrl+K";
        // When both are given, keyId 97, ASCII a, beats usageCode 458757, which is 0x70005.
        QTest::newRow("service form, logical key wins")
            << false << jsonLiteral("{'key':{'keyId':97,'usageCode':458757},'modifiers':[]}") << "A";
        // An unmapped keyId falls back to the key's usageCode, here 458814, labelled F5.
        QTest::newRow("service form, unknown logical key: usage code")
            << true
            << jsonLiteral("{'key':{'keyId':12345678,'usageCode':458814},'modifiers':['meta'],'scope':'inapp'}")
            << "Meta+F5";
        QTest::newRow("service form, named logical key")
            << true << jsonLiteral("{'key':{'keyId':4294969345},'modifiers':['fn']}") << "Fn+F1";
        // Unlike the plain form, one unknown or non-text modifier rejects the whole service-form
        // value.
        QTest::newRow("service form, unknown modifier")
            << false << jsonLiteral("{'key':{'keyId':107},'modifiers':['control','hyper']}")
            << "Ctrl+Alt+Shift+C";
        QTest::newRow("service form, modifier not a text")
            << false << jsonLiteral("{'key':{'keyId':107},'modifiers':[1]}") << "Ctrl+Alt+Shift+C";
        // usageCode 1 has no page and labels Unknown, and with no keyId there is no usable key.
        QTest::newRow("service form, no usable key")
            << false << jsonLiteral("{'key':{'usageCode':1},'modifiers':['alt']}")
            << "Ctrl+Alt+Shift+C";
        QTest::newRow("service form, key id of the wrong type")
            << false << jsonLiteral("{'key':{'keyId':'k'},'modifiers':['alt']}")
            << "Ctrl+Alt+Shift+C";
        // A non-text identifier rejects the value even with a good key.
        QTest::newRow("service form, identifier of the wrong type")
            << false << jsonLiteral("{'identifier':7,'key':{'keyId':107}}") << "Ctrl+Alt+Shift+C";
        // The older form, recognised by a text keyCode.
        QTest::newRow("older form") << true
                                    << jsonLiteral("{'keyCode':'keyQ','identifier':'x','modifiers':['meta','alt'],'scope':'HotKeyScope.inapp'}")
                                    << "Meta+Alt+Q";
        QTest::newRow("older form, function key") << false << jsonLiteral("{'keyCode':'f12'}")
                                                  << "F12";
        // A key name outside the known set, such as a non-ASCII letter, rejects the value.
        QTest::newRow("older form, unknown key name")
            << true << jsonLiteral("{'keyCode':'keyÄ','modifiers':['alt']}") << "Ctrl+Alt+Shift+M";
        QTest::newRow("older form, modifiers not a list")
            << true << jsonLiteral("{'keyCode':'keyQ','modifiers':{}}") << "Ctrl+Alt+Shift+M";
        // With no usageCode, key or keyCode nothing is recognised.
        QTest::newRow("neither form") << false << jsonLiteral("{'modifiers':['alt']}")
                                      << "Ctrl+Alt+Shift+C";
    }
    void parseStored()
    {
        QFETCH(bool, screenshot);
        QFETCH(QByteArray, text);
        QFETCH(QString, label);
        const HotKey parsed = screenshot ? parseStoredScreenshotHotKey(stored(text))
                                         : parseStoredClipboardHotKey(stored(text));
        QCOMPARE(formatHotKey(parsed), label);
        // In every row the parsed identifier is the slot's own, so a stored identifier such as x
        // is replaced.
        QCOMPARE(parsed.identifier, QString::fromLatin1(screenshot ? screenshotHotKeyIdentifier
                                                                   : clipboardHotKeyIdentifier));
    }

    void defaults()
    {
        const HotKey clipboard = defaultClipboardHotKey();
        QCOMPARE(clipboard.identifier, QStringLiteral("clipboardTranslate"));
        QCOMPARE(clipboard.usageCode, keyC);
        QCOMPARE(formatHotKey(clipboard), QStringLiteral("Ctrl+Alt+Shift+C"));
        // Storage text names modifiers and writes an empty modifiers list rather than leaving the
        // field out.
        QCOMPARE(hotKeyStorageText(clipboard),
                 QString::fromUtf8(jsonLiteral("{'usageCode':458758,'modifiers':['control','alt','shift']}")));
        QCOMPARE(defaultScreenshotHotKey().identifier, QStringLiteral("captureAndTranslate"));
        QCOMPARE(hotKeyStorageText(hotKey(keyF5, {})),
                 QString::fromUtf8(jsonLiteral("{'usageCode':458814,'modifiers':[]}")));
    }

    void keyLabels_data()
    {
        QTest::addColumn<quint32>("usage");
        QTest::addColumn<QString>("label");
        // Letters run 0x70004 to 0x7001d and digits 1 to 9 then 0 from 0x7001e to 0x70027; F1 to
        // F12 and F13 to F24 lie in two separate blocks.
        QTest::newRow("A") << quint32(0x70004) << "A";
        QTest::newRow("Z") << quint32(0x7001d) << "Z";
        QTest::newRow("1") << quint32(0x7001e) << "1";
        QTest::newRow("9") << quint32(0x70026) << "9";
        QTest::newRow("0") << quint32(0x70027) << "0";
        QTest::newRow("F1") << quint32(0x7003a) << "F1";
        QTest::newRow("F12") << quint32(0x70045) << "F12";
        QTest::newRow("F13") << quint32(0x70068) << "F13";
        QTest::newRow("F24") << quint32(0x70073) << "F24";
        QTest::newRow("Enter") << quint32(0x70028) << "Enter";
        QTest::newRow("Space") << quint32(0x7002c) << "Space";
        QTest::newRow("grave") << quint32(0x70035) << "`";
        QTest::newRow("arrow") << quint32(0x70052) << "Up";
        QTest::newRow("keypad 1") << quint32(0x70059) << "Num 1";
        QTest::newRow("keypad 0") << quint32(0x70062) << "Num 0";
        QTest::newRow("right meta") << quint32(0x700e7) << "Right Meta";
        // Unlabelled codes in page 7, codes on another page and codes with no page all label as
        // Unknown.
        QTest::newRow("reserved") << quint32(0x700a5) << "Unknown";
        QTest::newRow("error roll-over") << quint32(0x70001) << "Unknown";
        QTest::newRow("other usage page") << quint32(0x80004) << "Unknown";
        QTest::newRow("no page") << quint32(0x04) << "Unknown";
    }
    void keyLabels()
    {
        QFETCH(quint32, usage);
        QTEST(formatHotKey(hotKey(usage, {})), "label");
    }

    void modifierLabelsInGivenOrder()
    {
        // All six modifiers in a scrambled order, so the label must not sort them.
        const HotKey every = hotKey(keyK, {HotKeyModifier::shift, HotKeyModifier::meta,
                                           HotKeyModifier::fn, HotKeyModifier::control,
                                           HotKeyModifier::capsLock, HotKeyModifier::alt});
        QCOMPARE(formatHotKey(every), QStringLiteral("Shift+Meta+Fn+Ctrl+CapsLock+Alt+K"));
    }

    void equality_data()
    {
        using M = HotKeyModifier;
        QTest::addColumn<HotKey>("a");
        QTest::addColumn<HotKey>("b");
        QTest::addColumn<bool>("equal");
        // hotKeysEqual compares the key and the set of modifiers, ignoring order, repeats and
        // identifier.
        QTest::newRow("order does not matter")
            << hotKey(keyK, {M::control, M::shift}) << hotKey(keyK, {M::shift, M::control}) << true;
        QTest::newRow("repeats do not matter")
            << hotKey(keyK, {M::control, M::control}) << hotKey(keyK, {M::control}) << true;
        QTest::newRow("identifier does not matter")
            << HotKey{QStringLiteral("a"), keyK, {}} << HotKey{QStringLiteral("b"), keyK, {}} << true;
        QTest::newRow("extra modifier") << hotKey(keyK, {M::control})
                                        << hotKey(keyK, {M::control, M::shift}) << false;
        QTest::newRow("other key") << hotKey(keyK, {M::control}) << hotKey(keyC, {M::control})
                                   << false;
        QTest::newRow("none against one") << hotKey(keyK, {}) << hotKey(keyK, {M::fn}) << false;
    }
    void equality()
    {
        QFETCH(HotKey, a);
        QFETCH(HotKey, b);
        QFETCH(bool, equal);
        QCOMPARE(hotKeysEqual(a, b), equal);
        // Checked both ways round so the comparison is symmetric.
        QCOMPARE(hotKeysEqual(b, a), equal);
    }

    // Normalising must not deduplicate: the repeated alt survives.
    void normalizeSetsIdentifierOnly()
    {
        const HotKey original = hotKey(keyK, {HotKeyModifier::alt, HotKeyModifier::alt});
        const HotKey normalized = normalizeHotKey(original, QStringLiteral("captureAndTranslate"));
        QCOMPARE(normalized.identifier, QStringLiteral("captureAndTranslate"));
        QCOMPARE(normalized.usageCode, original.usageCode);
        QCOMPARE(normalized.modifiers, original.modifiers);
    }

    void hintFollowsMarket()
    {
        QCOMPARE(modifierHintText(AppMarket::us),
                 QStringLiteral("Include at least one modifier key, such as Ctrl, Alt, or Shift"));
        QCOMPARE(modifierHintText(AppMarket::cn),
                 QStringLiteral("请至少包含一个修饰键，例如 Ctrl、Alt 或 Shift"));
    }

    void saveThenLoad()
    {
        // The temporary directory keeps the INI file apart from real settings and removes it after
        // the test.
        QTemporaryDir dir;
        QSettings preferences(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);

        // An empty store loads the clipboard default.
        QCOMPARE(formatHotKey(awaitWithWatchdog(loadClipboardHotKey(preferences))),
                 QStringLiteral("Ctrl+Alt+Shift+C"));

        const HotKey clipboard = hotKey(keyF5, {HotKeyModifier::meta, HotKeyModifier::shift});
        const HotKey screenshot = hotKey(keyK, {HotKeyModifier::alt});
        awaitWithWatchdog(saveClipboardHotKey(preferences, clipboard));
        awaitWithWatchdog(saveScreenshotHotKey(preferences, screenshot));
        // Flushes to the file before it is opened a second time.
        preferences.sync();

        QSettings reopened(preferences.fileName(), QSettings::IniFormat);
        // The clipboard slot is stored under clipboard_hotkey as exactly the storage text.
        QCOMPARE(reopened.value(QStringLiteral("clipboard_hotkey")).toString(),
                 hotKeyStorageText(clipboard));
        const HotKey loadedClipboard = awaitWithWatchdog(loadClipboardHotKey(reopened));
        const HotKey loadedScreenshot = awaitWithWatchdog(loadScreenshotHotKey(reopened));
        QVERIFY(hotKeysEqual(loadedClipboard, clipboard));
        QVERIFY(hotKeysEqual(loadedScreenshot, screenshot));
        // Modifier order survives the round trip, which hotKeysEqual alone would not show.
        QCOMPARE(loadedClipboard.modifiers, clipboard.modifiers);
        QCOMPARE(loadedClipboard.identifier, QStringLiteral("clipboardTranslate"));
        QCOMPARE(loadedScreenshot.identifier, QStringLiteral("captureAndTranslate"));
    }
};

// Unlike the appless mains of the other tests, this creates a QCoreApplication.
QTEST_GUILESS_MAIN(TestHotKeyPrefs)
#include "tst_hotkey_prefs.moc"
