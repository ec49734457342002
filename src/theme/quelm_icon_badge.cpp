/*
 * Draws an icon, inset by the padding, on a rounded square filled with the icon's colour at the
 * theme's tint opacity. Changing the icon or the colour triggers a repaint.
 */
#include "theme/quelm_icon_badge.h"

#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"

#include <QPainter>

QuelmIconBadge::QuelmIconBadge(const QIcon& icon, const QColor& color, int iconSize, int padding,
                               QWidget* parent)
    : QWidget(parent)
    , _icon(icon)
    , _color(color)
    , _iconSize(iconSize)
    , _padding(padding)
{
    // The size is fixed from the icon size and padding on each side: the defaults of 24 and 12
    // give 48 × 48.
    setFixedSize(iconSize + 2 * padding, iconSize + 2 * padding);
}

void QuelmIconBadge::setIcon(const QIcon& icon)
{
    _icon = icon;
    update();
}

void QuelmIconBadge::setColor(const QColor& color)
{
    _color = color;
    update();
}

void QuelmIconBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(quelmColor(_color.rgba(), QuelmOpacity::tint));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    quelmTintedIcon(_icon, _color)
        .paint(&painter, QRect(_padding, _padding, _iconSize, _iconSize));
}
