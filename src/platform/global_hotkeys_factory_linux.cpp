/*
 * Picks the hotkey backend at run time: the desktop-portal one on a Wayland desktop, and the X11
 * one otherwise.
 */
#include "platform/desktop_session_linux.h"
#include "platform/global_hotkeys_wayland.h"
#include "platform/global_hotkeys_x11.h"

std::unique_ptr<GlobalHotkeys> createGlobalHotkeys()
{
    if (runsOnWaylandDesktop())
        return std::make_unique<PortalGlobalHotkeys>();
    return std::make_unique<X11GlobalHotkeys>();
}
