#pragma once

#include "theme/quelm_palette.h"

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// One of the app's named text styles; sizes are logical pixels.
struct QuelmTextStyle {
    int pixelSize;
    QFont::Weight weight;
    // Extra pixels between letters.
    qreal letterSpacing = 0;
    // The height of a line as a multiple of the size; 0 keeps the font's own.
    qreal lineHeight = 0;
    QRgb color = QuelmPalette::body;

    bool operator==(const QuelmTextStyle&) const = default;

    static const QuelmTextStyle titleLarge;
    static const QuelmTextStyle titleMedium;
    static const QuelmTextStyle bodyMedium;
    static const QuelmTextStyle bodySmall;
    static const QuelmTextStyle appBarTitle;
    static const QuelmTextStyle primaryButtonLabel;
    static const QuelmTextStyle secondaryButtonLabel;
    static const QuelmTextStyle tagLabel;
    static const QuelmTextStyle navigationLabel;
    static const QuelmTextStyle navigationLabelSelected;
    static const QuelmTextStyle inputText;
    static const QuelmTextStyle snackBarText;
    static const QuelmTextStyle fieldLabel;
    static const QuelmTextStyle chipLabel;
    static const QuelmTextStyle caption;
};

inline constexpr QuelmTextStyle QuelmTextStyle::titleLarge{22, QFont::ExtraBold, 0.3, 1.3,
                                                           QuelmPalette::heading};
inline constexpr QuelmTextStyle QuelmTextStyle::titleMedium{17, QFont::Bold, 0, 1.3,
                                                            QuelmPalette::heading};
inline constexpr QuelmTextStyle QuelmTextStyle::bodyMedium{15, QFont::Medium, 0, 1.6,
                                                           QuelmPalette::body};
inline constexpr QuelmTextStyle QuelmTextStyle::bodySmall{13, QFont::Medium, 0, 1.5,
                                                          QuelmPalette::muted};
inline constexpr QuelmTextStyle QuelmTextStyle::appBarTitle{18, QFont::Bold, 0, 0,
                                                            QuelmPalette::heading};
inline constexpr QuelmTextStyle QuelmTextStyle::primaryButtonLabel{16, QFont::Bold, 0.3, 0,
                                                                   QuelmPalette::onDark};
inline constexpr QuelmTextStyle QuelmTextStyle::secondaryButtonLabel{15, QFont::DemiBold, 0, 0,
                                                                     QuelmPalette::heading};
// Tags take the colour they are given.
inline constexpr QuelmTextStyle QuelmTextStyle::tagLabel{12, QFont::Bold};
inline constexpr QuelmTextStyle QuelmTextStyle::navigationLabel{12, QFont::Medium, 0, 0,
                                                                QuelmPalette::muted};
inline constexpr QuelmTextStyle QuelmTextStyle::navigationLabelSelected{12, QFont::Bold, 0, 0,
                                                                        QuelmPalette::primary};
inline constexpr QuelmTextStyle QuelmTextStyle::inputText{15, QFont::Normal, 0, 0,
                                                          QuelmPalette::heading};
inline constexpr QuelmTextStyle QuelmTextStyle::snackBarText{14, QFont::Normal, 0, 0,
                                                             QuelmPalette::onDark};
// The label above a form field.
inline constexpr QuelmTextStyle QuelmTextStyle::fieldLabel{15, QFont::Bold, 0, 0,
                                                           QuelmPalette::heading};
// Choice chips and progress figures.
inline constexpr QuelmTextStyle QuelmTextStyle::chipLabel{14, QFont::DemiBold, 0, 0,
                                                          QuelmPalette::body};
// Small print under a title, such as what an action costs.
inline constexpr QuelmTextStyle QuelmTextStyle::caption{12, QFont::Medium, 0, 0,
                                                        QuelmPalette::muted};

// A font of the app's family at `pixelSize` and `weight`, with `letterSpacing` extra pixels
// between letters.
QFont quelmFont(int pixelSize, QFont::Weight weight, qreal letterSpacing = 0);
QFont quelmFont(const QuelmTextStyle& style);
// A font for pictures made of emoji: the colour emoji faces first, so their glyphs are found
// without a search through every installed font for a fallback.
QFont quelmEmojiFont(int pixelSize);
QColor quelmTextColor(const QuelmTextStyle& style);

// A plain-text label in `style` (font, colour and line height), word-wrapped for the body
// styles.
QLabel* quelmLabel(const QString& text, const QuelmTextStyle& style, QWidget* parent = nullptr);
// A horizontal divider line, 1 high, in the divider colour.
QFrame* quelmDivider(QWidget* parent = nullptr);
