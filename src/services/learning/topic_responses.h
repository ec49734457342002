#pragma once

#include "core/json.h"
#include "services/learning/learning_topic.h"

#include <optional>

// The topic the hub shows after a refresh: every member the detail answer carries replaces
// the current one, the rest stay. Only "is_preset": true keeps a topic preset; the word count
// is the length of "words" when that is a list. Throws JsonFieldError when "progress" holds
// values of the wrong types.
LearningTopic mergeTopicDetail(const LearningTopic& current, const Json& detail);

// What the creation page enters and chooses, for the members the answer leaves out.
struct TopicDraft {
    QString name;
    QString description;
    QString difficulty;
    QString icon;
};

// The topic a creation answer names: its own members where present, the draft's otherwise;
// never preset, no progress, the word count from "words_total" or else "words_generated".
LearningTopic createdTopic(const Json& created, const TopicDraft& draft);

// Why the new topic has no words, when the server could not make them.
std::optional<QString> wordsError(const Json& created);
