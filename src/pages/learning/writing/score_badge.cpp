/*
 * Paints a fixed-size circle filled with a translucent tint of the badge colour. The score sits in
 * large type on the upper three fifths and the scale in smaller type below, both in the full
 * colour.
 */
#include "pages/learning/writing/score_badge.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QPainter>

namespace {

constexpr int scoreSize = 24;
constexpr int scaleSize = 12;

} // namespace

ScoreBadge::ScoreBadge(const QString& score, const QString& scale, const QColor& color,
                       QWidget* parent)
    : QWidget(parent)
    , _score(score)
    , _scale(scale)
    , _color(color)
{
    setFixedSize(diameter, diameter);
}

void ScoreBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = _color;
    fill.setAlphaF(QuelmOpacity::tint);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(rect());
    painter.setPen(_color);
    // With the 76-pixel diameter, upper spans y 0 to 45 (228/5 by integer division) and lower
    // spans 45 to 75, so the score rests on the line the scale hangs from.
    const QRect upper(0, 0, width(), height() * 3 / 5);
    const QRect lower(0, height() * 3 / 5, width(), height() * 2 / 5);
    painter.setFont(quelmFont(scoreSize, QFont::ExtraBold));
    painter.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, _score);
    painter.setFont(quelmFont(scaleSize, QFont::Bold));
    painter.drawText(lower, Qt::AlignHCenter | Qt::AlignTop, _scale);
}
