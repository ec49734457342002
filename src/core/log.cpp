/*
 * Writes plain debug lines and, when the quelm.timing category is enabled at debug level, timing
 * marks stamped in steady-clock microseconds.
 */
#include "core/log.h"

#include <QDebug>
#include <QLoggingCategory>
#include <chrono>

namespace {

// Only info and above are enabled by default, so timing marks appear only when logging rules turn
// debug on for this category.
Q_LOGGING_CATEGORY(timingCategory, "quelm.timing", QtInfoMsg)

} // namespace

void debugLog(const QString& line)
{
    qDebug().noquote() << line;
}

bool timingLogEnabled()
{
    return timingCategory().isDebugEnabled();
}

void timingLog(const char* mark)
{
    if (!timingLogEnabled())
        return;
    // steady_clock's epoch is unspecified, so only the differences between marks are meaningful.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    qCDebug(timingCategory).noquote()
        << mark << std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}
