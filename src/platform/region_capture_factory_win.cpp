/*
 * On Windows, region capture always uses OverlayRegionCapture.
 */
#include "platform/overlay_region_capture.h"

std::unique_ptr<RegionCapture> createRegionCapture()
{
    return std::make_unique<OverlayRegionCapture>();
}
