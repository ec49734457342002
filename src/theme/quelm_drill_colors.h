#pragma once

#include <QColor>

// Colours of the word drills (flashcards, quiz) and the dictionary as 0xAARRGGBB values, by role.
namespace QuelmDrillColors {

inline constexpr QRgb cardFrontStart = 0xFFFFFFFF;
inline constexpr QRgb cardCream = 0xFFFFFDD0;
inline constexpr QRgb cardBackEnd = 0xFFF3E2C0;
inline constexpr QRgb partOfSpeech = 0xFF7E6BCF;
inline constexpr QRgb learned = 0xFF5BA85B;
inline constexpr QRgb right = 0xFF5BA85B;
inline constexpr QRgb wrong = 0xFFE0584B;
inline constexpr QRgb questionRightFill = 0xFFE7F6E8;
inline constexpr QRgb questionWrongFill = 0xFFFDECEA;
inline constexpr QRgb optionRightFill = 0xFFDFF5E1;
inline constexpr QRgb optionRightText = 0xFF1F7A32;
inline constexpr QRgb optionWrongFill = 0xFFF8D6D2;
inline constexpr QRgb optionMuted = 0xFFA89C92;
inline constexpr QRgb optionIdleFill = 0xFFFFFFFF;
inline constexpr QRgb exampleBox = 0x99FFFFFF;   // translucent white on the card's back
inline constexpr QRgb phoneticPill = 0xFFF9F5EC;
inline constexpr QRgb speakerTint = 0xFFF9F5EC;  // light brown behind the dictionary's speaker
inline constexpr QRgb translationBox = 0xFFFFFDF0; // cream behind a dictionary translation

inline constexpr double questionBorderWidth = 2.4;
inline constexpr int cardRadius = 24;
inline constexpr int optionHeight = 54;
inline constexpr int frontWordSize = 40;
inline constexpr int backWordSize = 26;
inline constexpr int fadeMs = 320;

} // namespace QuelmDrillColors
