/*
 * Keeps the transform of a zoomable image. zoomBy scales around an anchor, panBy moves,
 * doubleTapTarget gives a toggle target, and interpolate blends two transforms for animation.
 * zoomBy keeps the scale within minScale..maxScale; panBy applies no limit.
 */
#include "pages/history/image_zoom.h"

#include <algorithm>
#include <cmath>

qreal ImageZoom::scaleOf(const QTransform& transform)
{
    // The longer basis vector gives the scale, so rotation does not lower it: scale 2 turned 90°
    // has m11=0 and m12=2, giving 2.
    return std::max(std::hypot(transform.m11(), transform.m12()),
                    std::hypot(transform.m21(), transform.m22()));
}

void ImageZoom::zoomBy(qreal factor, const QPointF& anchor)
{
    const qreal current = scale();
    if (factor <= 0 || current <= 0)
        return;
    const qreal target = std::clamp(current * factor, minScale, maxScale);
    // When clamping applies, applied is smaller than factor, and the anchor still stays fixed on
    // screen.
    const qreal applied = target / current;
    // Scaling about the anchor: move it to the origin, scale, move it back.
    _transform *= QTransform::fromTranslate(-anchor.x(), -anchor.y())
                  * QTransform::fromScale(applied, applied)
                  * QTransform::fromTranslate(anchor.x(), anchor.y());
}

void ImageZoom::panBy(const QPointF& delta)
{
    // The translation follows the current transform, so the delta is in view pixels, not image
    // pixels.
    _transform *= QTransform::fromTranslate(delta.x(), delta.y());
}

std::optional<QTransform> ImageZoom::doubleTapTarget(std::optional<QPointF> press) const
{
    if (!press)
        return std::nullopt;
    // At or beyond zoomedInScale, a double tap returns to the identity transform.
    if (scale() >= zoomedInScale)
        return QTransform();
    // The offset keeps the pressed point fixed: at scale 2, a press at (100,50) gives offset
    // (-100,-50), so that point maps to 200-100=100 and 100-50=50.
    const qreal shift = -(doubleTapScale - 1.0);
    return QTransform(doubleTapScale, 0, 0, doubleTapScale, press->x() * shift,
                      press->y() * shift);
}

QTransform ImageZoom::interpolate(const QTransform& from, const QTransform& to, qreal progress)
{
    // Each entry is blended linearly: progress 0 gives from and 1 gives to.
    const auto mix = [progress](qreal a, qreal b) { return a + (b - a) * progress; };
    return QTransform(mix(from.m11(), to.m11()), mix(from.m12(), to.m12()),
                      mix(from.m13(), to.m13()), mix(from.m21(), to.m21()),
                      mix(from.m22(), to.m22()), mix(from.m23(), to.m23()),
                      mix(from.m31(), to.m31()), mix(from.m32(), to.m32()),
                      mix(from.m33(), to.m33()));
}
