#include "theme/quelm_shadows.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_shadow_cache.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

const QuelmShadowList& QuelmShadows::card()
{
    static const QuelmShadowList shadows{
        {quelmColorAtOpacity(QuelmPalette::deepBrown, 0.05), {0, 8}, 18},
        {quelmColorAtOpacity(QuelmPalette::deepBrown, 0.03), {0, 2}, 6},
    };
    return shadows;
}

const QuelmShadowList& QuelmShadows::subtle()
{
    static const QuelmShadowList shadows{
        {quelmColorAtOpacity(QuelmPalette::deepBrown, 0.04), {0, 4}, 10},
    };
    return shadows;
}

const QuelmShadowList& QuelmShadows::floating()
{
    static const QuelmShadowList shadows{
        {quelmColorAtOpacity(QuelmPalette::deepBrown, 0.1), {0, 12}, 28},
    };
    return shadows;
}

void paintQuelmShadows(QPainter& painter, const QRectF& box, qreal radius,
                       const QuelmShadowList& shadows)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    for (const QuelmShadow& shadow : shadows) {
        const QPixmap pixmap =
            cachedQuelmShadow(box.size().toSize(), radius, shadow.blurRadius, shadow.color, dpr);
        const qreal reach = quelmShadowBlurReach(shadow.blurRadius);
        painter.drawPixmap(box.topLeft() + shadow.offset - QPointF(reach, reach), pixmap);
    }
}

QMargins quelmShadowExtent(const QuelmShadowList& shadows)
{
    QMargins extent;
    for (const QuelmShadow& shadow : shadows) {
        const int reach = quelmShadowBlurReach(shadow.blurRadius);
        const int dx = static_cast<int>(std::ceil(std::abs(shadow.offset.x())));
        const int dy = static_cast<int>(std::ceil(std::abs(shadow.offset.y())));
        const bool right = shadow.offset.x() >= 0;
        const bool down = shadow.offset.y() >= 0;
        extent.setLeft(std::max(extent.left(), reach + (right ? -dx : dx)));
        extent.setRight(std::max(extent.right(), reach + (right ? dx : -dx)));
        extent.setTop(std::max(extent.top(), reach + (down ? -dy : dy)));
        extent.setBottom(std::max(extent.bottom(), reach + (down ? dy : -dy)));
    }
    return extent;
}
