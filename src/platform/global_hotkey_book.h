#pragma once

#include "hotkeys/hotkey.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

// The hotkeys one backend holds: at most one per identifier and never two identifiers on the
// same combination (the system would not tell them apart).
class GlobalHotkeyBook {
public:
    // Why `hotKey` cannot be added, or nothing when it can.
    std::optional<QString> conflictWith(const HotKey& hotKey) const;

    void add(const HotKey& hotKey, std::function<void()> onPressed);
    void remove(const QString& identifier);
    bool contains(const QString& identifier) const;
    QStringList identifiers() const;

    // Runs `release` for every identifier held, going on after a failure; the first failure.
    std::optional<QString> releaseEach(
        const std::function<std::optional<QString>(const QString&)>& release) const;

    // Hands the press to the identifier's callback through `context`'s event loop, so the
    // callback may register or unregister hotkeys and never runs after `context` is gone.
    void deliverPress(const QString& identifier, QObject* context) const;

private:
    struct Entry {
        HotKey hotKey;
        std::function<void()> onPressed;
    };
    std::map<QString, Entry> _entries;
};

// True when both hotkeys need the same keys held: modifier order and repeats do not count.
bool sameKeyCombination(const HotKey& a, const HotKey& b);

// The description a backend gives when its platform has no hotkey service at all.
QString globalHotkeysUnavailableError(const QString& reason);

// The descriptions every backend gives for a combination no platform can hold.
QString lockModifierHotkeyError();
QString unusableKeyHotkeyError(quint32 usageCode);
