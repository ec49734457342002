#include "theme/quelm_text_styles.h"

#include "theme/quelm_palette.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>

namespace {

struct StyleSpec {
    int pixelSize;
    QFont::Weight weight;
    qreal letterSpacing;
    QRgb color;
};

StyleSpec specOf(QuelmTextStyle style)
{
    switch (style) {
    case QuelmTextStyle::titleLarge:
        return {22, QFont::ExtraBold, 0.3, QuelmPalette::heading};
    case QuelmTextStyle::titleMedium:
        return {17, QFont::Bold, 0, QuelmPalette::heading};
    case QuelmTextStyle::bodyMedium:
        return {15, QFont::Medium, 0, QuelmPalette::body};
    case QuelmTextStyle::bodySmall:
        return {13, QFont::Medium, 0, QuelmPalette::muted};
    }
    return {15, QFont::Medium, 0, QuelmPalette::body};
}

} // namespace

QFont quelmFont(int pixelSize, QFont::Weight weight, qreal letterSpacing)
{
    QFont font;
    // Set, not left to inherit: a widget's own font that leaves the family open falls back to
    // the system's default faces instead of the application's list.
    font.setFamilies(QGuiApplication::font().families());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

QFont quelmFont(QuelmTextStyle style)
{
    const StyleSpec spec = specOf(style);
    return quelmFont(spec.pixelSize, spec.weight, spec.letterSpacing);
}

QColor quelmTextColor(QuelmTextStyle style)
{
    return quelmColor(specOf(style).color);
}

QLabel* quelmLabel(const QString& text, QuelmTextStyle style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(quelmFont(style));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, quelmTextColor(style));
    label->setPalette(palette);
    label->setWordWrap(style == QuelmTextStyle::bodyMedium || style == QuelmTextStyle::bodySmall);
    return label;
}

QFrame* quelmDivider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, quelmColor(QuelmPalette::divider));
    line->setPalette(palette);
    return line;
}
