/*
 * Reads a writing task leniently from server JSON. member treats a non-object input and a null
 * member as absent, textList turns an array into texts, and looseInteger accepts the exercise id
 * either as a number or as decimal text. Each field stays empty when its member is missing or has
 * the wrong shape.
 */
#include "services/learning/writing_task.h"

#include "core/json_numbers.h"

namespace {

const Json* member(const Json& object, const char* key)
{
    // Given an array or a scalar, every lookup yields nothing, so fromJson returns an empty task.
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// A list of texts: a map gives its "word", else its "text", else its own text form.
std::optional<QStringList> textList(const Json& object, const char* key)
{
    const Json* list = member(object, key);
    if (!list || !list->is_array())
        return std::nullopt;
    QStringList texts;
    for (const Json& item : *list) {
        if (!item.is_object()) {
            texts.append(jsonTextForm(item));
            continue;
        }
        texts.append(jsonMemberText(item, "word")
                         .value_or(jsonMemberText(item, "text").value_or(jsonTextForm(item))));
    }
    return texts;
}

} // namespace

std::optional<qint64> looseInteger(const Json* value)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (value->is_number())
        return jsonTruncatedInteger(*value);
    bool ok = false;
    // Text such as "42" gives 42; "4x" or an empty text fails and gives nothing.
    const qint64 parsed = jsonTextForm(*value).toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(parsed) : std::nullopt;
}

WritingTask WritingTask::fromJson(const Json& json)
{
    WritingTask task;
    if (const Json* prompt = member(json, "prompt"))
        task.prompt = jsonTextForm(*prompt);
    task.guidingQuestions = textList(json, "guiding_questions");
    task.keyVocabulary = textList(json, "key_vocabulary");
    const Json* id = member(json, "id");
    // "id" takes precedence; only when it is missing or null is "exercise_id" tried.
    task.exerciseId = looseInteger(id ? id : member(json, "exercise_id"));
    return task;
}
