#pragma once

#include "pages/history/history_image.h"
#include "services/history/cloud_history_item.h"
#include "services/history/history_item.h"

#include <QAbstractListModel>
#include <QList>

#include <optional>

// The entries the history page lists: either local entries or cloud entries, never both.
// Rows are painted by HistoryCardDelegate; no widget is made per row.
class HistoryListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void showLocal(QList<HistoryItem> items);
    // Shows `items` after the local entries shown so far were its first ones: rows the list
    // already has stay where they are and only the rest is added (else it starts afresh).
    void extendLocal(QList<HistoryItem> items);
    // `serverOrigin` turns the entries' image paths into addresses.
    void showCloud(QList<CloudHistoryItem> items, const QString& serverOrigin);

    bool isCloud() const { return _cloud; }
    const HistoryItem& localAt(int row) const { return _local.at(row); }
    const CloudHistoryItem& cloudAt(int row) const { return _remote.at(row); }

    // The entry's time as YYYY-MM-DD HH:MM:SS in local time.
    QString titleAt(int row) const;
    // The entry's image, when it names one.
    std::optional<HistoryImage> imageAt(int row) const;
    // The cloud entry's image address, when it has an image path.
    std::optional<QUrl> cloudImageUrl(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool _cloud = false;
    QList<HistoryItem> _local;
    QList<CloudHistoryItem> _remote;
    QString _serverOrigin;
};
