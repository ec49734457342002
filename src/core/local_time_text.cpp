/*
 * Formats times as local "yyyy-MM-dd HH:mm" text, parsing the server's ISO strings first and
 * giving back text that does not parse unchanged.
 */
#include "core/local_time_text.h"

QString localMinuteText(const QDateTime& time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString isoToLocalMinuteText(const QString& isoText)
{
    if (isoText.isEmpty())
        return QString();
    const QDateTime time = QDateTime::fromString(isoText, Qt::ISODateWithMs);
    return time.isValid() ? localMinuteText(time) : isoText;
}
