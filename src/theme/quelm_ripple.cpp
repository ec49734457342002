/*
 * Draws a press ripple for a surface that paints it itself. An event filter on the surface turns a
 * left press into press() and any release into release(). The grow and fade animations each
 * repaint the surface on every value change, and the surface's own painting calls paint(). paint()
 * reads both animations' current values, so a test can set their times and paint a chosen frame.
 */
#include "theme/quelm_ripple.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

QuelmRipple::QuelmRipple(QWidget* surface, std::function<bool(const QPointF&)> startsAt)
    : QObject(surface)
    , _surface(surface)
    , _startsAt(std::move(startsAt))
{
    // The filter always returns false, so the surface still gets every press and release as usual.
    surface->installEventFilter(this);
}

void QuelmRipple::makeAnimations()
{
    // Both animations are made together, so _fade is never null once _grow exists.
    if (_grow)
        return;
    _grow = new QVariantAnimation(this);
    _grow->setDuration(growMs);
    _grow->setStartValue(0.0);
    _grow->setEndValue(1.0);
    _grow->setEasingCurve(QEasingCurve::OutCubic);
    _fade = new QVariantAnimation(this);
    _fade->setDuration(fadeMs);
    _fade->setStartValue(1.0);
    _fade->setEndValue(0.0);
    _fade->setEasingCurve(QEasingCurve::OutQuad);

    const auto repaint = [this] { _surface->update(); };
    connect(_grow, &QVariantAnimation::valueChanged, this, repaint);
    connect(_fade, &QVariantAnimation::valueChanged, this, repaint);
    // Only a finished fade ends the ripple; the last repaint clears the circle.
    connect(_fade, &QVariantAnimation::finished, this, [this] {
        _active = false;
        _surface->update();
    });
}

QVariantAnimation& QuelmRipple::growAnimation()
{
    makeAnimations();
    return *_grow;
}

QVariantAnimation& QuelmRipple::fadeAnimation()
{
    makeAnimations();
    return *_fade;
}

bool QuelmRipple::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != _surface)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // With no `startsAt`, any left press on an enabled surface starts a ripple.
        const bool starts = _startsAt ? _startsAt(mouse->position()) : _surface->isEnabled();
        if (mouse->button() == Qt::LeftButton && starts)
            press(mouse->position());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Any button's release counts; release() ignores it when no ripple is growing.
        release();
    }
    return false;
}

void QuelmRipple::press(const QPointF& at)
{
    makeAnimations();
    _center = at;
    _active = true;
    _released = false;
    // Stopping the fade keeps a fade from an earlier press from finishing and clearing the new
    // ripple.
    _fade->stop();
    _fade->setCurrentTime(0);
    _grow->stop();
    _grow->start();
}

void QuelmRipple::release()
{
    // A release without a press, or a second release, does nothing.
    if (!_active || _released)
        return;
    _released = true;
    _fade->start();
}

void QuelmRipple::paint(QPainter& painter, const QPainterPath& shape, const QColor& color) const
{
    if (!_active)
        return;
    const QRectF bounds = shape.boundingRect();
    qreal reach = 0;
    // The full radius is the distance to the farthest corner: a press at (10, 10) in a 100 by 40
    // box reaches (100, 40), about 94.9 away, so the grown circle covers the whole box.
    for (const QPointF& corner : {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(),
                                  bounds.bottomRight()})
        reach = std::max(reach, QLineF(_center, corner).length());
    const qreal radius = reach * _grow->currentValue().toReal();
    // Until release the ripple stays at full strength, whatever the fade's time.
    const qreal strength = _released ? _fade->currentValue().toReal() : 1.0;

    QColor fill = color;
    fill.setAlphaF(color.alphaF() * strength);
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(_center, radius, radius);
    painter.restore();
}
