#pragma once

#include <QDateTime>
#include <QString>

// `time` in local time as "2025-03-07 16:05": four-digit year, two-digit month, day, hour and
// minute, no seconds.
QString localMinuteText(const QDateTime& time);
// An ISO 8601 date and time from the server in the same form; empty stays empty and text
// that does not parse is given back unchanged.
QString isoToLocalMinuteText(const QString& isoText);
