/*
 * Reads quiz questions and per-answer verdicts from the server's JSON, and maps an option's text
 * to the key the client submits.
 */
#include "services/learning/quiz_question.h"

#include "core/json_fields.h"

#include <QRegularExpression>

QuizQuestion QuizQuestion::fromJson(const Json& json)
{
    QuizQuestion quiz;
    quiz.id = JsonFields::integer(json, "id", 0);
    quiz.questionType = JsonFields::string(json, "question_type", quiz.questionType);
    quiz.question = JsonFields::string(json, "question", {});
    for (const Json& option : JsonFields::list(json, "options"))
        quiz.options.append(jsonTextForm(option));
    return quiz;
}

QuizResult QuizResult::fromJson(const Json& json)
{
    using JsonFields::string;
    QuizResult result;
    result.question = string(json, "question", {});
    result.userAnswer = string(json, "user_answer", {});
    result.correctAnswer = string(json, "correct_answer", {});
    result.isCorrect = JsonFields::boolean(json, "is_correct", false);
    // Left empty when the server gives no explanation.
    result.explanation = JsonFields::string(json, "explanation");
    return result;
}

std::optional<QString> quizOptionAnswerKey(const QString& option)
{
    // Static, so the pattern is compiled once and reused by every call.
    static const QRegularExpression letterKey(QStringLiteral("^([A-Da-d])(?:[.)\\s]|$)"));
    // Trimming first lets "  b) Paris" match and yield "B". "Delta" fails the pattern because "e"
    // follows the letter, so it is sent as "Delta".
    const QString trimmed = option.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto match = letterKey.match(trimmed);
    if (match.hasMatch())
        return match.captured(1).toUpper();
    return trimmed;
}
