#pragma once

#include "hotkeys/hotkey.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// System-wide hotkeys. Errors come back as values (a description for the log); a backend never
// shows UI. Every call gives std::nullopt on success.
class GlobalHotkeys {
public:
    virtual ~GlobalHotkeys() = default;

    // Holds `hotKey` system-wide under its identifier; `onPressed` runs on the event loop after
    // each key-down (held keys do not repeat). Fails when the identifier is already held, when
    // another of our identifiers uses the same combination, when the key or a modifier cannot be
    // used system-wide, or when another program holds the combination.
    virtual std::optional<QString> registerHotKey(const HotKey& hotKey,
                                                  std::function<void()> onPressed) = 0;

    // Releases the hotkey held under `identifier`; an identifier not held is no error.
    virtual std::optional<QString> unregisterHotKey(const QString& identifier) = 0;

    // Releases every hotkey this program holds.
    virtual std::optional<QString> unregisterAll() = 0;

    // Where the desktop grants hotkeys later (and may refuse them), registerHotKey only checks
    // what it can at once; what goes wrong afterwards reaches `report` as a message for the
    // user. Backends that answer at once never call it.
    virtual void setLateFailureReport(std::function<void(const QString& message)> report)
    {
        Q_UNUSED(report);
    }
};

// The backend for the platform the program was built for.
std::unique_ptr<GlobalHotkeys> createGlobalHotkeys();
