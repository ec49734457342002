/*
 * Builds, on first use, three lookup tables over one list of keyboard keys. The list holds the
 * written-out named keys, then generated runs for letters, digit-row and keypad digits, and F1 to
 * F24. Every table is keyed or valued by the full usage code, which is the page ORed with the
 * key's usage id. Labels serve both the label lookup and isKnown, while logical names and logical
 * ids map back to usage codes. Keys with logical id 0 go only into the label and name tables.
 */
#include "hotkeys/keyboard_keys.h"

#include <QHash>

#include <vector>

namespace KeyboardKeys {

namespace {

// This is ORed with a page-less usage id: 0x70000 | 0x06 = 0x70006, the C key.
constexpr quint32 keyboardPage = 0x70000;
// Logical ids of keys without a character live above the Unicode range.
constexpr qint64 unprintable = 0x100000000;

struct Key {
    quint32 usage; // usage id on the keyboard page, without the page
    QString label;
    QString logicalName;
    qint64 logicalId; // 0: no logical id
};

// Keys whose label, logical name and id follow no run.
const Key namedKeys[] = {
    {0x28, QStringLiteral("Enter"), QStringLiteral("enter"), unprintable + 0x0d},
    {0x29, QStringLiteral("Esc"), QStringLiteral("escape"), unprintable + 0x1b},
    {0x2a, QStringLiteral("Backspace"), QStringLiteral("backspace"), unprintable + 0x08},
    {0x2b, QStringLiteral("Tab"), QStringLiteral("tab"), unprintable + 0x09},
    {0x2c, QStringLiteral("Space"), QStringLiteral("space"), ' '},
    {0x2d, QStringLiteral("-"), QStringLiteral("minus"), '-'},
    {0x2e, QStringLiteral("="), QStringLiteral("equal"), '='},
    {0x2f, QStringLiteral("["), QStringLiteral("bracketLeft"), '['},
    {0x30, QStringLiteral("]"), QStringLiteral("bracketRight"), ']'},
    {0x31, QStringLiteral("\\"), QStringLiteral("backslash"), '\\'},
    {0x32, QStringLiteral("#"), QStringLiteral("intlHash"), 0},
    {0x33, QStringLiteral(";"), QStringLiteral("semicolon"), ';'},
    {0x34, QStringLiteral("'"), QStringLiteral("quote"), '\''},
    {0x35, QStringLiteral("`"), QStringLiteral("backquote"), '`'},
    {0x36, QStringLiteral(","), QStringLiteral("comma"), ','},
    {0x37, QStringLiteral("."), QStringLiteral("period"), '.'},
    {0x38, QStringLiteral("/"), QStringLiteral("slash"), '/'},
    {0x39, QStringLiteral("CapsLock"), QStringLiteral("capsLock"), unprintable + 0x104},
    {0x46, QStringLiteral("PrintScreen"), QStringLiteral("printScreen"), unprintable + 0x608},
    {0x47, QStringLiteral("ScrollLock"), QStringLiteral("scrollLock"), unprintable + 0x10c},
    {0x48, QStringLiteral("Pause"), QStringLiteral("pause"), unprintable + 0x509},
    {0x49, QStringLiteral("Insert"), QStringLiteral("insert"), unprintable + 0x407},
    {0x4a, QStringLiteral("Home"), QStringLiteral("home"), unprintable + 0x306},
    {0x4b, QStringLiteral("PageUp"), QStringLiteral("pageUp"), unprintable + 0x308},
    {0x4c, QStringLiteral("Delete"), QStringLiteral("delete"), unprintable + 0x7f},
    {0x4d, QStringLiteral("End"), QStringLiteral("end"), unprintable + 0x305},
    {0x4e, QStringLiteral("PageDown"), QStringLiteral("pageDown"), unprintable + 0x307},
    {0x4f, QStringLiteral("Right"), QStringLiteral("arrowRight"), unprintable + 0x303},
    {0x50, QStringLiteral("Left"), QStringLiteral("arrowLeft"), unprintable + 0x302},
    {0x51, QStringLiteral("Down"), QStringLiteral("arrowDown"), unprintable + 0x301},
    {0x52, QStringLiteral("Up"), QStringLiteral("arrowUp"), unprintable + 0x304},
    {0x53, QStringLiteral("NumLock"), QStringLiteral("numLock"), unprintable + 0x10a},
    {0x54, QStringLiteral("Num /"), QStringLiteral("numpadDivide"), 0},
    {0x55, QStringLiteral("Num *"), QStringLiteral("numpadMultiply"), 0},
    {0x56, QStringLiteral("Num -"), QStringLiteral("numpadSubtract"), 0},
    {0x57, QStringLiteral("Num +"), QStringLiteral("numpadAdd"), 0},
    {0x58, QStringLiteral("Num Enter"), QStringLiteral("numpadEnter"), 0},
    {0x63, QStringLiteral("Num ."), QStringLiteral("numpadDecimal"), 0},
    {0x64, QStringLiteral("IntlBackslash"), QStringLiteral("intlBackslash"), 0},
    {0x65, QStringLiteral("Menu"), QStringLiteral("contextMenu"), unprintable + 0x505},
    {0x66, QStringLiteral("Power"), QStringLiteral("power"), 0},
    {0x67, QStringLiteral("Num ="), QStringLiteral("numpadEqual"), 0},
    {0x74, QStringLiteral("Execute"), QStringLiteral("execute"), 0},
    {0x75, QStringLiteral("Help"), QStringLiteral("help"), 0},
    {0x77, QStringLiteral("Select"), QStringLiteral("select"), 0},
    {0x78, QStringLiteral("Stop"), QStringLiteral("stop"), 0},
    {0x79, QStringLiteral("Again"), QStringLiteral("again"), 0},
    {0x7a, QStringLiteral("Undo"), QStringLiteral("undo"), 0},
    {0x7b, QStringLiteral("Cut"), QStringLiteral("cut"), 0},
    {0x7c, QStringLiteral("Copy"), QStringLiteral("copy"), 0},
    {0x7d, QStringLiteral("Paste"), QStringLiteral("paste"), 0},
    {0x7e, QStringLiteral("Find"), QStringLiteral("find"), 0},
    {0x7f, QStringLiteral("Mute"), QStringLiteral("audioVolumeMute"), 0},
    {0x80, QStringLiteral("VolumeUp"), QStringLiteral("audioVolumeUp"), 0},
    {0x81, QStringLiteral("VolumeDown"), QStringLiteral("audioVolumeDown"), 0},
    {0x85, QStringLiteral("Num ,"), QStringLiteral("numpadComma"), 0},
    {0x87, QStringLiteral("Ro"), QStringLiteral("intlRo"), 0},
    {0x88, QStringLiteral("Kana"), QStringLiteral("kanaMode"), 0},
    {0x89, QStringLiteral("Yen"), QStringLiteral("intlYen"), 0},
    {0x8a, QStringLiteral("Convert"), QStringLiteral("convert"), 0},
    {0x8b, QStringLiteral("NonConvert"), QStringLiteral("nonConvert"), 0},
    {0x90, QStringLiteral("Lang1"), QStringLiteral("lang1"), 0},
    {0x91, QStringLiteral("Lang2"), QStringLiteral("lang2"), 0},
    {0xe0, QStringLiteral("Left Ctrl"), QStringLiteral("controlLeft"), 0},
    {0xe1, QStringLiteral("Left Shift"), QStringLiteral("shiftLeft"), 0},
    {0xe2, QStringLiteral("Left Alt"), QStringLiteral("altLeft"), 0},
    {0xe3, QStringLiteral("Left Meta"), QStringLiteral("metaLeft"), 0},
    {0xe4, QStringLiteral("Right Ctrl"), QStringLiteral("controlRight"), 0},
    {0xe5, QStringLiteral("Right Shift"), QStringLiteral("shiftRight"), 0},
    {0xe6, QStringLiteral("Right Alt"), QStringLiteral("altRight"), 0},
    {0xe7, QStringLiteral("Right Meta"), QStringLiteral("metaRight"), 0},
};

std::vector<Key> allKeys()
{
    // The written-out keys come first, and the generated runs below follow them in the same
    // vector.
    std::vector<Key> keys(std::begin(namedKeys), std::end(namedKeys));
    // Letters sit at usage ids 0x04 to 0x1d in alphabet order. Each is labelled by its capital,
    // named "key" plus the capital and identified by its lower-case code point: C is 0x06, "keyC",
    // 0x63.
    for (int letter = 0; letter < 26; ++letter) {
        const QChar capital(u'A' + letter);
        keys.push_back({quint32(0x04 + letter), QString(capital), QStringLiteral("key") + capital,
                        u'a' + letter});
    }
    for (int digit = 0; digit <= 9; ++digit) {
        // The digit row and the keypad both run 1 to 9 with 0 last.
        const quint32 offset = digit == 0 ? 9 : quint32(digit - 1);
        const QString text = QString::number(digit);
        keys.push_back({0x1e + offset, text, QStringLiteral("digit") + text, u'0' + digit});
        keys.push_back(
            {0x59 + offset, QStringLiteral("Num ") + text, QStringLiteral("numpad") + text, 0});
    }
    for (int number = 1; number <= 24; ++number) {
        // F1 to F12 sit at 0x3a..0x45 and F13 to F24 at 0x68..0x73. Ids add the number to
        // unprintable + 0x800, so F1 is 0x1_0000_0801 and F24 is 0x1_0000_0818.
        const quint32 usage =
            number <= 12 ? quint32(0x3a + number - 1) : quint32(0x68 + number - 13);
        const QString text = QString::number(number);
        keys.push_back({usage, QLatin1Char('F') + text, QLatin1Char('f') + text,
                        unprintable + 0x800 + number});
    }
    return keys;
}

struct Tables {
    QHash<quint32, QString> labels;
    QHash<QString, quint32> byName;
    QHash<qint64, quint32> byId;
};

const Tables& tables()
{
    // A function-local static is built once on the first call, and C++ runs that first
    // initialisation only once even when threads race to it.
    static const Tables built = [] {
        Tables result;
        for (const Key& key : allKeys()) {
            const quint32 usage = keyboardPage | key.usage;
            // QHash::insert replaces an existing entry, so for any repeated usage, name or id, the
            // key listed later wins.
            result.labels.insert(usage, key.label);
            result.byName.insert(key.logicalName, usage);
            // Id 0 marks a key with no logical id: "numpad7" is found by name but never by id.
            if (key.logicalId != 0)
                result.byId.insert(key.logicalId, usage);
        }
        return result;
    }();
    return built;
}

// Shared by the name and id lookups, it gives the usage code when the table has the key and
// nothing otherwise.
template<typename Key>
std::optional<quint32> lookUp(const QHash<Key, quint32>& table, const Key& key)
{
    const auto it = table.constFind(key);
    return it == table.constEnd() ? std::nullopt : std::optional<quint32>(*it);
}

} // namespace

// Expects the usage code with its page: 0x70006 gives "C", while 0x06 alone gives nothing.
std::optional<QString> label(quint32 usageCode)
{
    const auto it = tables().labels.constFind(usageCode);
    return it == tables().labels.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

bool isKnown(quint32 usageCode)
{
    // Reads the label table, so every known key has a label and formatHotKey shows "Unknown" only
    // for unknown usage codes.
    return tables().labels.contains(usageCode);
}

std::optional<quint32> usageForLogicalName(const QString& name)
{
    return lookUp(tables().byName, name);
}

std::optional<quint32> usageForLogicalId(qint64 logicalId)
{
    return lookUp(tables().byId, logicalId);
}

} // namespace KeyboardKeys
