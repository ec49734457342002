#pragma once

#include <QString>

// One line to the debug log. Lines carry fixed prefixes and never a secret.
void debugLog(const QString& line);

// Timing marks for the benchmarks under bench/, off unless the "quelm.timing" logging category
// is on (QT_LOGGING_RULES="quelm.timing.debug=true"): "<mark> <microseconds>" on a monotonic
// clock.
bool timingLogEnabled();
void timingLog(const char* mark);
