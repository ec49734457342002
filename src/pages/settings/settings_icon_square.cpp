/*
 * Paints a fixed 42 by 42 square (22 for the icon plus 10 padding on each side), with rounded
 * corners in the fill colour and the icon inset by the padding. setLook replaces both and
 * repaints, and mouse events pass through to the widget beneath.
 */
#include "pages/settings/settings_icon_square.h"

#include <QPainter>

namespace {

constexpr int iconSize = 22;
constexpr int padding = 10;
constexpr qreal radius = 12;

} // namespace

SettingsIconSquare::SettingsIconSquare(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(iconSize + 2 * padding, iconSize + 2 * padding);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SettingsIconSquare::setLook(const QIcon& icon, const QColor& fill)
{
    _icon = icon;
    _fill = fill;
    update();
}

void SettingsIconSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_fill);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    _icon.paint(&painter, rect().adjusted(padding, padding, -padding, -padding));
}
