#include "platform/global_hotkeys_x11.h"

std::unique_ptr<GlobalHotkeys> createGlobalHotkeys()
{
    return std::make_unique<X11GlobalHotkeys>();
}
