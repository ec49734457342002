#include "theme/quelm_shadow_cache.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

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
    const qreal lowerCountIdeal = (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower
                                   - 3 * passes)
        / (-4.0 * lower - 4);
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
    const int width = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i <= radius && i < count; ++i)
        sum += scratch[static_cast<size_t>(i)];
    for (int i = 0; i < count; ++i) {
        data[i * stride] = static_cast<uchar>((sum + width / 2) / width);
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

QPixmap renderShadow(QSize boxSize, qreal radius, qreal blurRadius, QRgb color, qreal dpr)
{
    const int reach = quelmShadowBlurReach(blurRadius);
    const QSize logicalSize = boxSize + QSize(2 * reach, 2 * reach);
    const QSize deviceSize = (QSizeF(logicalSize) * dpr).toSize();

    QImage mask(deviceSize, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.scale(dpr, dpr);
        painter.drawRoundedRect(QRectF(QPointF(reach, reach), QSizeF(boxSize)), radius, radius);
    }
    gaussianBlur(mask, quelmShadowSigma(blurRadius) * dpr);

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

} // namespace

qreal quelmShadowSigma(qreal blurRadius)
{
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

int quelmShadowBlurReach(qreal blurRadius)
{
    return static_cast<int>(std::ceil(3 * quelmShadowSigma(blurRadius)));
}

QPixmap cachedQuelmShadow(QSize boxSize, qreal radius, qreal blurRadius, QRgb color, qreal dpr)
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
        pixmap = renderShadow(boxSize, radius, blurRadius, color, dpr);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}
