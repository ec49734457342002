/*
 * Paints the busy indicator: a highlight-coloured disc with the hourglass icon rotated about its
 * centre by angle(). The base class is given periodMs.
 */
#include "pages/translate/spinning_hourglass.h"

#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"

#include <QPainter>

namespace {

constexpr int iconSide = 30;

} // namespace

SpinningHourglass::SpinningHourglass(QWidget* parent)
    : SpinningWidget(periodMs, parent)
{
    setFixedSize(diameter, diameter);
}

void SpinningHourglass::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(quelmColor(QuelmPalette::highlight));
    painter.drawEllipse(QRectF(rect()));
    // Moving the origin to the centre makes the rotation turn the icon in place, and the icon rect
    // is then centred on that origin.
    painter.translate(QRectF(rect()).center());
    painter.rotate(angle());
    quelmIcon(QuelmIconName::hourglass, quelmColor(QuelmPalette::primary))
        .paint(&painter, QRect(-iconSide / 2, -iconSide / 2, iconSide, iconSide));
}
