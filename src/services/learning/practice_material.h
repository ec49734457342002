#pragma once

#include "services/learning/quiz_question.h"

// A generated listening exercise: the passage to be spoken and its questions.
struct ListeningExerciseModel {
    qint64 id = 0;
    QString title;
    QString content;
    qint64 durationSeconds = 0;
    QList<QuizQuestion> quizzes;

    static ListeningExerciseModel fromJson(const Json& json);
};

// A generated reading article and its questions.
struct ReadingArticle {
    qint64 id = 0;
    QString title;
    QString content;
    QString difficulty = QStringLiteral("B1");
    qint64 wordCount = 0;
    QList<QuizQuestion> quizzes;

    static ReadingArticle fromJson(const Json& json);
};
