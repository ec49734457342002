/*
 * Filters the local history by case-insensitive substring search over each entry's precomputed
 * lower-case UTF-8 text.
 */
#include "services/history/history_filter.h"

#include "core/lower_case.h"

#include <algorithm>
#include <functional>

QList<HistoryItem> filterLocalHistory(const QList<HistoryItem>& items, const QString& query)
{
    if (query.isEmpty())
        return items;
    // The query and the stored text are lowered the same way as UTF-8 bytes, so "Apple" finds
    // "apple". The searcher is built once and reused for every entry.
    const QByteArray needle = lowerCaseUtf8(query.toUtf8());
    const std::boyer_moore_horspool_searcher searcher(needle.cbegin(), needle.cend());
    QList<HistoryItem> shown;
    for (const HistoryItem& item : items) {
        const QByteArray& text = item.searchText();
        if (std::search(text.cbegin(), text.cend(), searcher) != text.cend())
            shown.append(item);
    }
    return shown;
}
