/*
 * Turns the palette's ARGB constants into QColors and style-sheet strings, optionally with the
 * alpha replaced by an opacity, and maps language levels to meaning colours.
 */
#include "theme/quelm_palette.h"

#include <algorithm>
#include <cmath>

QRgb quelmColorAtOpacity(QRgb argb, double opacity)
{
    // An opacity of 0.38 gives 96.9, rounded to 97. Values outside 0..1 are clamped, so 1.5 gives
    // 255.
    const auto alpha = static_cast<int>(std::lround(255.0 * std::clamp(opacity, 0.0, 1.0)));
    return (argb & 0x00FFFFFFu) | (static_cast<QRgb>(alpha) << 24);
}

QColor quelmColor(QRgb argb)
{
    return QColor::fromRgba(argb);
}

QColor quelmColor(QRgb argb, double opacity)
{
    return QColor::fromRgba(quelmColorAtOpacity(argb, opacity));
}

QString quelmCssColor(QRgb argb)
{
    // The alpha is written as its 0–255 integer, not as a fraction.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(qRed(argb))
        .arg(qGreen(argb))
        .arg(qBlue(argb))
        .arg(qAlpha(argb));
}

QColor quelmDifficultyColor(const QString& level)
{
    // Matching is exact and case-sensitive: "a1" or "B1 " falls through to muted.
    if (level == QLatin1String("A1") || level == QLatin1String("A2"))
        return quelmColor(QuelmPalette::positive);
    if (level == QLatin1String("B1") || level == QLatin1String("B2"))
        return quelmColor(QuelmPalette::warning);
    if (level == QLatin1String("C1") || level == QLatin1String("C2"))
        return quelmColor(QuelmPalette::error);
    return quelmColor(QuelmPalette::muted);
}
