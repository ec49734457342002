#pragma once

#include <QCoro/QCoroTask>

#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

// Where a history entry's image is: a file on this machine or an address on the server.
struct HistoryImage {
    QString filePath;
    QUrl url;

    static HistoryImage file(const QString& path) { return {path, {}}; }
    static HistoryImage remote(const QUrl& address) { return {{}, address}; }

    bool isRemote() const { return !url.isEmpty(); }
    // Unique per source, for caches.
    QString key() const { return isRemote() ? url.toString() : filePath; }
};

// How a decoded image meets its bound: fitted inside it, or covering it and cut to it.
enum class ImageFit { inside, cover };

// Loads the image and decodes it off the user-interface thread at no more than `bound` device
// pixels (a decoder that can scale while reading does so, so a huge file never lands in memory
// whole). A null image when it is missing, unreadable, not an image or cannot be fetched.
QCoro::Task<QImage> loadHistoryImage(HistoryImage image, QSize bound, ImageFit fit);
