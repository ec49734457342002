/*
 * A fixed-size round icon button that paints a hover tint, a ripple and a one-colour icon. It
 * keeps its accessible name in step with its tooltip and is made keyboard-operable through
 * quelmMakeKeyboardButton, with half its side as the radius.
 */
#include "theme/quelm_icon_button.h"

#include "theme/quelm_icons.h"
#include "theme/quelm_key_activation.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_ripple.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

QuelmIconButton::QuelmIconButton(const QIcon& icon, const QString& toolTip, QWidget* parent)
    : QAbstractButton(parent)
    , _ripple(new QuelmRipple(this))
    , _color(quelmColor(QuelmPalette::heading))
{
    setIcon(icon);
    setIconSize(QSize(24, 24));
    setToolTip(toolTip);
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    quelmMakeKeyboardButton(this, side / 2.0);
}

bool QuelmIconButton::event(QEvent* event)
{
    // The icon says nothing to a screen reader: the tooltip is the button's name.
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QAbstractButton::event(event);
}

void QuelmIconButton::setColor(const QColor& color)
{
    _color = color;
    update();
}

void QuelmIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    const QColor overlay = quelmColor(_color.rgba(), 0.1);
    // The hover tint (6 %) and the ripple overlay (10 %) both use the icon's colour and are
    // confined to the circle; a disabled button shows no hover tint.
    if (isEnabled() && underMouse())
        painter.fillPath(circle, quelmColor(_color.rgba(), 0.06));
    _ripple->paint(painter, circle, overlay);
    // The icon is centred: with a 40-pixel side and a 24-pixel icon, it starts 8 pixels in on each
    // axis.
    const QRect iconRect(QPoint((width() - iconSize().width()) / 2,
                                (height() - iconSize().height()) / 2),
                         iconSize());
    quelmTintedIcon(icon(), _color)
        .paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}


