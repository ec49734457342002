/*
 * Paints a fixed-size rounded square filled with a brush, with an icon centred on it; tinted
 * builds one whose fill is the given colour at the given opacity.
 */
#include "pages/account/icon_square.h"

#include "theme/quelm_palette.h"

#include <QPainter>

namespace {

constexpr qreal radius = 12;

} // namespace

IconSquare::IconSquare(QIcon icon, QBrush fill, QWidget* parent)
    : QWidget(parent)
    , _icon(std::move(icon))
    , _fill(std::move(fill))
{
    // 42 by 42: a 22-pixel icon plus 10 pixels on each side, so layouts cannot stretch it.
    setFixedSize(side, side);
}

IconSquare* IconSquare::tinted(const QIcon& icon, QRgb color, qreal fillOpacity)
{
    return new IconSquare(icon, QBrush(quelmColor(color, fillOpacity)));
}

void IconSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_fill);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    QRect iconRect(0, 0, iconSize, iconSize);
    // Centred on the widget, which leaves 10 pixels of fill around the icon.
    iconRect.moveCenter(rect().center());
    _icon.paint(&painter, iconRect);
}
