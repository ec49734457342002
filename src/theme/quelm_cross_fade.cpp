/*
 * Overlays a surface with a snapshot of its old look and fades that snapshot from opaque to clear,
 * so a content change underneath appears as a cross-fade. fadeFrom() grabs the picture and starts
 * the animation. Each animation step repaints the overlay at the current opacity, a resize of the
 * surface jumps straight to the end, and finish() hides the overlay and drops the picture.
 */
#include "theme/quelm_cross_fade.h"

#include <QEvent>
#include <QPainter>

QuelmCrossFade::QuelmCrossFade(QWidget* surface, int durationMs)
    : QWidget(surface)
{
    // Clicks reach the new content while the old picture is still fading.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    surface->installEventFilter(this);
    _fade.setDuration(durationMs);
    _fade.setStartValue(1.0);
    _fade.setEndValue(0.0);
    _fade.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&_fade, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&_fade, &QVariantAnimation::finished, this, &QuelmCrossFade::finish);
}

void QuelmCrossFade::fadeFrom()
{
    QWidget* surface = parentWidget();
    // Nothing is captured for a hidden or zero-sized surface, so no blank picture is ever faded.
    if (!surface->isVisible() || surface->size().isEmpty())
        return;
    // Only what the surface paints itself: its rounded corners stay see-through.
    const qreal ratio = surface->devicePixelRatioF();
    // The pixmap is sized in device pixels so the snapshot stays sharp: a 200 × 100 surface at
    // ratio 2 gives 400 × 200.
    _before = QPixmap(surface->size() * ratio);
    _before.setDevicePixelRatio(ratio);
    _before.fill(Qt::transparent);
    surface->render(&_before, {}, {}, QWidget::DrawChildren);
    setGeometry(surface->rect());
    raise();
    show();
    _fade.stop();
    _fade.start();
}

void QuelmCrossFade::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(_fade.currentValue().toReal());
    painter.drawPixmap(rect(), _before);
}

bool QuelmCrossFade::eventFilter(QObject* watched, QEvent* event)
{
    // A picture of the old size would be stretched over the new one; cut the fade short.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isFading())
        _fade.setCurrentTime(_fade.duration());
    return false;
}

void QuelmCrossFade::finish()
{
    hide();
    _before = QPixmap();
}
