/*
 * Draws a clickable option tile by hand: a rounded box, a ring on the left, and the wrapped option
 * text in a label. setChosen only stores the flag and repaints. paintEvent picks every colour from
 * the chosen flag and the enabled state.
 */
#include "pages/learning/practice/quiz_option_tile.h"

#include "pages/learning/practice/practice_blocks.h"
#include "theme/quelm_key_activation.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal radius = 14;
constexpr int markSide = 20;
constexpr qreal markStroke = 2;
constexpr int markDot = 10;
constexpr int padding = QuelmSpacing::sm;
constexpr double chosenTint = 0.08;
constexpr qreal outlineWidth = 1.5;

} // namespace

QuizOptionTile::QuizOptionTile(const QString& text, const QColor& accent, QWidget* parent)
    : QAbstractButton(parent)
    , _label(wrappingLabel(text, QuelmTextStyle::bodyMedium))
    , _accent(accent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    quelmMakeKeyboardButton(this, radius);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    // The left margin keeps the text clear of the ring: padding, then the 20-pixel ring, then a
    // gap of QuelmSpacing::sm.
    row->setContentsMargins(padding + markSide + QuelmSpacing::sm, padding, padding, padding);
    row->addWidget(_label, 1);
}

void QuizOptionTile::setChosen(bool chosen)
{
    // Repaints only when the flag actually changes.
    if (_chosen == chosen)
        return;
    _chosen = chosen;
    update();
}

void QuizOptionTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // The box is inset by one pixel so the 1.5-pixel outline is not clipped at the widget's edge.
    box.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
    QColor tint = _accent;
    tint.setAlphaF(chosenTint);
    painter.fillPath(box, _chosen ? tint : quelmColor(QuelmPalette::surface));
    painter.strokePath(box, QPen(_chosen ? _accent : quelmColor(QuelmPalette::divider), outlineWidth));

    // A disabled tile that was not chosen dims its ring. A chosen tile keeps the accent even when
    // disabled, so a submitted answer stays marked.
    const QColor markColor = !isEnabled() && !_chosen ? quelmColor(QuelmPalette::divider)
                             : _chosen              ? _accent
                                                    : quelmColor(QuelmPalette::muted);
    const QRectF mark(padding, (height() - markSide) / 2.0, markSide, markSide);
    painter.setPen(QPen(markColor, markStroke));
    painter.setBrush(Qt::NoBrush);
    // The ring is inset by half its stroke so the 2-pixel line stays inside its 20-pixel square.
    painter.drawEllipse(mark.adjusted(markStroke / 2, markStroke / 2, -markStroke / 2, -markStroke / 2));
    if (_chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(_accent);
        painter.drawEllipse(QRectF(mark.center() - QPointF(markDot / 2.0, markDot / 2.0),
                                   QSizeF(markDot, markDot)));
    }
}
