#pragma once

#include "platform/global_hotkeys.h"

// Holds no hotkeys: used where the platform offers none.
class NullGlobalHotkeys final : public GlobalHotkeys {
public:
    std::optional<QString> unregisterAll() override { return std::nullopt; }
};
