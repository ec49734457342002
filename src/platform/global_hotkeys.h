#pragma once

#include <QString>

#include <memory>
#include <optional>

// System-wide hotkeys. Errors come back as values; a backend never shows UI.
class GlobalHotkeys {
public:
    virtual ~GlobalHotkeys() = default;

    // Releases every hotkey this program holds. Gives a description when that failed.
    virtual std::optional<QString> unregisterAll() = 0;
};

// The backend for the platform the program was built for.
std::unique_ptr<GlobalHotkeys> createGlobalHotkeys();
