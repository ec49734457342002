#pragma once

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <optional>

// A writing task as the server sets it: the prompt, the questions that guide the essay, the
// words to use and the exercise the essay is submitted to. Read leniently: a member of an
// unexpected shape is left out rather than failing the task.
struct WritingTask {
    std::optional<QString> prompt;
    std::optional<QStringList> guidingQuestions;
    std::optional<QStringList> keyVocabulary;
    std::optional<qint64> exerciseId;

    static WritingTask fromJson(const Json& json);
};

// A loosely typed integer: an integer as it is, another number truncated, anything else read
// as decimal text; nothing when it is absent or does not read as an integer.
std::optional<qint64> looseInteger(const Json* value);
