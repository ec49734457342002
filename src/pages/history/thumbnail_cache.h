#pragma once

#include "pages/history/history_image.h"

#include <QCache>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPixmap>
#include <QSet>

// The square thumbnails of the history list, decoded off the user-interface thread when a row
// first asks for one, and kept for the rows seen last.
class ThumbnailCache : public QObject {
    Q_OBJECT

public:
    enum class Status { loading, ready, failed };
    struct Thumbnail {
        Status status;
        QPixmap pixmap;
    };

    // `side`: the thumbnail's side in logical pixels.
    explicit ThumbnailCache(int side, QObject* parent = nullptr);

    // The thumbnail of `image` for a screen of `dpr`; starts loading it when it is not known.
    Thumbnail thumbnail(const HistoryImage& image, qreal dpr);

signals:
    // A thumbnail finished loading (or failed): rows showing it should repaint.
    void thumbnailChanged();

private:
    QCoro::Task<> _load(HistoryImage image, QString key, qreal dpr);

    int _side;
    QCache<QString, QPixmap> _ready;
    QSet<QString> _failed;
    QSet<QString> _loading;
};
