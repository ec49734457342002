#include "theme/quelm_shadow_cache.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Box widths whose three passes approximate a Gaussian of `sigma`.
std::array<int, 3> boxWidthsFor(qreal sigma)
{
    constexpr int passes = 3;
    const qreal ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal lowerCountIdeal =
        (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) /
        (-4.0 * lower - 4);
    const int lowerCount = static_cast<int>(std::lround(lowerCountIdeal));
    std::array<int, 3> widths{};
    for (int i = 0; i < passes; ++i)
        widths[i] = i < lowerCount ? lower : upper;
    return widths;
}

// One running-sum box blur over `count` bytes spaced `stride` apart; outside is transparent.
void boxBlurLine(uchar* data, int count, qsizetype stride, int radius, std::vector<int>& scratch)
{
    scratch.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i)
        scratch[static_cast<size_t>(i)] = data[i * stride];
    // The mean as a multiplication in 16.16 fixed point: a division per pixel would cost more
    // than all the rest of the blur.
    const int width = 2 * radius + 1;
    const int reciprocal = ((1 << 16) + width / 2) / width;
    int sum = 0;
    for (int i = 0; i <= radius && i < count; ++i)
        sum += scratch[static_cast<size_t>(i)];
    for (int i = 0; i < count; ++i) {
        data[i * stride] = static_cast<uchar>(std::min(255, (sum * reciprocal + (1 << 15)) >> 16));
        const int entering = i + radius + 1;
        const int leaving = i - radius;
        if (entering < count)
            sum += scratch[static_cast<size_t>(entering)];
        if (leaving >= 0)
            sum -= scratch[static_cast<size_t>(leaving)];
    }
}

void gaussianBlur(QImage& mask, qreal sigma)
{
    std::vector<int> scratch;
    for (const int width : boxWidthsFor(sigma)) {
        const int radius = (width - 1) / 2;
        for (int y = 0; y < mask.height(); ++y)
            boxBlurLine(mask.scanLine(y), mask.width(), 1, radius, scratch);
        for (int x = 0; x < mask.width(); ++x)
            boxBlurLine(mask.bits() + x, mask.height(), mask.bytesPerLine(), radius, scratch);
    }
}

QPixmap cachedRender(QSize boxSize, qreal radius, qreal blurRadius, QRgb color, qreal dpr)
{
    const QString key = QStringLiteral("quelm-shadow:%1x%2:%3:%4:%5:%6")
                            .arg(boxSize.width())
                            .arg(boxSize.height())
                            .arg(radius)
                            .arg(blurRadius)
                            .arg(color, 8, 16)
                            .arg(dpr);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = renderQuelmShadow(boxSize, radius, blurRadius, color, dpr);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

QPixmap renderQuelmShadow(QSize boxSize, qreal radius, qreal blurRadius, QRgb color, qreal dpr)
{
    const int reach = quelmShadowBlurReach(blurRadius);
    const QSizeF logicalSize = boxSize + QSize(2 * reach, 2 * reach);
    const QSize deviceSize = (logicalSize * dpr).toSize();
    const qreal sigma = quelmShadowSigma(blurRadius) * dpr;

    // A wide blur leaves nothing finer than a few of its sigmas, so it is worked out on a
    // coarser grid and scaled up smoothly: the same picture at a fraction of the cost.
    const int step = std::clamp(static_cast<int>(sigma / 3), 1, 8);
    const QSize coarseSize((deviceSize.width() + step - 1) / step,
                           (deviceSize.height() + step - 1) / step);
    QImage mask(coarseSize, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.scale(coarseSize.width() / logicalSize.width(),
                      coarseSize.height() / logicalSize.height());
        painter.drawRoundedRect(QRectF(QPointF(reach, reach), QSizeF(boxSize)), radius, radius);
    }
    gaussianBlur(mask, sigma / step);
    if (step > 1)
        mask = mask.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage shadow(deviceSize, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(QColor::fromRgba(color));
    {
        QPainter painter(&shadow);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    QPixmap pixmap = QPixmap::fromImage(shadow);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

qreal quelmShadowSigma(qreal blurRadius)
{
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

int quelmShadowBlurReach(qreal blurRadius)
{
    return static_cast<int>(std::ceil(3 * quelmShadowSigma(blurRadius)));
}

QuelmShadowPixmap cachedQuelmShadow(QSize boxSize, qreal radius, qreal blurRadius, QRgb color,
                                    qreal dpr)
{
    // Beyond a corner's radius plus the blur's reach, every row and column across an edge
    // blurs alike; the template box has one such row and column between its corners.
    const int reach = quelmShadowBlurReach(blurRadius);
    const int corner = static_cast<int>(std::ceil(radius)) + reach;
    // A box too narrow or too short for that keeps its own size along that side.
    const int templateSide = 2 * corner + 1;
    const bool sliceAcross = boxSize.width() >= templateSide;
    const bool sliceDown = boxSize.height() >= templateSide;
    if (!sliceAcross && !sliceDown)
        return {cachedRender(boxSize, radius, blurRadius, color, dpr), QMargins()};
    const int slice = corner + reach;
    const QSize templateBox(sliceAcross ? templateSide : boxSize.width(),
                            sliceDown ? templateSide : boxSize.height());
    const int across = sliceAcross ? slice : 0;
    const int down = sliceDown ? slice : 0;
    return {cachedRender(templateBox, radius, blurRadius, color, dpr),
            QMargins(across, down, across, down)};
}
