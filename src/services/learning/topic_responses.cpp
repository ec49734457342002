/*
 * Turns topic answers into LearningTopic values. A refresh merges a detail answer into the topic
 * already shown, and a creation answer is combined with what the user entered. integerMember
 * treats a member that is not an integer as absent, so the caller's fallback stays.
 */
#include "services/learning/topic_responses.h"

#include "core/json_fields.h"

namespace {

// Only a JSON integer counts: 3.0 or "3" gives no value.
std::optional<qint64> integerMember(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<qint64>();
}

} // namespace

LearningTopic mergeTopicDetail(const LearningTopic& current, const Json& detail)
{
    LearningTopic topic = current;
    topic.id = integerMember(detail, "id").value_or(topic.id);
    topic.name = jsonMemberText(detail, "name").value_or(topic.name);
    topic.description = jsonMemberText(detail, "description").value_or(topic.description);
    topic.difficulty = jsonMemberText(detail, "difficulty").value_or(topic.difficulty);
    topic.icon = jsonMemberText(detail, "icon").value_or(topic.icon);
    // Not carried over from current, so a detail without "is_preset" makes the topic non-preset.
    topic.isPreset = JsonFields::isTrue(detail, "is_preset");
    topic.sortOrder = integerMember(detail, "sort_order").value_or(topic.sortOrder);
    if (const auto words = detail.find("words"); words != detail.end() && words->is_array())
        topic.wordCount = qint64(words->size());
    if (const auto progress = detail.find("progress"); progress != detail.end() && progress->is_object())
        topic.userProgress = TopicProgress::fromJson(*progress);
    return topic;
}

LearningTopic createdTopic(const Json& created, const TopicDraft& draft)
{
    LearningTopic topic;
    topic.id = integerMember(created, "id").value_or(0);
    topic.name = jsonMemberText(created, "name").value_or(draft.name);
    topic.description = jsonMemberText(created, "description").value_or(QString());
    topic.difficulty = jsonMemberText(created, "difficulty").value_or(draft.difficulty);
    topic.icon = jsonMemberText(created, "icon").value_or(draft.icon);
    topic.isPreset = false;
    topic.sortOrder = 0;
    // With words_total 25 the count is 25, with only words_generated 12 it is 12, and with neither
    // it is 0.
    topic.wordCount = integerMember(created, "words_total")
                          .value_or(integerMember(created, "words_generated").value_or(0));
    return topic;
}

std::optional<QString> wordsError(const Json& created)
{
    const auto error = jsonMemberText(created, "words_error");
    // An empty message counts as no error.
    if (!error || error->isEmpty())
        return std::nullopt;
    return error;
}
