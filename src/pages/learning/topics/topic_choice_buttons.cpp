/*
 * Draws two custom checkable buttons for choosing a topic's level and its icon: a pill-shaped
 * level chip sized to its text, and a fixed square emoji tile. Both go through prepare, which
 * makes them checkable and auto-exclusive, so sibling buttons under one parent behave as a single
 * choice, and which adds keyboard activation. Each button paints its own shape, fill and border
 * from its checked and enabled state.
 */
#include "pages/learning/topics/topic_choice_buttons.h"

#include "theme/quelm_key_activation.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int chipHeight = 36;
constexpr int chipPadding = QuelmSpacing::md;
constexpr qreal tileRadius = 14;
constexpr double disabledOpacity = 0.5;

void prepare(QAbstractButton& button, const QString& text, qreal ringRadius)
{
    button.setText(text);
    button.setCheckable(true);
    button.setAutoExclusive(true);
    button.setCursor(Qt::PointingHandCursor);
    button.setAccessibleName(text);
    quelmMakeKeyboardButton(&button, ringRadius);
}

} // namespace

LevelChip::LevelChip(const QString& level, QWidget* parent)
    : QAbstractButton(parent)
{
    prepare(*this, level, -1);
    setFont(quelmFont(QuelmTextStyle::chipLabel));
    // The font is set before this call because sizeHint measures the text in the current font.
    setFixedSize(sizeHint());
}

QSize LevelChip::sizeHint() const
{
    // For a text 20 pixels wide, the chip is 20 + 2 × chipPadding wide and always chipHeight (36)
    // tall.
    return {fontMetrics().horizontalAdvance(text()) + 2 * chipPadding, chipHeight};
}

void LevelChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    // The half-pixel inset puts the 1-pixel outline on pixel centres inside the widget, so it is
    // neither clipped nor blurred.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    // A radius of half the height gives the chip fully round ends.
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    const QColor accent = quelmColor(QuelmPalette::primary);
    painter.fillPath(shape, isChecked() ? quelmColor(QuelmPalette::highlight)
                                        : quelmColor(QuelmPalette::inputFill));
    painter.setPen(
        QPen(isChecked() ? accent : quelmColor(QuelmPalette::muted, 0.3), isChecked() ? 1.4 : 1));
    painter.drawPath(shape);
    painter.setPen(isChecked() ? accent : quelmColor(QuelmPalette::body));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

EmojiTile::EmojiTile(const QString& emoji, QWidget* parent)
    : QAbstractButton(parent)
{
    prepare(*this, emoji, tileRadius);
    // The emoji font size is half the tile's side, that is 24 for a side of 48.
    setFont(quelmFont(side / 2, QFont::Normal));
    setFixedSize(side, side);
}

void EmojiTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    // The 1-pixel inset leaves room for half of the 2-pixel border drawn along the path.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(box, tileRadius, tileRadius);
    painter.fillPath(shape, isChecked() ? quelmColor(QuelmPalette::highlight)
                                        : quelmColor(QuelmPalette::inputFill));
    // Only the chosen tile gets a border; unchosen tiles show just their fill.
    if (isChecked()) {
        painter.setPen(QPen(quelmColor(QuelmPalette::warning), 2));
        painter.drawPath(shape);
    }
    painter.setPen(quelmColor(QuelmPalette::heading));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
