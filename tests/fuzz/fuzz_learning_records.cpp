/*
 * Fuzzes the learning-record readers. The first input byte picks a reader, and the remaining bytes
 * are parsed leniently as JSON; they are handed over only when they form an object. Each reader
 * must either read or throw JsonFieldError. Some readers get extra checks: a topic's missing
 * skills must be exactly the skills not done, a quiz option's answer key must never be present but
 * empty, and a created topic must be neither preset nor carry progress.
 */
#include "core/json_fields.h"
#include "services/learning/dictionary_entry.h"
#include "services/learning/learning_topic.h"
#include "services/learning/practice_material.h"
#include "services/learning/speaking_session.h"
#include "services/learning/topic_responses.h"
#include "services/learning/topic_word.h"
#include "services/learning/writing_exercise.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Reads `object` as the record the selector names. A record either reads or fails with
// JsonFieldError; anything else escaping, or a crash, is a fault.
void readRecord(std::uint8_t selector, const Json& object)
{
    // The modulo folds all 256 byte values onto nine cases; for example selectors 0, 9 and 18 all
    // read a topic, and 8 or 17 reach the default branch.
    switch (selector % 9) {
    case 0: {
        const LearningTopic topic = LearningTopic::fromJson(object);
        const QList<LearningSkill> missing = missingSkillsOf(topic.userProgress);
        for (const LearningSkill skill : allLearningSkills) {
            // A topic without any progress counts every skill as not done, so each skill must then
            // appear in the missing list.
            const bool done = topic.userProgress && topic.userProgress->isSkillDone(skill);
            if (done == missing.contains(skill))
                std::abort();
        }
        break;
    }
    case 1:
        TopicWord::fromJson(object);
        break;
    case 2:
        ListeningExerciseModel::fromJson(object);
        break;
    case 3: {
        // Only options whose answer key is present are checked; an absent key is allowed, an empty
        // one is not.
        for (const QuizQuestion& quiz : ReadingArticle::fromJson(object).quizzes) {
            for (const QString& option : quiz.options) {
                const auto key = quizOptionAnswerKey(option);
                if (key && key->isEmpty())
                    std::abort();
            }
        }
        break;
    }
    case 4:
        SpeakingSession::fromJson(object);
        break;
    case 5:
        WritingExercise::fromJson(object);
        break;
    case 6:
        DictionaryEntry::fromJson(object);
        break;
    case 7:
        // Merges the object into a default-constructed topic, so the detail merge runs with
        // nothing to merge into.
        mergeTopicDetail(LearningTopic{}, object);
        break;
    default: {
        // The draft is fixed, so everything that varies comes from the fuzzed object.
        const LearningTopic created = createdTopic(object, TopicDraft{"name", "", "B1", "📚"});
        if (created.isPreset || created.userProgress)
            std::abort();
        wordsError(object);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no selector byte, and the size - 1 below would wrap around.
    if (size == 0)
        return 0;
    const Json value =
        parseJsonLenient(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    if (!value.is_object())
        return 0;
    try {
        readRecord(data[0], value);
    } catch (const JsonFieldError&) {
    }
    return 0;
}
