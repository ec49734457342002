#pragma once

#include "services/learning/quiz_marking.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// What the questions, the submit button and the results of a comprehension page show, as one
// value.
struct QuizSheetState {
    struct Option {
        QString text;
        QString key; // the answer the option stands for
        friend bool operator==(const Option&, const Option&) = default;
    };
    struct Question {
        qint64 id = 0;
        QString text;
        bool textField = false;
        // Only the options that stand for an answer.
        QList<Option> options;
        friend bool operator==(const Question&, const Question&) = default;
    };

    // Raised with every new exercise: its question cards are built afresh, empty fields included.
    int exerciseSerial = 0;
    QList<Question> questions;
    QMap<qint64, QString> answers;
    bool submitted = false;
    bool canSubmit = false;
    // Present once submitted.
    std::optional<QuizMarking> marking;

    friend bool operator==(const QuizSheetState&, const QuizSheetState&) = default;
};

// How a page's questions and results look.
struct QuizSheetStyle {
    QRgb accent = 0;
    QString sectionTitle;
    QString fieldHint;
    // Each question card starts with its position in a small round badge.
    bool numbered = false;
    bool showsExplanations = false;
};
