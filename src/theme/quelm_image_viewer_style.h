#pragma once

#include "theme/quelm_palette.h"

// The full-screen image viewer: the image on black under a translucent black bar.
namespace QuelmImageViewerStyle {

inline constexpr QRgb backdrop = QuelmPalette::ink;
inline constexpr double barOpacity = 0.3;

} // namespace QuelmImageViewerStyle
