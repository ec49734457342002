/*
 * Holds the three shadow sets and paints them. Each shadow comes from a cached pre-blurred pixmap,
 * either drawn whole or nine-sliced over the box. Slice edges are snapped to device pixels so
 * neighbouring slices meet without a seam. quelmShadowExtent() gives the margins a shadow layer
 * must add around its box.
 */
#include "theme/quelm_shadows.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_shadow_cache.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

const QuelmShadowList& QuelmShadows::card()
{
    // A wide, faint shadow set lower, plus a tighter one close under the box.
    static const QuelmShadowList shadows{
        {quelmColorAtOpacity(QuelmPalette::primaryDark, 0.05), {0, 8}, 18},
        {quelmColorAtOpacity(QuelmPalette::primaryDark, 0.03), {0, 2}, 6},
    };
    return shadows;
}

const QuelmShadowList& QuelmShadows::subtle()
{
    static const QuelmShadowList shadows{
        {quelmColorAtOpacity(QuelmPalette::primaryDark, 0.04), {0, 4}, 10},
    };
    return shadows;
}

const QuelmShadowList& QuelmShadows::floating()
{
    static const QuelmShadowList shadows{
        {quelmColorAtOpacity(QuelmPalette::primaryDark, 0.1), {0, 12}, 28},
    };
    return shadows;
}

namespace {

// Where a logical x or y lands on whole device pixels under `painter`'s transform: at
// fractional scales two slices whose shared edge falls between pixels round apart and leave a
// seam.
struct DevicePixelSnap {
    // Snapping only applies to transforms that at most translate and scale with positive factors;
    // others keep logical coordinates as they are.
    explicit DevicePixelSnap(const QTransform& transform)
        : _transform(transform)
        , _snaps(transform.type() <= QTransform::TxScale && transform.m11() > 0
                 && transform.m22() > 0)
    {
    }
    qreal x(qreal logical) const
    {
        // At scale 1.5 and no offset, 10.3 maps to 15.45, rounds to device pixel 15 and comes back
        // as 10.0.
        return _snaps ? (std::round(logical * _transform.m11() + _transform.dx()) - _transform.dx())
                            / _transform.m11()
                      : logical;
    }
    qreal y(qreal logical) const
    {
        return _snaps ? (std::round(logical * _transform.m22() + _transform.dy()) - _transform.dy())
                            / _transform.m22()
                      : logical;
    }

private:
    QTransform _transform;
    bool _snaps;
};

// Draws `pixmap` over `target`: the parts inside `slices` (logical pixels) keep their size and
// the middle stretches.
void drawNineSlices(QPainter& painter, const QRectF& target, const QPixmap& pixmap,
                    const QMargins& slices)
{
    const qreal dpr = pixmap.devicePixelRatio();
    // The source cuts are in the pixmap's device pixels, so the logical slice widths are scaled by
    // its ratio and rounded.
    const std::array<qreal, 4> sourceX{0, std::round(slices.left() * dpr),
                                       pixmap.width() - std::round(slices.right() * dpr),
                                       qreal(pixmap.width())};
    const std::array<qreal, 4> sourceY{0, std::round(slices.top() * dpr),
                                       pixmap.height() - std::round(slices.bottom() * dpr),
                                       qreal(pixmap.height())};
    const DevicePixelSnap snap(painter.deviceTransform());
    const std::array<qreal, 4> targetX{
        snap.x(target.left()), snap.x(target.left() + slices.left()),
        snap.x(target.right() - slices.right()), snap.x(target.right())};
    const std::array<qreal, 4> targetY{
        snap.y(target.top()), snap.y(target.top() + slices.top()),
        snap.y(target.bottom() - slices.bottom()), snap.y(target.bottom())};
    // There are nine draws: corners keep their size, the edge slices stretch one way and the
    // centre both ways.
    for (std::size_t column = 0; column < 3; ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            painter.drawPixmap(QRectF(QPointF(targetX[column], targetY[row]),
                                      QPointF(targetX[column + 1], targetY[row + 1])),
                               pixmap,
                               QRectF(QPointF(sourceX[column], sourceY[row]),
                                      QPointF(sourceX[column + 1], sourceY[row + 1])));
        }
    }
}

} // namespace

void paintQuelmShadows(QPainter& painter, const QRectF& box, qreal radius,
                       const QuelmShadowList& shadows)
{
    // The template is rendered at the device's pixel ratio; with no device it is taken as 1.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The box is rounded to whole pixels, the size the shadow cache works with.
    const QSize boxSize = box.size().toSize();
    // The slices are drawn plain: smoothing blends each slice with its neighbours in the
    // template, and costs several times as much.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QuelmShadow& shadow : shadows) {
        const auto [pixmap, slices] =
            cachedQuelmShadow(boxSize, radius, shadow.blurRadius, shadow.color, dpr);
        const int reach = quelmShadowBlurReach(shadow.blurRadius);
        // Each pixmap is larger than the box by the blur's reach on every side and shifted by the
        // shadow's offset.
        const QPointF topLeft = box.topLeft() + shadow.offset - QPointF(reach, reach);
        // Null slices mean the pixmap already has the grown box's exact size.
        if (slices.isNull())
            painter.drawPixmap(topLeft, pixmap);
        else
            drawNineSlices(painter, QRectF(topLeft, QSizeF(boxSize + QSize(2 * reach, 2 * reach))),
                           pixmap, slices);
    }
    painter.restore();
}

// The extent starts at zero and only grows, so no side is ever negative, and an empty list gives
// no margins.
QMargins quelmShadowExtent(const QuelmShadowList& shadows)
{
    QMargins extent;
    for (const QuelmShadow& shadow : shadows) {
        const int reach = quelmShadowBlurReach(shadow.blurRadius);
        const int dx = static_cast<int>(std::ceil(std::abs(shadow.offset.x())));
        const int dy = static_cast<int>(std::ceil(std::abs(shadow.offset.y())));
        const bool right = shadow.offset.x() >= 0;
        const bool down = shadow.offset.y() >= 0;
        // An offset adds to the reach on the side it points to and takes from the opposite side.
        // For card(), the 18-pixel blur reaches 33 pixels; with offset (0, 8) that gives 33 left
        // and right, 25 at the top and 41 at the bottom. The smaller shadow gives less on every
        // side, so these stay.
        extent.setLeft(std::max(extent.left(), reach + (right ? -dx : dx)));
        extent.setRight(std::max(extent.right(), reach + (right ? dx : -dx)));
        extent.setTop(std::max(extent.top(), reach + (down ? -dy : dy)));
        extent.setBottom(std::max(extent.bottom(), reach + (down ? dy : -dy)));
    }
    return extent;
}
