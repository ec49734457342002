/*
 * Turns a key press, as Qt reports it, into a hotkey on the physical key a US layout would need.
 * Keypad presses first look up the keypad names, then any press looks up the named non-character
 * keys. Otherwise a printable ASCII key is unshifted, lower-cased and used as a logical id. Names
 * and ids are resolved through the key table, held Ctrl, Alt, Shift and Meta become the modifiers,
 * and the hotkey comes back without an identifier.
 */
#include "hotkeys/recorded_hot_key.h"

#include "hotkeys/keyboard_keys.h"

#include <QHash>

namespace {

// Keys without a character, by the logical names the key table knows them by.
const QHash<int, QString>& namedKeys()
{
    // Backtab, which Qt reports for Shift+Tab, maps to the tab key. Return is the main Enter key,
    // and Enter is the keypad one.
    static const QHash<int, QString> names = [] {
        QHash<int, QString> table{
            {Qt::Key_Escape, QStringLiteral("escape")},
            {Qt::Key_Tab, QStringLiteral("tab")},
            {Qt::Key_Backtab, QStringLiteral("tab")},
            {Qt::Key_Backspace, QStringLiteral("backspace")},
            {Qt::Key_Return, QStringLiteral("enter")},
            {Qt::Key_Enter, QStringLiteral("numpadEnter")},
            {Qt::Key_Insert, QStringLiteral("insert")},
            {Qt::Key_Delete, QStringLiteral("delete")},
            {Qt::Key_Pause, QStringLiteral("pause")},
            {Qt::Key_Print, QStringLiteral("printScreen")},
            {Qt::Key_Home, QStringLiteral("home")},
            {Qt::Key_End, QStringLiteral("end")},
            {Qt::Key_Left, QStringLiteral("arrowLeft")},
            {Qt::Key_Up, QStringLiteral("arrowUp")},
            {Qt::Key_Right, QStringLiteral("arrowRight")},
            {Qt::Key_Down, QStringLiteral("arrowDown")},
            {Qt::Key_PageUp, QStringLiteral("pageUp")},
            {Qt::Key_PageDown, QStringLiteral("pageDown")},
            {Qt::Key_CapsLock, QStringLiteral("capsLock")},
            {Qt::Key_NumLock, QStringLiteral("numLock")},
            {Qt::Key_ScrollLock, QStringLiteral("scrollLock")},
            {Qt::Key_Menu, QStringLiteral("contextMenu")},
        };
        // Qt numbers F1 to F24 consecutively, so one loop covers them.
        for (int number = 1; number <= 24; ++number)
            table.insert(Qt::Key_F1 + number - 1, QLatin1Char('f') + QString::number(number));
        return table;
    }();
    return names;
}

// Keypad keys that share their Qt key with a key of the main block.
const QHash<int, QString>& keypadKeys()
{
    // Consulted only with the keypad flag set. Without it, Qt::Key_Slash takes the printable path
    // and gives the main-block slash.
    static const QHash<int, QString> names = [] {
        QHash<int, QString> table{
            {Qt::Key_Slash, QStringLiteral("numpadDivide")},
            {Qt::Key_Asterisk, QStringLiteral("numpadMultiply")},
            {Qt::Key_Minus, QStringLiteral("numpadSubtract")},
            {Qt::Key_Plus, QStringLiteral("numpadAdd")},
            {Qt::Key_Period, QStringLiteral("numpadDecimal")},
            {Qt::Key_Comma, QStringLiteral("numpadComma")},
            {Qt::Key_Equal, QStringLiteral("numpadEqual")},
        };
        for (int digit = 0; digit <= 9; ++digit)
            table.insert(Qt::Key_0 + digit, QStringLiteral("numpad") + QString::number(digit));
        return table;
    }();
    return names;
}

// A character typed with Shift on a US layout, turned back into the key's own character.
char16_t unshifted(char16_t character)
{
    static const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
    static const QString plain = QStringLiteral("`1234567890-=[]\\;',./");
    // The two strings match position by position: '!' at index 1 gives '1' and '@' gives '2'.
    // Characters not in the shifted set come back unchanged.
    const qsizetype at = shifted.indexOf(QChar(character));
    return at < 0 ? character : plain.at(at).unicode();
}

std::optional<quint32> physicalKey(int qtKey, bool onKeypad)
{
    if (onKeypad) {
        if (const auto name = keypadKeys().constFind(qtKey); name != keypadKeys().constEnd())
            return KeyboardKeys::usageForLogicalName(*name);
    }
    if (const auto name = namedKeys().constFind(qtKey); name != namedKeys().constEnd())
        return KeyboardKeys::usageForLogicalName(*name);
    // Only printable ASCII keys remain; anything else records no hotkey.
    if (qtKey < 0x20 || qtKey > 0x7e)
        return std::nullopt;
    // Qt reports letters as capitals (Qt::Key_A is 0x41), and lowering gives the id 0x61, which
    // the key table maps to 0x70004. Shift+1 arrives as '!' and becomes the id of '1', giving
    // 0x7001e.
    return KeyboardKeys::usageForLogicalId(QChar(unshifted(char16_t(qtKey))).toLower().unicode());
}

} // namespace

std::optional<HotKey> recordedHotKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const std::optional<quint32> usage = physicalKey(qtKey, modifiers & Qt::KeypadModifier);
    if (!usage)
        return std::nullopt;
    HotKey hotKey{QString(), *usage, {}};
    // The modifiers always come out in this order, whatever order they were pressed in. Fn and
    // CapsLock are never recorded, and the keypad flag only chooses the key.
    const std::pair<Qt::KeyboardModifier, HotKeyModifier> held[] = {
        {Qt::ControlModifier, HotKeyModifier::control},
        {Qt::AltModifier, HotKeyModifier::alt},
        {Qt::ShiftModifier, HotKeyModifier::shift},
        {Qt::MetaModifier, HotKeyModifier::meta},
    };
    for (const auto& [qtModifier, modifier] : held) {
        if (modifiers & qtModifier)
            hotKey.modifiers.append(modifier);
    }
    return hotKey;
}
