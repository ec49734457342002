#include "core/json_fields.h"
#include "services/history/cloud_history_item.h"
#include "services/history/history_item.h"

#include <QByteArray>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A stored row as the database driver hands it over: texts, numbers, nulls or bytes.
QVariantMap rowFrom(const Json& json)
{
    QVariantMap row;
    if (!json.is_object())
        return row;
    for (const auto& [key, value] : json.items()) {
        const QString name = QString::fromStdString(key);
        if (value.is_string())
            row.insert(name, QString::fromStdString(value.get<std::string>()));
        else if (value.is_number_integer())
            row.insert(name, qlonglong(value.get<std::int64_t>()));
        else if (value.is_array())
            row.insert(name, QByteArray::fromStdString(value.dump()));
        else if (value.is_null())
            row.insert(name, QVariant());
        else
            row.insert(name, QString::fromStdString(value.dump()));
    }
    return row;
}

// A local row either is refused or reads back from its own map unchanged.
void checkLocalRow(const Json& json)
{
    try {
        const HistoryItem item = HistoryItem::fromMap(rowFrom(json));
        const HistoryItem again = HistoryItem::fromMap(item.toMap());
        if (again.id() != item.id() || again.imagePath() != item.imagePath()
            || again.translationJsonUtf8() != item.translationJsonUtf8()
            || again.createTime() != item.createTime() || again.searchText() != item.searchText())
            std::abort();
    } catch (const HistoryRowError&) {
    }
}

void checkCloudEntry(const Json& json)
{
    try {
        const CloudHistoryItem item = CloudHistoryItem::fromJson(json);
        if (!item.createdAt().isValid() || !item.result().is_object())
            std::abort();
    } catch (const JsonFieldError&) {
    }
}

} // namespace

// Rows of the local history file and entries of the cloud history, from any bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Json json = parseJsonLenient(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    checkLocalRow(json);
    checkCloudEntry(json);
    return 0;
}
