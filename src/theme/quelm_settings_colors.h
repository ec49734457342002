#pragma once

#include <QColor>

// Colours of the settings page as 0xAARRGGBB values, by role.
namespace QuelmSettingsColors {

inline constexpr QRgb screenshotShortcut = 0xFF2196F3;
inline constexpr QRgb clipboardShortcut = 0xFF009688;
inline constexpr QRgb allWords = 0xFF9C27B0;
inline constexpr QRgb skipCommonWords = 0xFF009688;
inline constexpr QRgb basicDetail = 0xFFFFB300;
inline constexpr QRgb mediumDetail = 0xFF8D6E63;
inline constexpr QRgb highDetail = 0xFF7E57C2;

inline constexpr QRgb radioSelected = 0xFF6D4C41;
inline constexpr QRgb radioUnselected = 0x42000000; // 26 % black
inline constexpr QRgb idleIcon = 0x61000000;        // 38 % black
inline constexpr QRgb idleIconFill = 0xFF9E9E9E;    // grey, taken at 10 %
inline constexpr QRgb recorderFill = 0xFFF5F5F5;
inline constexpr QRgb recorderFocus = 0xFF6D4C41;

// Opacities of the icon squares' fills.
inline constexpr double shortcutIconFill = 0.1;
inline constexpr double selectedIconFill = 0.15;
inline constexpr double idleIconFillOpacity = 0.1;

} // namespace QuelmSettingsColors
