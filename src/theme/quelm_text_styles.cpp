#include "theme/quelm_text_styles.h"

#include "theme/quelm_label.h"
#include "theme/quelm_palette.h"

#include <QFrame>
#include <QGuiApplication>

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

QFont quelmEmojiFont(int pixelSize)
{
    // The colour emoji faces of Linux, Windows and macOS; a missing one is passed over.
    const QStringList emojiFamilies{QStringLiteral("Noto Color Emoji"),
                                    QStringLiteral("Segoe UI Emoji"),
                                    QStringLiteral("Apple Color Emoji")};
    QFont font = quelmFont(pixelSize, QFont::Normal);
    font.setFamilies(emojiFamilies + font.families());
    return font;
}

QFont quelmFont(const QuelmTextStyle& style)
{
    return quelmFont(style.pixelSize, style.weight, style.letterSpacing);
}

QColor quelmTextColor(const QuelmTextStyle& style)
{
    return quelmColor(style.color);
}

QLabel* quelmLabel(const QString& text, const QuelmTextStyle& style, QWidget* parent)
{
    auto* label = new QuelmLabel(text, style, parent);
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
