/*
 * Draws a small fixed-size pill label. sizeHint is the text width and font height plus padding.
 * The paint step fills a rounded rectangle with the colour at the tint opacity, then draws the
 * text centred in the full colour. setText changes the size and so also updates geometry; setColor
 * only repaints.
 */
#include "theme/quelm_tag.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// With text 40 wide and a font 15 high, the tag is 40 + 18 = 58 by 15 + 8 = 23.
constexpr int horizontalPadding = 9;
constexpr int verticalPadding = 4;
constexpr qreal cornerRadius = 10;

} // namespace

QuelmTag::QuelmTag(const QString& text, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , _text(text)
    , _color(color)
{
    setFont(quelmFont(QuelmTextStyle::tagLabel));
    // Layouts then keep the tag at exactly its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void QuelmTag::setText(const QString& text)
{
    _text = text;
    // The layout has to re-read sizeHint, because the width follows the text.
    updateGeometry();
    update();
}

void QuelmTag::setColor(const QColor& color)
{
    _color = color;
    update();
}

QSize QuelmTag::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(_text) + 2 * horizontalPadding,
            metrics.height() + 2 * verticalPadding};
}

void QuelmTag::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(quelmColor(_color.rgba(), QuelmOpacity::tint));
    // A radius of 10 against a height of about 20 gives nearly round ends.
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.setPen(_color);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, _text);
}
