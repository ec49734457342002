/*
 * Hands out history thumbnails keyed by image and device pixel ratio. thumbnail() answers from the
 * ready cache or the failed set; otherwise it starts one _load per key and records the key in
 * _loading, so repeated asks during decoding start no second load. _load decodes at the side times
 * dpr, files the result as ready or failed, and emits thumbnailChanged so rows ask again.
 */
#include "pages/history/thumbnail_cache.h"

#include "core/async.h"

#include <QPointer>

#include <cmath>

namespace {

// A few screens of rows; each thumbnail is small.
constexpr int keptThumbnails = 200;

QString keyFor(const HistoryImage& image, qreal dpr)
{
    // The ratio is part of the key, so the same image shown at ratio 1 and at ratio 2 is decoded
    // and kept twice.
    return image.key() + u'@' + QString::number(dpr);
}

} // namespace

ThumbnailCache::ThumbnailCache(int side, QObject* parent)
    : QObject(parent)
    , _side(side)
    , _ready(keptThumbnails)
{
}

ThumbnailCache::Thumbnail ThumbnailCache::thumbnail(const HistoryImage& image, qreal dpr)
{
    const QString key = keyFor(image, dpr);
    if (const QPixmap* pixmap = _ready.object(key))
        return {Status::ready, *pixmap};
    if (_failed.contains(key))
        return {Status::failed, {}};
    if (!_loading.contains(key)) {
        _loading.insert(key);
        fireAndForget(_load(image, key, dpr), QStringLiteral("History thumbnail: "));
    }
    return {Status::loading, {}};
}

QCoro::Task<> ThumbnailCache::_load(HistoryImage image, QString key, qreal dpr)
{
    // The guard shows whether the cache was destroyed while decoding; in that case none of its
    // members are touched.
    QPointer self = this;
    // Rounded up so the pixmap covers the logical side: side 48 at dpr 1.3 gives 62.4, which
    // becomes 63.
    const int pixels = int(std::ceil(_side * dpr));
    const QImage decoded =
        co_await loadHistoryImage(std::move(image), QSize(pixels, pixels), ImageFit::cover);
    if (!self)
        co_return;
    _loading.remove(key);
    if (decoded.isNull()) {
        // A failed key stays failed and is never loaded again by this cache.
        _failed.insert(key);
    } else {
        auto* pixmap = new QPixmap(QPixmap::fromImage(decoded));
        pixmap->setDevicePixelRatio(dpr);
        // QCache owns the pixmap and may drop the oldest entries beyond keptThumbnails; a dropped
        // key is loaded again when next asked for.
        _ready.insert(key, pixmap);
    }
    emit thumbnailChanged();
}
