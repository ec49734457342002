/*
 * Names every server path, either as a constant or as a function that puts a numeric id into the
 * path. Each path is used exactly as written. Trailing slashes vary from path to path, and a path
 * with a slash and one without are different addresses. The functions format the id in decimal
 * through QString::arg.
 */
#pragma once

#include <QString>

// Every call the client makes, as paths relative to the configured API base URL.
// Services build requests only from these names.
namespace ServerApi {

// Session and accounts.
inline constexpr const char* authRefresh = "/auth/refresh";
inline constexpr const char* emailLogin = "/auth/email/login";
inline constexpr const char* emailRegister = "/auth/email/register";
inline constexpr const char* passwordResetCode = "/auth/email/password/reset-code";
inline constexpr const char* passwordReset = "/auth/email/password/reset";
inline constexpr const char* userProfile = "/user/profile";
inline constexpr const char* creditInfo = "/auth/credit/info";
inline constexpr const char* creditLedger = "/auth/credit/ledger";

// Server-side configuration.
inline constexpr const char* systemConfig = "/system/config";

// Translation, history and the vocabulary book.
inline constexpr const char* translateText = "/translate/text";
// Unlike translateText, this path ends in a slash right after the segment.
inline constexpr const char* translateImage = "/translate/";
inline constexpr const char* history = "/history/";
inline constexpr const char* vocabularyAdd = "/vocabulary/add";
inline constexpr const char* vocabularyList = "/vocabulary/list";
inline constexpr const char* vocabularyRemove = "/vocabulary/remove";

// Learning topics and words.
inline constexpr const char* learningTopics = "/learning/topics/";
// For example, learningTopic(7) gives "/learning/topics/7/". A negative id would appear with its
// minus sign, as in "/learning/topics/-7/".
inline QString learningTopic(qint64 topicId)
{
    return QStringLiteral("/learning/topics/%1/").arg(topicId);
}
inline QString learningTopicWords(qint64 topicId)
{
    return QStringLiteral("/learning/topics/%1/words/").arg(topicId);
}
// Unlike learningTopic and learningTopicWords, this path has no trailing slash.
inline QString learningGenerateWords(qint64 topicId)
{
    return QStringLiteral("/learning/topics/%1/generate-words").arg(topicId);
}
inline QString learningMarkWordLearned(qint64 wordId)
{
    return QStringLiteral("/learning/words/%1/mark-learned").arg(wordId);
}

// Skill practice and the dictionary.
inline constexpr const char* listeningGenerate = "/learning/listening/generate";
inline constexpr const char* readingGenerate = "/learning/reading/generate";
inline constexpr const char* speakingStart = "/learning/speaking/start";
inline constexpr const char* writingGeneratePrompt = "/learning/writing/generate-prompt";
inline constexpr const char* dictionary = "/learning/dictionary";
// The listening and reading submit paths differ only in their middle segment. Each puts its own id
// before "quiz-submit".
inline QString listeningQuizSubmit(qint64 exerciseId)
{
    return QStringLiteral("/learning/listening/%1/quiz-submit").arg(exerciseId);
}
inline QString readingQuizSubmit(qint64 articleId)
{
    return QStringLiteral("/learning/reading/%1/quiz-submit").arg(articleId);
}
inline QString speakingTurn(qint64 sessionId)
{
    return QStringLiteral("/learning/speaking/%1/turn").arg(sessionId);
}
inline QString speakingSwitchMode(qint64 sessionId)
{
    return QStringLiteral("/learning/speaking/%1/switch-mode").arg(sessionId);
}
inline QString speakingFinish(qint64 sessionId)
{
    return QStringLiteral("/learning/speaking/%1/finish").arg(sessionId);
}
inline QString writingSubmit(qint64 exerciseId)
{
    return QStringLiteral("/learning/writing/%1/submit").arg(exerciseId);
}

// Billing, privacy and support.
inline constexpr const char* paypalOrders = "/billing/paypal/orders";
// The export and deletion-request paths have no id segment.
inline constexpr const char* privacyExport = "/privacy/export";
inline constexpr const char* privacyDeletionRequests = "/privacy/deletion-requests";
inline constexpr const char* supportTickets = "/support/tickets";

} // namespace ServerApi
