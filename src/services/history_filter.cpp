/*
 * Keeps the local entries whose translation JSON contains the query in any letter case; an empty
 * query returns every entry unchanged.
 */
#include "services/history_filter.h"

QList<HistoryItem> filterLocalHistory(const QList<HistoryItem>& items, const QString& query)
{
    if (query.isEmpty())
        return items;
    const QString needle = query.toLower();
    QList<HistoryItem> shown;
    for (const HistoryItem& item : items) {
        if (item.translationJson().toLower().contains(needle))
            shown.append(item);
    }
    return shown;
}
