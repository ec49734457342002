#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One entry of the cloud history. Immutable once built.
class CloudHistoryItem {
public:
    CloudHistoryItem(std::optional<QString> image, Json result, QDateTime createdAt);

    // "image" (optional text), "result_json" (object, {} when missing) and "created_at"
    // (required ISO 8601 date and time). "id" must be an integer and "model_name" and "status"
    // texts when present, though none of them is kept. Throws JsonFieldError otherwise.
    static CloudHistoryItem fromJson(const Json& json);

    // A path on the server, relative to its origin.
    const std::optional<QString>& image() const { return _image; }
    // The "data" object of the translation result, holding "words".
    const Json& result() const { return _result; }
    // In local time.
    const QDateTime& createdAt() const { return _createdAt; }

private:
    std::optional<QString> _image;
    Json _result;
    QDateTime _createdAt;
};
