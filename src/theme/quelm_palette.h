#pragma once

#include <QColor>
#include <QString>

// The app's semantic colours as 0xAARRGGBB values.
namespace QuelmPalette {

inline constexpr QRgb primary = 0xFF6D4C41;
inline constexpr QRgb deepBrown = 0xFF4E342E;
inline constexpr QRgb lightBrown = 0xFF8D6E63;
inline constexpr QRgb pageBackground = 0xFFFBF8F1;
inline constexpr QRgb creamHighlight = 0xFFFFFDD0;
inline constexpr QRgb heading = 0xFF2B2420;
inline constexpr QRgb body = 0xFF6B5D54;
inline constexpr QRgb muted = 0xFFA89C92;
inline constexpr QRgb inputFill = 0xFFF7F2E9;
inline constexpr QRgb divider = 0xFFF1ECE4;
inline constexpr QRgb surface = 0xFFFFFFFF;
inline constexpr QRgb green = 0xFF5BA85B;
inline constexpr QRgb amber = 0xFFE8A33D;
inline constexpr QRgb red = 0xFFE0584B;

} // namespace QuelmPalette

// `argb` with its alpha replaced by 255 × `opacity` (clamped to 0..1), rounded half away from
// zero.
QRgb quelmColorAtOpacity(QRgb argb, double opacity);
QColor quelmColor(QRgb argb);
QColor quelmColor(QRgb argb, double opacity);

// The colour of a language level ("A1" … "C2"), compared exactly; muted for anything else.
QColor quelmDifficultyColor(const QString& level);
