#pragma once

#include "services/history/history_item.h"

#include <QList>
#include <QString>

// The local history list's search: with an empty query every entry; otherwise the entries whose
// stored translation JSON, in lower case, contains the query in lower case. It runs over the raw
// text, so key names and every word field match too.
QList<HistoryItem> filterLocalHistory(const QList<HistoryItem>& items, const QString& query);
