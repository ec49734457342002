/*
 * Paints a rounded panel with a top-left to bottom-right gradient, an optional border and a shadow
 * layer made at construction; a left click released inside it emits tapped. The setters repaint
 * only when a value really changes.
 */
#include "pages/learning/vocab/gradient_panel.h"

#include "theme/quelm_shadow_layer.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

GradientPanel::GradientPanel(const QuelmShadowList& shadows, qreal radius, QWidget* parent)
    : QWidget(parent)
    , _radius(radius)
{
    new QuelmShadowLayer(this, shadows, radius);
}

GradientPanel* GradientPanel::tinted(QRgb colour, qreal radius)
{
    // An empty shadow list and the same colour at both ends give a flat box.
    auto* panel = new GradientPanel({}, radius);
    panel->setFill(QColor::fromRgba(colour), QColor::fromRgba(colour));
    return panel;
}

void GradientPanel::setFill(const QColor& start, const QColor& end)
{
    if (start == _start && end == _end)
        return;
    _start = start;
    _end = end;
    update();
}

void GradientPanel::setBorder(const QColor& color, qreal width)
{
    if (color == _border && width == _borderWidth)
        return;
    _border = color;
    _borderWidth = width;
    update();
}

void GradientPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The path is inset by half the border width so the centred stroke stays inside the widget: a
    // 2 pixel border insets by 1.
    const qreal inset = _borderWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, _start);
    gradient.setColorAt(1, _end);
    QPainterPath path;
    path.addRoundedRect(box, _radius, _radius);
    painter.fillPath(path, gradient);
    if (_borderWidth > 0)
        painter.strokePath(path, QPen(_border, _borderWidth));
}

void GradientPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside after pressing inside emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}
