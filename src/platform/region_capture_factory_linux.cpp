/*
 * Picks the Linux region capture: the portal-based one on a Wayland desktop, otherwise the overlay
 * one.
 */
#include "platform/desktop_session_linux.h"
#include "platform/overlay_region_capture.h"
#include "platform/region_capture_wayland.h"

std::unique_ptr<RegionCapture> createRegionCapture()
{
    if (runsOnWaylandDesktop())
        return std::make_unique<PortalRegionCapture>();
    return std::make_unique<OverlayRegionCapture>();
}
