#pragma once

#include "core/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One comprehension question of a listening exercise or a reading article. The server keeps
// the right answer; it judges what is submitted.
struct QuizQuestion {
    qint64 id = 0;
    QString questionType = QStringLiteral("multiple_choice");
    QString question;
    // Each option in its text form, whatever JSON type it came as.
    QStringList options;

    static QuizQuestion fromJson(const Json& json);
    friend bool operator==(const QuizQuestion&, const QuizQuestion&) = default;
};

// The server's verdict on one submitted answer.
struct QuizResult {
    QString question;
    QString userAnswer;
    QString correctAnswer;
    bool isCorrect = false;
    std::optional<QString> explanation;

    static QuizResult fromJson(const Json& json);
    friend bool operator==(const QuizResult&, const QuizResult&) = default;
};

// What the client sends for an option: its letter when it starts with "A"–"D" (either case)
// followed by ".", ")", white space or nothing, else the trimmed text; nothing for a blank one.
std::optional<QString> quizOptionAnswerKey(const QString& option);
