/*
 * Turns a HistoryImage into a decoded QImage without blocking the user-interface thread. A local
 * file is decoded directly on a two-thread pool. A remote one is first fetched through an
 * application-wide network manager, and its bytes are then decoded on the same pool. Both paths
 * share decode, which asks the reader to shrink while reading and then fits or crops the result to
 * the bound. Every failure along the way ends as a null image.
 */
#include "pages/history/history_image.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

constexpr int fetchTimeoutMs = 30'000;

// Decoding is slow for large files; two threads keep a fast scroll from queueing work for
// rows long gone while the rest of the app keeps its own pool.
QThreadPool& decodePool()
{
    // Created on first use and never deleted, so the pool outlives every decode still queued on
    // it.
    static QThreadPool* pool = [] {
        auto* created = new QThreadPool;
        created->setMaxThreadCount(2);
        return created;
    }();
    return *pool;
}

QImage decode(QImageReader& reader, QSize bound, ImageFit fit)
{
    const QSize full = reader.size();
    if (full.isValid()) {
        // For example, a 4000x3000 file with a 200x200 bound becomes 266x200 for cover (integer
        // division of 200*4000/3000) and 200x150 for inside.
        const QSize scaled = full.scaled(bound, fit == ImageFit::cover
                                                    ? Qt::KeepAspectRatioByExpanding
                                                    : Qt::KeepAspectRatio);
        // Only shrinking is requested; a file already smaller than the bound is read at its own
        // size.
        if (scaled.width() < full.width())
            reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // A reader that ignores setScaledSize still returns the full image, so the inside bound is
    // enforced again here.
    if (fit == ImageFit::inside && (image.width() > bound.width() || image.height() > bound.height()))
        return image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (fit == ImageFit::cover) {
        // Cover keeps a centred crop: a 266x200 image against 200x200 is cut from x=33. An image
        // smaller than the bound keeps its own size and is neither cut nor enlarged.
        const QSize cut = bound.boundedTo(image.size());
        return image.copy(QRect(QPoint((image.width() - cut.width()) / 2,
                                       (image.height() - cut.height()) / 2),
                                cut));
    }
    return image;
}

QImage decodeFile(const QString& path, QSize bound, ImageFit fit)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return decode(reader, bound, fit);
}

QImage decodeBytes(const QByteArray& bytes, QSize bound, ImageFit fit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return decode(reader, bound, fit);
}

// Lives as long as the application, so no reply is torn down while a page still waits on it.
QNetworkAccessManager& imageNetwork()
{
    static QNetworkAccessManager* network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

// Images on the server need no session: their names are unguessable.
QCoro::Task<QByteArray> fetch(QUrl url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(fetchTimeoutMs);
    // The custom deleter hands the reply to deleteLater on every return path instead of deleting
    // it inside its own signal.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        imageNetwork().get(request), [](QNetworkReply* done) { done->deleteLater(); });
    co_await qCoro(reply.get()).waitForFinished();
    // Any network error, including the transfer timeout, yields empty bytes, which
    // loadHistoryImage treats as failure.
    if (reply->error() != QNetworkReply::NoError)
        co_return QByteArray();
    co_return reply->readAll();
}

} // namespace

QCoro::Task<QImage> loadHistoryImage(HistoryImage image, QSize bound, ImageFit fit)
{
    if (!image.isRemote()) {
        QImage decoded =
            co_await QtConcurrent::run(&decodePool(), decodeFile, image.filePath, bound, fit);
        co_return decoded;
    }
    const QByteArray bytes = co_await fetch(image.url);
    // An empty body counts as failure and is never handed to the decoder.
    if (bytes.isEmpty())
        co_return QImage();
    QImage decoded = co_await QtConcurrent::run(&decodePool(), decodeBytes, bytes, bound, fit);
    co_return decoded;
}
