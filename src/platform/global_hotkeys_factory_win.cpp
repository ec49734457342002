/*
 * On Windows there is one backend, so creating it needs no checks.
 */
#include "platform/global_hotkeys_win.h"

std::unique_ptr<GlobalHotkeys> createGlobalHotkeys()
{
    return std::make_unique<WindowsGlobalHotkeys>();
}
