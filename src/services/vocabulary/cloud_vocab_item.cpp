/*
 * Parses one vocabulary entry from JSON into an immutable CloudVocabItem, using the JsonFields
 * readers plus two local helpers that turn a missing required value into JsonFieldError.
 */
#include "services/vocabulary/cloud_vocab_item.h"

#include "core/json_fields.h"

#include <QDateTime>

namespace {

// Unwraps a parsed optional and throws JsonFieldError naming `key` when it is empty.
template <typename T> T required(std::optional<T> value, const char* key)
{
    if (!value)
        throw JsonFieldError(std::string("\"") + key + "\" is required");
    return *std::move(value);
}

// A missing or null member gives nullopt so that `required` can report it; any other value is read
// by JsonFields::integer with 0 as its default.
std::optional<qint64> optionalInteger(const Json& json, const char* key)
{
    if (!json.contains(key) || json[key].is_null())
        return std::nullopt;
    return JsonFields::integer(json, key, 0);
}

} // namespace

CloudVocabItem::CloudVocabItem(qint64 id, QString word, std::optional<QString> translation,
                               std::optional<QString> phonetic, std::optional<QString> example,
                               qint64 reviewStage)
    : _id(id)
    , _word(std::move(word))
    , _translation(std::move(translation))
    , _phonetic(std::move(phonetic))
    , _example(std::move(example))
    , _reviewStage(reviewStage)
{
}

CloudVocabItem CloudVocabItem::fromJson(const Json& json)
{
    JsonFields::object(json, "A vocabulary entry");
    // The date is checked, with milliseconds allowed, and then dropped; an absent date passes.
    if (const auto next = JsonFields::string(json, "next_review_date");
        next && !QDateTime::fromString(*next, Qt::ISODateWithMs).isValid())
        throw JsonFieldError("\"next_review_date\" must be an ISO 8601 date and time");
    // Function arguments are evaluated in no fixed order, so when several fields are bad, which
    // JsonFieldError is thrown is not fixed; the object check above always runs first.
    return CloudVocabItem(required(optionalInteger(json, "id"), "id"),
                          required(JsonFields::string(json, "word"), "word"),
                          JsonFields::string(json, "translation"),
                          JsonFields::string(json, "phonetic"), JsonFields::string(json, "example"),
                          JsonFields::integer(json, "review_stage", 0));
}
