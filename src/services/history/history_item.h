#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

// A history row that cannot be read back.
class HistoryRowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One past translation kept in the local history. Immutable once built.
class HistoryItem {
public:
    HistoryItem(std::optional<qint64> id, QString imagePath, const QString& translationJson,
                QDateTime createTime);

    // "id", "imagePath", "translationJson", "createTime"; the id is null for a new entry.
    QVariantMap toMap() const;
    // Throws HistoryRowError when one of the texts is missing or null or the time is no ISO
    // 8601 date and time. "translationJson" may also come as its UTF-8 bytes.
    static HistoryItem fromMap(const QVariantMap& row);

    // Absent until the entry is stored.
    std::optional<qint64> id() const { return _id; }
    // The captured image that was translated; "" for a clipboard translation.
    const QString& imagePath() const { return _imagePath; }
    // The result's stored JSON form, kept as an opaque text.
    QString translationJson() const { return QString::fromUtf8(_translationJson); }
    const QByteArray& translationJsonUtf8() const { return _translationJson; }
    const QDateTime& createTime() const { return _createTime; }
    // translationJson in lower case (UTF-8), made once with the entry so that searching the
    // whole history stays fast.
    const QByteArray& searchText() const { return _searchText; }

private:
    HistoryItem(std::optional<qint64> id, QString imagePath, QByteArray translationJsonUtf8,
                QDateTime createTime);

    std::optional<qint64> _id;
    QString _imagePath;
    // Kept as UTF-8: what the database holds and what the JSON parser reads.
    QByteArray _translationJson;
    QDateTime _createTime;
    QByteArray _searchText;
};

// Local time as YYYY-MM-DDTHH:MM:SS.mmm, three more digits only for a non-zero microsecond
// part (which a QDateTime never has), so the text order of stored times is their time order.
QString createTimeText(const QDateTime& time);
// Any ISO 8601 date and time; a time with a zone designator is turned into local time. An
// invalid QDateTime when the text does not parse.
QDateTime parseCreateTime(const QString& text);
