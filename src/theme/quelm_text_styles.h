#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// The app's named text styles; sizes are logical pixels.
enum class QuelmTextStyle {
    titleLarge,  // 22, weight 800, heading colour
    titleMedium, // 17, weight 700, heading colour
    bodyMedium,  // 15, weight 500, body colour
    bodySmall,   // 13, weight 500, muted colour
};

// A font of the app's family at `pixelSize` and `weight`, with `letterSpacing` extra pixels
// between letters.
QFont quelmFont(int pixelSize, QFont::Weight weight, qreal letterSpacing = 0);
QFont quelmFont(QuelmTextStyle style);
QColor quelmTextColor(QuelmTextStyle style);

// A plain-text label in `style` (font and colour), word-wrapped for the body styles.
QLabel* quelmLabel(const QString& text, QuelmTextStyle style, QWidget* parent = nullptr);
// A horizontal divider line, 1 high, in the divider colour.
QFrame* quelmDivider(QWidget* parent = nullptr);
