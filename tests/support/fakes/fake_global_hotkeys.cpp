/*
 * Keeps hotkeys in a GlobalHotkeyBook, which checks for conflicts and delivers presses, and
 * mirrors them in `_registered` for tests to read. heldElsewhere and unregisterError script
 * refusals from outside the program.
 */
#include "fake_global_hotkeys.h"

std::optional<QString> FakeGlobalHotkeys::registerHotKey(const HotKey& hotKey,
                                                         std::function<void()> onPressed)
{
    // This program's own hotkeys are checked first, so a clash with one of them reports the book's
    // message, not the other-program message.
    if (const auto conflict = _book.conflictWith(hotKey))
        return conflict;
    for (const HotKey& held : heldElsewhere) {
        if (sameKeyCombination(held, hotKey))
            return QStringLiteral("The key combination is already taken by another program");
    }
    _book.add(hotKey, std::move(onPressed));
    _registered.append(hotKey);
    return std::nullopt;
}

std::optional<QString> FakeGlobalHotkeys::unregisterHotKey(const QString& identifier)
{
    // The failure comes before anything is removed, so every hotkey stays registered and
    // pressable.
    if (unregisterError)
        return unregisterError;
    _book.remove(identifier);
    _registered.removeIf([&](const HotKey& hotKey) { return hotKey.identifier == identifier; });
    return std::nullopt;
}

std::optional<QString> FakeGlobalHotkeys::unregisterAll()
{
    // Counted even when the call then fails.
    ++unregisterAllCalls;
    if (unregisterError)
        return unregisterError;
    for (const QString& identifier : _book.identifiers())
        _book.remove(identifier);
    _registered.clear();
    return std::nullopt;
}

void FakeGlobalHotkeys::setLateFailureReport(std::function<void(const QString&)> report)
{
    _lateFailureReport = std::move(report);
}

void FakeGlobalHotkeys::failLater(const QString& message)
{
    // With no report set, a late failure goes unnoticed.
    if (_lateFailureReport)
        _lateFailureReport(message);
}

bool FakeGlobalHotkeys::press(const QString& identifier)
{
    if (!_book.contains(identifier))
        return false;
    _book.deliverPress(identifier, this);
    return true;
}

QList<HotKey> FakeGlobalHotkeys::registered() const
{
    return _registered;
}
