/*
 * Defines fixed ARGB colours as constexpr QRgb constants, grouped by role: general text and fills,
 * credit and sign-out accents, entry tiles, the two plan cards with a fill, border and accent
 * each, and accents for each kind of usage. The alpha is the top byte, so only a few colours are
 * translucent.
 */
#pragma once

#include <QColor>

// Colours of the account, billing and support screens as 0xAARRGGBB values, by role.
namespace QuelmAccountColors {

inline constexpr QRgb ink = 0xFF000000;
inline constexpr QRgb strongText = 0xDD000000;   // 87 % black
inline constexpr QRgb secondaryText = 0x8A000000; // 54 % black
inline constexpr QRgb faintIcon = 0x42000000;     // 26 % black
// Fully opaque, like every colour below except signOutBorder.
inline constexpr QRgb rowDivider = 0xFFF0F0F0;
inline constexpr QRgb avatarFill = 0xFFF5F5F5;
// Holds the same value as avatarFill, but as a separate constant, so changing one leaves the other
// as it is.
inline constexpr QRgb qrBorder = 0xFFF5F5F5;
inline constexpr QRgb softFill = 0xFFF9F9F9;

inline constexpr QRgb creditGain = 0xFF6D4C41;
inline constexpr QRgb creditSpend = 0xFFFF5252;
inline constexpr QRgb planValue = 0xFF795548;
inline constexpr QRgb signOut = 0xFFEF5350;
inline constexpr QRgb signOutBorder = 0x1AF44336; // red at 10 %

inline constexpr QRgb plansEntryTop = 0xFFFFD54F;
inline constexpr QRgb plansEntryBottom = 0xFFFFB300;
inline constexpr QRgb ledgerEntryIcon = 0xFF8D6E63;
inline constexpr QRgb ledgerEntryFill = 0xFFF9F5EC;

// Each plan card takes a matching fill, border and accent, so the standard and premium sets below
// change together.
inline constexpr QRgb standardPlanFill = 0xFFFFFDF5;
inline constexpr QRgb standardPlanBorder = 0xFFFFE082;
inline constexpr QRgb standardPlanAccent = 0xFFF57F17;
inline constexpr QRgb premiumPlanFill = 0xFFFAF8FD;
inline constexpr QRgb premiumPlanBorder = 0xFFD1C4E9;
inline constexpr QRgb premiumPlanAccent = 0xFF673AB7;

inline constexpr QRgb standardUsage = 0xFFF57C00;
inline constexpr QRgb highDetailUsage = 0xFF7E57C2;
inline constexpr QRgb learningUsage = 0xFF00897B;
inline constexpr QRgb aboutAccent = 0xFFFF9800;

} // namespace QuelmAccountColors
