/*
 * Builds a TopicWord from a JSON object: each field comes from its snake_case member, with an
 * empty text or 0 when that member is missing. copyWith returns a copy of a word in which only the
 * learned flag differs.
 */
#include "services/learning/topic_word.h"

#include "core/json_fields.h"

TopicWord TopicWord::fromJson(const Json& json)
{
    using JsonFields::string;
    TopicWord word;
    word.id = JsonFields::integer(json, "id", 0);
    word.word = string(json, "word", {});
    word.translation = string(json, "translation", {});
    word.phonetic = string(json, "phonetic", {});
    word.pos = string(json, "pos", {});
    word.example = string(json, "example", {});
    word.exampleCn = string(json, "example_cn", {});
    word.sortOrder = JsonFields::integer(json, "sort_order", 0);
    word.learned = JsonFields::isTrue(json, "learned");
    return word;
}

// Every other field, id and sortOrder included, is copied unchanged, so the copy compares equal to
// the original only when the flag is unchanged.
TopicWord TopicWord::copyWith(bool learnedNow) const
{
    TopicWord copy = *this;
    copy.learned = learnedNow;
    return copy;
}
