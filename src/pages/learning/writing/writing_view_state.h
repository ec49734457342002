#pragma once

#include "services/learning/writing_exercise.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the writing page shows, as one value: the page works out the next state and the view
// changes only what differs.
struct WritingViewState {
    enum class Body { busy, error, editor, result };
    enum class Busy { settingTask, marking };

    Body body = Body::busy;
    Busy busy = Busy::settingTask;
    qint64 busyCost = 0;
    // The error view's text, or the marking failure shown above the editor.
    QString error;
    bool markingFailed = false;

    // The task.
    std::optional<QString> prompt;
    QStringList guidingQuestions;
    QStringList keyVocabulary;

    // The essay and what it costs.
    bool essayHasContent = false;
    qint64 essayCost = 0;
    bool canSubmit = false;

    // The prices the screen states.
    QString creditName;
    qint64 lightCost = 0;
    qint64 essayShortCost = 0;
    qint64 essayMaxCost = 0;

    std::optional<WritingExercise> result;

    friend bool operator==(const WritingViewState&, const WritingViewState&) = default;
};
