#include "platform/null_global_hotkeys.h"

std::unique_ptr<GlobalHotkeys> createGlobalHotkeys()
{
    return std::make_unique<NullGlobalHotkeys>();
}
