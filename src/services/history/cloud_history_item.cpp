/*
 * Validates a cloud history record and keeps only its image path, result object and creation time
 * in local time.
 */
#include "services/history/cloud_history_item.h"

#include "core/json_fields.h"
#include "services/history/history_item.h"

CloudHistoryItem::CloudHistoryItem(std::optional<QString> image, Json result, QDateTime createdAt)
    : _image(std::move(image))
    , _result(std::move(result))
    , _createdAt(std::move(createdAt))
{
}

CloudHistoryItem CloudHistoryItem::fromJson(const Json& json)
{
    // These calls only validate: each throws on a wrong type, and their results are discarded.
    JsonFields::object(json, "A history record");
    JsonFields::integer(json, "id", 0);
    JsonFields::string(json, "model_name");
    JsonFields::string(json, "status");

    const std::optional<QString> createdAtText = JsonFields::string(json, "created_at");
    if (!createdAtText)
        throw JsonFieldError("\"created_at\" is required");
    // parseCreateTime converts to local time. An unreadable time is rejected here, whereas a
    // ledger entry falls back to the epoch.
    QDateTime createdAt = parseCreateTime(*createdAtText);
    if (!createdAt.isValid())
        throw JsonFieldError("\"created_at\" must be an ISO 8601 date and time");
    return CloudHistoryItem(JsonFields::string(json, "image"),
                            JsonFields::objectMember(json, "result_json"),
                            std::move(createdAt));
}
