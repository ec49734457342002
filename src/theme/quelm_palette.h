#pragma once

#include <QColor>
#include <QString>

// Every colour the app draws, as 0xAARRGGBB values named by the role they play. Screens and
// blocks take their colours from here and nowhere else.
namespace QuelmPalette {

// The brand: the scheme's seed and its darker and lighter steps.
inline constexpr QRgb primary = 0xFF6D4C41;      // focus, selection, links, progress
inline constexpr QRgb primaryDark = 0xFF4E342E;  // gradient ends, shadows, ordinary snack bars
inline constexpr QRgb primaryLight = 0xFF8D6E63; // gradient starts
inline constexpr QRgb highlight = 0xFFFFFDD0;    // cream: navigation indicator, header glow
inline constexpr QRgb primaryMedium = 0xFF795548; // plan names, the wallet, the WeChat ID
inline constexpr QRgb warmTint = 0xFFF9F5EC;      // pale fill behind a brown icon or pill

// Surfaces.
inline constexpr QRgb pageBackground = 0xFFFBF8F1;
inline constexpr QRgb surface = 0xFFFFFFFF;   // cards, and the page of the account screens
inline constexpr QRgb inputFill = 0xFFF7F2E9; // input fields and soft panels
inline constexpr QRgb divider = 0xFFF1ECE4;

// Text and icons.
inline constexpr QRgb heading = 0xFF2B2420;
inline constexpr QRgb body = 0xFF6B5D54;
inline constexpr QRgb muted = 0xFFA89C92;  // hints, small print, unknown levels
inline constexpr QRgb onDark = 0xFFFFFFFF; // content on brown, coloured or dark fills

// Meaning: right and easy, medium, wrong and hard.
inline constexpr QRgb positive = 0xFF5BA85B;
inline constexpr QRgb warning = 0xFFE8A33D;
inline constexpr QRgb error = 0xFFE0584B;
inline constexpr QRgb errorText = 0xFFB23A2E; // error messages on a pale error fill
inline constexpr QRgb debit = 0xFFFF5252;     // credits spent
// Leaving actions such as signing out: the label, and the outline at 10 %.
inline constexpr QRgb destructive = 0xFFEF5350;
inline constexpr QRgb destructiveOutline = 0x1AF44336;

// The plan tiers: accent (titles, prices, badge), fill and border of their cards. Gold is the
// paid plans' gradient, from light to deep.
inline constexpr QRgb standardTier = 0xFFF57F17;
inline constexpr QRgb standardTierFill = 0xFFFFFDF5;
inline constexpr QRgb standardTierBorder = 0xFFFFE082;
inline constexpr QRgb premiumTier = 0xFF673AB7;
inline constexpr QRgb premiumTierFill = 0xFFFAF8FD;
inline constexpr QRgb premiumTierBorder = 0xFFD1C4E9;
inline constexpr QRgb goldLight = 0xFFFFD54F;
inline constexpr QRgb gold = 0xFFFFB300;

// What credits are spent on, each with its own accent; and the accent of the product's story.
inline constexpr QRgb standardTranslation = 0xFFF57C00;
inline constexpr QRgb highDetailTranslation = 0xFF7E57C2;
inline constexpr QRgb learning = 0xFF00897B;
inline constexpr QRgb story = 0xFFFF9800;

// The learning screens: a finished skill or topic and the user's own topics (teal, also the
// word mode's accent), and the accents of the writing, reading and listening modes.
inline constexpr QRgb accomplished = 0xFF3FA89A;
inline constexpr QRgb writingAccent = 0xFFC77F1A;
inline constexpr QRgb readingAccent = 0xFF7E6BCF;
inline constexpr QRgb listeningAccent = 0xFFE57373;

// The neutral look of the account screens, scrims and disabled fills.
inline constexpr QRgb ink = 0xFF000000;       // black, taken at the opacity a text or icon needs
inline constexpr QRgb inkStrong = 0xDD000000; // the account screens' 87 % black
inline constexpr QRgb inkSecondary = 0x8A000000; // 54 %: secondary lines and small print
inline constexpr QRgb inkFaint = 0x42000000;     // 26 %: chevrons and placeholder icons
inline constexpr QRgb neutralFieldFill = 0xFFF9F9F9; // the account screens' fields and buttons
inline constexpr QRgb neutralSubtle = 0xFFF5F5F5; // an empty avatar, the QR code's frame
inline constexpr QRgb neutralDivider = 0xFFF0F0F0; // between the rows of a white panel
inline constexpr QRgb disabledFill = 0x1F000000;
inline constexpr QRgb inverseSurface = 0xFF362F2C; // the toolkit's plain snack bar
inline constexpr QRgb onInverseSurface = 0xFFF8EFEA;

} // namespace QuelmPalette

// Opacities that recur across the look.
namespace QuelmOpacity {

inline constexpr double disabledContent = 0.38;
// The fill behind a coloured icon, tag or badge.
inline constexpr double tint = 0.12;

} // namespace QuelmOpacity

// `argb` with its alpha replaced by 255 × `opacity` (clamped to 0..1), rounded half away from
// zero.
QRgb quelmColorAtOpacity(QRgb argb, double opacity);
QColor quelmColor(QRgb argb);
QColor quelmColor(QRgb argb, double opacity);
// `argb` written for a style sheet.
QString quelmCssColor(QRgb argb);

// The colour of a language level ("A1" … "C2"), compared exactly; muted for anything else.
QColor quelmDifficultyColor(const QString& level);
