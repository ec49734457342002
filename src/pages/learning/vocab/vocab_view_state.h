#pragma once

#include "services/learning/topic_word.h"

#include <QList>
#include <QString>

#include <optional>

// What the word-learning view shows, as one value: the page works out the next state and the
// view changes only what differs.
struct VocabViewState {
    enum class Body { loading, error, empty, flashcard, quiz };
    enum class OptionLook { open, right, chosenWrong, muted };

    struct QuizOption {
        QString word;
        OptionLook look = OptionLook::open;
        friend bool operator==(const QuizOption&, const QuizOption&) = default;
    };

    Body body = Body::loading;
    bool quizMode = false;
    QString error;

    // The top row of both modes.
    qsizetype position = 0;  // from 0
    qsizetype total = 0;
    int moreWordsBatch = 0;  // 0: no more-words button
    bool generatingMore = false;

    // Flashcards.
    TopicWord word;
    bool flipped = false;

    // Quiz; an empty option list means too few words for a quiz.
    QString question;
    QList<QuizOption> options;
    std::optional<bool> answeredRight;
    QString answer;  // the question word, shown after a wrong answer

    friend bool operator==(const VocabViewState&, const VocabViewState&) = default;
};
