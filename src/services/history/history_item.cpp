/*
 * Converts history entries to and from the variant maps used as database rows and checks each
 * field read back. It also keeps a lower-cased UTF-8 copy of the translation JSON for search.
 * Times are stored as local ISO text with milliseconds.
 */
#include "services/history/history_item.h"

#include "core/lower_case.h"

namespace {

// A null QString binds as SQL NULL; the texts of a row are never NULL.
QString nonNull(const QString& text)
{
    // QStringLiteral("") is empty but not null, so it binds as an empty text.
    return text.isNull() ? QStringLiteral("") : text;
}

QVariant requiredValue(const QVariantMap& row, const char* key)
{
    const QVariant value = row.value(QLatin1String(key));
    // A missing key and a stored NULL both fail, since QVariantMap::value gives a null QVariant
    // for an absent key.
    if (value.isNull())
        throw HistoryRowError(std::string("History entry without ") + key);
    return value;
}

QString requiredText(const QVariantMap& row, const char* key)
{
    const QVariant value = requiredValue(row, key);
    // The type is checked strictly: a number in a text column is rejected rather than converted.
    if (value.metaType() != QMetaType::fromType<QString>())
        throw HistoryRowError(std::string("History entry with ") + key + " that is no text");
    return value.toString();
}

QByteArray requiredUtf8(const QVariantMap& row, const char* key)
{
    const QVariant value = requiredValue(row, key);
    // Bytes are taken as they are, and text is converted to UTF-8.
    if (value.metaType() == QMetaType::fromType<QByteArray>())
        return value.toByteArray();
    return requiredText(row, key).toUtf8();
}

std::optional<qint64> optionalId(const QVariantMap& row)
{
    const QVariant value = row.value(QStringLiteral("id"));
    if (value.isNull())
        return std::nullopt;
    // Only Int and LongLong are accepted, so a double 3.0 or the text "3" throws. A missing or
    // NULL id gives an entry without an id.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    default:
        throw HistoryRowError("History entry with an id that is no integer");
    }
}

} // namespace

HistoryItem::HistoryItem(std::optional<qint64> id, QString imagePath,
                         const QString& translationJson, QDateTime createTime)
    : HistoryItem(id, std::move(imagePath), translationJson.toUtf8(), std::move(createTime))
{
}

HistoryItem::HistoryItem(std::optional<qint64> id, QString imagePath,
                         QByteArray translationJsonUtf8, QDateTime createTime)
    : _id(id)
    , _imagePath(std::move(imagePath))
    , _translationJson(std::move(translationJsonUtf8))
    , _createTime(std::move(createTime))
    , _searchText(lowerCaseUtf8(_translationJson))
{
}

QVariantMap HistoryItem::toMap() const
{
    return {
        {QStringLiteral("id"), _id ? QVariant(*_id) : QVariant(QMetaType::fromType<qint64>())},
        {QStringLiteral("imagePath"), nonNull(_imagePath)},
        {QStringLiteral("translationJson"), nonNull(translationJson())},
        {QStringLiteral("createTime"), createTimeText(_createTime)},
    };
}

HistoryItem HistoryItem::fromMap(const QVariantMap& row)
{
    // The time is read and checked before the other fields, and the error carries the unreadable
    // text.
    const QString timeText = requiredText(row, "createTime");
    QDateTime createTime = parseCreateTime(timeText);
    if (!createTime.isValid())
        throw HistoryRowError("History entry with an unreadable time: " + timeText.toStdString());
    return HistoryItem(optionalId(row), requiredText(row, "imagePath"),
                       requiredUtf8(row, "translationJson"), std::move(createTime));
}

QString createTimeText(const QDateTime& time)
{
    // Written in local time without an offset, and parseCreateTime reads such text back as local
    // time.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
}

QDateTime parseCreateTime(const QString& text)
{
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    // An invalid result is returned unchanged so that callers can reject it.
    return parsed.isValid() ? parsed.toLocalTime() : parsed;
}
