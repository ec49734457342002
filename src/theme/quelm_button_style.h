#pragma once

#include "theme/quelm_shadows.h"
#include "theme/quelm_text_styles.h"

#include <QColor>

// How one variant of QuelmButton looks. The variants are values; the one button class paints
// any of them.
struct QuelmButtonStyle {
    int height;
    int iconSize;
    QuelmTextStyle label;
    // A diagonal gradient from the top-left to the bottom-right corner; equal ends make a flat
    // fill, transparent ones none.
    QRgb fillStart;
    QRgb fillEnd;
    QRgb disabledFill;
    // A 1-pixel line inside the edge; transparent for none.
    QRgb outline;
    QRgb disabledOutline;
    // Icon and label (or the progress circle while busy).
    QRgb content;
    QRgb disabledContent;
    // Hover, focus and ripple overlays at full strength.
    QRgb overlay;
    // Drawn only while the button is enabled.
    QuelmShadowList shadows;
    qreal radius = 16;
    int horizontalPadding = 24;
    int iconGap = 8;

    // The main action of a screen: a brown gradient with a soft shadow; flat 12 % black and
    // without shadow once disabled.
    static const QuelmButtonStyle& primary();
    // The lesser action beside a primary one: outlined, heading-coloured content.
    static const QuelmButtonStyle& secondary();
    // The account screens' submit: flat 87 % black with white content, kept while busy.
    static const QuelmButtonStyle& ink();
    // The account screens' side action (sending a code): 87 % black content on light grey.
    static const QuelmButtonStyle& inkOnLight();
    // Leaving, such as signing out: red content on white inside a faint red outline.
    static const QuelmButtonStyle& destructiveOutlined();
};
