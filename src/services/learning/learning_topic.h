#pragma once

#include "core/json.h"

#include <QList>
#include <QString>

#include <optional>

// The five skills a topic is learned in, in the order the screens list them.
enum class LearningSkill { vocabulary, writing, reading, listening, speaking };

inline constexpr LearningSkill allLearningSkills[] = {
    LearningSkill::vocabulary, LearningSkill::writing, LearningSkill::reading,
    LearningSkill::listening, LearningSkill::speaking};

// The user's progress in one topic. Missing or null members read as 0 / false; a member of
// another JSON type throws JsonFieldError.
struct TopicProgress {
    qint64 vocabLearned = 0;
    qint64 vocabTotal = 0;
    qint64 writingsCompleted = 0;
    qint64 readingsCompleted = 0;
    qint64 listeningsCompleted = 0;
    qint64 speakingsCompleted = 0;
    qint64 overallProgress = 0;
    // Only the JSON value true counts.
    bool isCompleted = false;

    static TopicProgress fromJson(const Json& json);

    // Ten learned words are enough vocabulary however long the list is; every other skill
    // needs one finished exercise.
    bool isSkillDone(LearningSkill skill) const;
    QList<LearningSkill> missingSkills() const;
};

// Every skill when there is no progress at all.
QList<LearningSkill> missingSkillsOf(const std::optional<TopicProgress>& progress);

// One topic of the user's, or a preset one.
struct LearningTopic {
    qint64 id = 0;
    QString name;
    QString description;
    QString difficulty = QStringLiteral("B1");
    QString icon = QStringLiteral("📚");
    bool isPreset = false;
    qint64 sortOrder = 0;
    qint64 wordCount = 0;
    std::optional<TopicProgress> userProgress;

    static LearningTopic fromJson(const Json& json);
};
