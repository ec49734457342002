/*
 * Holds either a local list or a cloud list, with _cloud choosing which one rowCount and titleAt
 * read. showLocal and showCloud reset the model and empty the other list. extendLocal appends rows
 * only when the new local list begins with the rows already shown. The model exposes only a title
 * per row; items and images are read by row through the accessors, which use at(), so the row must
 * be in range.
 */
#include "pages/history/history_list_model.h"

#include <algorithm>

void HistoryListModel::showLocal(QList<HistoryItem> items)
{
    beginResetModel();
    _cloud = false;
    _local = std::move(items);
    _remote.clear();
    endResetModel();
}

void HistoryListModel::extendLocal(QList<HistoryItem> items)
{
    // Shown ids [5,4,3] against new ids [5,4,3,2,1] continue, inserting rows 3 to 4. New ids
    // [6,5,4,3] differ at the first row and reset. A new list shorter than the shown one also
    // resets.
    const bool continues =
        !_cloud && items.size() >= _local.size()
        && std::equal(_local.cbegin(), _local.cend(), items.cbegin(),
                      [](const HistoryItem& shown, const HistoryItem& item) {
                          return shown.id() == item.id();
                      });
    if (!continues) {
        showLocal(std::move(items));
        return;
    }
    // An identical list emits no signals.
    if (items.size() == _local.size())
        return;
    beginInsertRows({}, int(_local.size()), int(items.size()) - 1);
    _local = std::move(items);
    endInsertRows();
}

void HistoryListModel::showCloud(QList<CloudHistoryItem> items, const QString& serverOrigin)
{
    beginResetModel();
    _cloud = true;
    _remote = std::move(items);
    _local.clear();
    _serverOrigin = serverOrigin;
    endResetModel();
}

QString HistoryListModel::titleAt(int row) const
{
    const QDateTime& time = _cloud ? _remote.at(row).createdAt() : _local.at(row).createTime();
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::optional<QUrl> HistoryListModel::cloudImageUrl(int row) const
{
    const std::optional<QString>& path = _remote.at(row).image();
    if (!path || path->isEmpty())
        return std::nullopt;
    // The path is joined to the origin as plain text, with no separator added between them.
    return QUrl(_serverOrigin + *path);
}

std::optional<HistoryImage> HistoryListModel::imageAt(int row) const
{
    if (_cloud) {
        const std::optional<QUrl> url = cloudImageUrl(row);
        return url ? std::optional(HistoryImage::remote(*url)) : std::nullopt;
    }
    const QString& path = _local.at(row).imagePath();
    return path.isEmpty() ? std::nullopt : std::optional(HistoryImage::file(path));
}

int HistoryListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(_cloud ? _remote.size() : _local.size());
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const
{
    // Rows beyond the list now in use return nothing, so an index left over from before a switch
    // cannot reach at().
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return titleAt(index.row());
    return {};
}
