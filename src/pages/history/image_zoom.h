#pragma once

#include <QPointF>
#include <QTransform>

#include <optional>

// The pan and zoom of the image viewer: a transform of the viewer's coordinates, scale kept
// between minScale and maxScale.
class ImageZoom {
public:
    static constexpr qreal minScale = 0.5;
    static constexpr qreal maxScale = 6.0;
    static constexpr qreal doubleTapScale = 4.0;
    // At this scale or more a double tap zooms back out.
    static constexpr qreal zoomedInScale = 2.0;

    const QTransform& transform() const { return _transform; }
    void setTransform(const QTransform& transform) { _transform = transform; }
    // The largest scale factor on either axis.
    qreal scale() const { return scaleOf(_transform); }
    static qreal scaleOf(const QTransform& transform);

    // Scales by `factor` about `anchor` (viewer coordinates), which stays where it is; the
    // resulting scale is held within the limits.
    void zoomBy(qreal factor, const QPointF& anchor);
    void panBy(const QPointF& delta);

    // Where a double tap pressed at `press` leads: back to the identity when zoomed in to
    // zoomedInScale or more, else doubleTapScale about the pressed point. Without a press,
    // nowhere.
    std::optional<QTransform> doubleTapTarget(std::optional<QPointF> press) const;

    // The transform `progress` (0 to 1) of the way from `from` to `to`, element by element.
    static QTransform interpolate(const QTransform& from, const QTransform& to, qreal progress);

private:
    QTransform _transform;
};
