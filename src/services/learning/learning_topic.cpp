/*
 * Turns the server's topic JSON into LearningTopic and its optional TopicProgress, and works out
 * which of the five skills a topic still lacks. LearningTopic::fromJson reads progress only when
 * "user_progress" is present. missingSkills asks isSkillDone about each skill in allLearningSkills
 * order, and missingSkillsOf treats absent progress as nothing done.
 */
#include "services/learning/learning_topic.h"

#include "core/json_fields.h"

#include <algorithm>

TopicProgress TopicProgress::fromJson(const Json& json)
{
    using JsonFields::integer;
    TopicProgress progress;
    progress.vocabLearned = integer(json, "vocab_learned", 0);
    progress.vocabTotal = integer(json, "vocab_total", 0);
    progress.writingsCompleted = integer(json, "writings_completed", 0);
    progress.readingsCompleted = integer(json, "readings_completed", 0);
    progress.listeningsCompleted = integer(json, "listenings_completed", 0);
    progress.speakingsCompleted = integer(json, "speakings_completed", 0);
    progress.overallProgress = integer(json, "overall_progress", 0);
    progress.isCompleted = JsonFields::isTrue(json, "is_completed");
    return progress;
}

bool TopicProgress::isSkillDone(LearningSkill skill) const
{
    // Vocabulary needs the smaller of the list length and ten. With 6 words all 6 must be learned,
    // with 40 words 10 are enough, and an empty list never counts as done.
    constexpr qint64 enoughWords = 10;
    switch (skill) {
    case LearningSkill::vocabulary:
        return vocabTotal > 0 && vocabLearned >= std::min(vocabTotal, enoughWords);
    case LearningSkill::writing:
        return writingsCompleted > 0;
    case LearningSkill::reading:
        return readingsCompleted > 0;
    case LearningSkill::listening:
        return listeningsCompleted > 0;
    case LearningSkill::speaking:
        return speakingsCompleted > 0;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

QList<LearningSkill> TopicProgress::missingSkills() const
{
    QList<LearningSkill> missing;
    for (const LearningSkill skill : allLearningSkills) {
        if (!isSkillDone(skill))
            missing.append(skill);
    }
    return missing;
}

QList<LearningSkill> missingSkillsOf(const std::optional<TopicProgress>& progress)
{
    if (progress)
        return progress->missingSkills();
    // No progress means all five skills, in the screens' order.
    return QList<LearningSkill>(std::begin(allLearningSkills), std::end(allLearningSkills));
}

LearningTopic LearningTopic::fromJson(const Json& json)
{
    using JsonFields::string;
    LearningTopic topic;
    topic.id = JsonFields::integer(json, "id", 0);
    topic.name = string(json, "name", {});
    topic.description = string(json, "description", {});
    topic.difficulty = string(json, "difficulty", topic.difficulty);
    topic.icon = string(json, "icon", topic.icon);
    topic.isPreset = JsonFields::boolean(json, "is_preset", false);
    topic.sortOrder = JsonFields::integer(json, "sort_order", 0);
    topic.wordCount = JsonFields::integer(json, "word_count", 0);
    // Without this member userProgress stays empty, so missingSkillsOf reports every skill.
    if (const auto progress = JsonFields::optionalObject(json, "user_progress"))
        topic.userProgress = TopicProgress::fromJson(*progress);
    return topic;
}
