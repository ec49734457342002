/*
 * Holds answers keyed by question id and searches them linearly. set updates an existing entry in
 * place or appends a new one, remove drops it, and of returns the stored text or nullopt.
 */
#include "pages/learning/practice/quiz_answers.h"

#include <algorithm>

void QuizAnswers::set(qint64 questionId, const QString& answer)
{
    // Example: set(7,"b"), set(3,"a"), set(7,"c") gives [7:c, 3:a]; remove(7) then set(7,"d")
    // gives [3:a, 7:d].
    const auto found = std::find_if(_answers.begin(), _answers.end(),
                                    [questionId](const QuizAnswer& a) { return a.quizId == questionId; });
    if (found == _answers.end())
        _answers.append({questionId, answer});
    else
        found->userAnswer = answer;
}

void QuizAnswers::remove(qint64 questionId)
{
    _answers.removeIf([questionId](const QuizAnswer& a) { return a.quizId == questionId; });
}

std::optional<QString> QuizAnswers::of(qint64 questionId) const
{
    for (const QuizAnswer& answer : _answers) {
        if (answer.quizId == questionId)
            return answer.userAnswer;
    }
    return std::nullopt;
}
