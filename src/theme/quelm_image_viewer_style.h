#pragma once

#include <QRgb>

// The full-screen image viewer: the image on black under a translucent black bar.
namespace QuelmImageViewerStyle {

inline constexpr QRgb backdrop = 0xFF000000;
inline constexpr double barOpacity = 0.3;

} // namespace QuelmImageViewerStyle
