#pragma once

#include "services/learning/learning_service.h"

#include <QList>

#include <optional>

// The answers given so far, one per question, in the order in which the questions were first
// answered; a question whose answer is taken back and given again moves to the end.
class QuizAnswers {
public:
    // Stores `answer` for the question; an answered question keeps its place.
    void set(qint64 questionId, const QString& answer);
    void remove(qint64 questionId);
    void clear() { _answers.clear(); }

    std::optional<QString> of(qint64 questionId) const;
    qsizetype size() const { return _answers.size(); }
    // What is sent: one entry per answered question, in order.
    const QList<QuizAnswer>& list() const { return _answers; }

private:
    QList<QuizAnswer> _answers;
};
