/*
 * Keeps the bookkeeping shared by the hotkey backends: a map from identifier to hotkey and press
 * callback. Adding is refused for a duplicate identifier or a duplicate key combination. Presses
 * are delivered through an event loop. The file also builds the error texts every backend returns.
 */
#include "platform/global_hotkey_book.h"

#include <QMetaObject>

#include <algorithm>

namespace {

// Modifier order and repeats do not change which keys must be held.
QList<HotKeyModifier> modifierSet(QList<HotKeyModifier> modifiers)
{
    // Example: {Shift, Ctrl, Shift} and {Ctrl, Shift} both become the same sorted list holding
    // Shift once, so they compare equal.
    std::sort(modifiers.begin(), modifiers.end());
    modifiers.erase(std::unique(modifiers.begin(), modifiers.end()), modifiers.end());
    return modifiers;
}

} // namespace

bool sameKeyCombination(const HotKey& a, const HotKey& b)
{
    return a.usageCode == b.usageCode && modifierSet(a.modifiers) == modifierSet(b.modifiers);
}

std::optional<QString> GlobalHotkeyBook::conflictWith(const HotKey& hotKey) const
{
    // The identifier check runs first, so re-adding an identifier reports that, even when its
    // combination is also taken.
    if (contains(hotKey.identifier))
        return QStringLiteral("%1 is already registered; unregister it first")
            .arg(hotKey.identifier);
    for (const auto& [identifier, entry] : _entries) {
        if (sameKeyCombination(entry.hotKey, hotKey))
            return QStringLiteral("The key combination is already registered for %1")
                .arg(identifier);
    }
    return std::nullopt;
}

void GlobalHotkeyBook::add(const HotKey& hotKey, std::function<void()> onPressed)
{
    // Nothing is checked here: callers run conflictWith first, and operator[] would silently
    // replace an existing entry.
    _entries[hotKey.identifier] = Entry{hotKey, std::move(onPressed)};
}

void GlobalHotkeyBook::remove(const QString& identifier)
{
    _entries.erase(identifier);
}

bool GlobalHotkeyBook::contains(const QString& identifier) const
{
    return _entries.find(identifier) != _entries.end();
}

QStringList GlobalHotkeyBook::identifiers() const
{
    QStringList identifiers;
    for (const auto& [identifier, entry] : _entries)
        identifiers.append(identifier);
    return identifiers;
}

std::optional<QString> GlobalHotkeyBook::releaseEach(
    const std::function<std::optional<QString>(const QString&)>& release) const
{
    std::optional<QString> firstError;
    // The loop runs over a copy of the identifiers, so `release` may remove entries from _entries
    // while it runs.
    for (const QString& identifier : identifiers()) {
        const auto error = release(identifier);
        // Later failures are still released but not returned; only the first description reaches
        // the caller.
        if (error && !firstError)
            firstError = error;
    }
    return firstError;
}

void GlobalHotkeyBook::deliverPress(const QString& identifier, QObject* context) const
{
    const auto found = _entries.find(identifier);
    if (found == _entries.end() || !found->second.onPressed)
        return;
    QMetaObject::invokeMethod(context, found->second.onPressed, Qt::QueuedConnection);
}

QString globalHotkeysUnavailableError(const QString& reason)
{
    return QStringLiteral("Global hotkeys are unavailable: ") + reason;
}

QString lockModifierHotkeyError()
{
    return QStringLiteral("CapsLock and Fn cannot be part of a global hotkey");
}

QString unusableKeyHotkeyError(quint32 usageCode)
{
    // The usage code is shown in hexadecimal, for example 44 becomes "Key 0x2c".
    return QStringLiteral("Key 0x%1 cannot be used in a global hotkey").arg(usageCode, 0, 16);
}
