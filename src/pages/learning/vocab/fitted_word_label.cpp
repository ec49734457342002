/*
 * Draws one line of text centred, shrinking its pixel size when the text is wider than the widget.
 * The size hint reports the full-size width, and the minimum size hint lets the layout squeeze the
 * width to zero.
 */
#include "pages/learning/vocab/fitted_word_label.h"

#include "theme/quelm_palette.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int smallestPixelSize = 8;

} // namespace

FittedWordLabel::FittedWordLabel(int pixelSize, QFont::Weight weight, QWidget* parent)
    : QWidget(parent)
    , _pixelSize(pixelSize)
    , _weight(weight)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FittedWordLabel::setText(const QString& text)
{
    if (text == _text)
        return;
    _text = text;
    update();
}

QFont FittedWordLabel::fontOfSize(int pixelSize) const
{
    QFont font = this->font();
    font.setPixelSize(pixelSize);
    font.setWeight(_weight);
    return font;
}

int FittedWordLabel::fittedPixelSize() const
{
    const int natural = QFontMetrics(fontOfSize(_pixelSize)).horizontalAdvance(_text);
    // Empty text measures 0 and keeps the full size, which also keeps the division below from
    // dividing by zero.
    if (natural <= width() || natural == 0)
        return _pixelSize;
    // Scales the size by width over natural width, with a floor: size 40 and text 400 wide in 200
    // pixels gives 20; in 50 pixels it would be 5, raised to 8.
    return std::max(smallestPixelSize, _pixelSize * width() / natural);
}

QSize FittedWordLabel::sizeHint() const
{
    const QFontMetrics metrics(fontOfSize(_pixelSize));
    return {metrics.horizontalAdvance(_text), metrics.height()};
}

QSize FittedWordLabel::minimumSizeHint() const
{
    return {0, QFontMetrics(fontOfSize(_pixelSize)).height()};
}

void FittedWordLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(fontOfSize(fittedPixelSize()));
    painter.setPen(QColor::fromRgba(QuelmPalette::heading));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, _text);
}
