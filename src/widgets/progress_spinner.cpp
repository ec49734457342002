/*
 * Draws an indeterminate spinner: a faint full ring with a 100-degree arc on top. The arc's start
 * follows the inherited animation angle, making one turn every 1200 ms.
 */
#include "widgets/progress_spinner.h"

#include "theme/quelm_palette.h"

#include <QPainter>

namespace {

constexpr int periodMs = 1200;

} // namespace

ProgressSpinner::ProgressSpinner(int diameter, QWidget* parent)
    : SpinningWidget(periodMs, parent)
    , _color(quelmColor(QuelmPalette::primary))
{
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressSpinner::setColor(const QColor& color)
{
    _color = color;
    update();
}

void ProgressSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is a tenth of the width but at least 2 px, so the default 36 px gives 3.6. The
    // circle is inset by the whole stroke on every side, which keeps the pen inside the widget.
    const qreal stroke = std::max(2.0, width() / 10.0);
    const QRectF circle = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    painter.setPen(QPen(quelmColor(_color.rgba(), 0.15), stroke));
    painter.drawEllipse(circle);
    painter.setPen(QPen(_color, stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise; the arc turns clockwise.
    painter.drawArc(circle, static_cast<int>(-angle() * 16), 100 * 16);
}
