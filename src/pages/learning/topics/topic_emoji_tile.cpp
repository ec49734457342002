/*
 * Paints a fixed square tile holding one emoji: a rounded box with a diagonal gradient from the
 * highlight colour to a faint warning colour, with the emoji centred on top. setEmoji swaps the
 * text and schedules a repaint.
 */
#include "pages/learning/topics/topic_emoji_tile.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal cornerRadius = 16;

} // namespace

TopicEmojiTile::TopicEmojiTile(const QString& emoji, int side, QWidget* parent)
    : QWidget(parent)
    , _emoji(emoji)
{
    setFixedSize(side, side);
    // The emoji font is sized from half the side, so the default 52 gives 26.
    setFont(quelmEmojiFont(side / 2));
}

void TopicEmojiTile::setEmoji(const QString& emoji)
{
    _emoji = emoji;
    update();
}

void TopicEmojiTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient warm(rect().topLeft(), rect().bottomRight());
    warm.setColorAt(0, quelmColor(QuelmPalette::highlight));
    warm.setColorAt(1, quelmColor(QuelmPalette::warning, 0.35));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, warm);
    painter.setPen(quelmColor(QuelmPalette::heading));
    painter.drawText(rect(), Qt::AlignCenter, _emoji);
}
