#pragma once

#include "core/json.h"

#include <QString>

// One word of a topic's word list.
struct TopicWord {
    qint64 id = 0;
    QString word;
    QString translation;
    QString phonetic;
    QString pos;
    QString example;
    QString exampleCn;
    qint64 sortOrder = 0;
    // Only the JSON value true counts: "true" or 1 leave a word unlearned.
    bool learned = false;

    static TopicWord fromJson(const Json& json);

    TopicWord copyWith(bool learnedNow) const;

    friend bool operator==(const TopicWord&, const TopicWord&) = default;
};
