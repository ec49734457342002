/*
 * Implements the learning calls over ApiClient. Each method builds a request body, starts the
 * client call and passes the task to a helper chosen by the answer it expects: checked for none,
 * dataObject for a raw object, record for one parsed type, records for a list under a named
 * member. Every helper sends transport failures through exchange and reads the envelope through
 * LearningResponse, using the call's LearningCallTexts for its wording. Calls that generate
 * content pass _aiOptions for longer timeouts.
 */
#include "services/learning/learning_service.h"

#include "core/json_fields.h"
#include "services/learning/learning_call_texts.h"
#include "services/learning/learning_response.h"
#include "services/learning/record_list.h"
#include "services/net/api_client.h"
#include "services/net/server_api.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

using namespace std::chrono_literals;

namespace {

// Amounts requested from the server, sent as they are in the request bodies below.
constexpr int topicWordCount = 25;
constexpr int listeningSeconds = 120;
constexpr int readingWords = 500;
constexpr int speakingTurns = 6;
constexpr int essayMinWords = 300;
constexpr int essayMaxWords = 500;

// The exchange itself; a failed one becomes the user's failure.
QCoro::Task<ApiResponse> exchange(QCoro::Task<ApiResponse> call, QString failureText)
{
    try {
        ApiResponse response = co_await std::move(call);
        co_return response;
    } catch (const TransportFailure& failure) {
        // Only a TransportFailure is rewritten, into a ServiceFailure or an
        // InsufficientCreditsException carrying the call's failure text as fallback; any other
        // exception passes through unchanged.
        std::rethrow_exception(LearningResponse::_failure(failure, failureText));
    }
}

QCoro::Task<> checked(QCoro::Task<ApiResponse> call, LearningCallTexts texts)
{
    const ApiResponse response = co_await exchange(std::move(call), texts.failure);
    // Only the envelope code is checked; the answer's data is ignored.
    LearningResponse::_ensureSuccess(response);
}

QCoro::Task<Json> dataObject(QCoro::Task<ApiResponse> call, LearningCallTexts texts)
{
    const ApiResponse response = co_await exchange(std::move(call), texts.failure);
    // The envelope is checked first, so a server "message" wins. A non-object data value then
    // fails with the call's format-error text, or with the general one when the call has none.
    co_return LearningResponse::_asMap(LearningResponse::_extractData(response), texts.formatError);
}

// A record of the wrong JSON types is an answer of the wrong shape: the user gets the call's
// format-error text rather than a parser's wording.
template <typename Read> auto readRecords(const LearningCallTexts& texts, Read read)
{
    try {
        // Only JsonFieldError is rewritten; any other exception from the parser escapes as it is.
        return read();
    } catch (const JsonFieldError&) {
        throw LearningResponse::_formatError(texts.formatError);
    }
}

template <typename T>
QCoro::Task<T> record(QCoro::Task<ApiResponse> call, LearningCallTexts texts)
{
    const Json data = co_await dataObject(std::move(call), texts);
    // The lambda takes `data` by reference, which holds because readRecords runs it before
    // returning, within this frame.
    co_return readRecords(texts, [&] { return T::fromJson(data); });
}

template <typename T>
QCoro::Task<QList<T>> records(QCoro::Task<ApiResponse> call, LearningCallTexts texts,
                              const char* member)
{
    const ApiResponse response = co_await exchange(std::move(call), texts.failure);
    // A missing or non-array member gives an empty list, not an error. A data value that is not an
    // object fails with the general format-error text rather than the call's own, since _asList
    // calls _asMap without a fallback.
    const Json list = LearningResponse::_asList(LearningResponse::_extractData(response), member);
    co_return readRecords(texts, [&] { return recordList<T>(list, member); });
}

Json topicBody(qint64 topicId)
{
    // The base body of the topic-bound generators, which add their own members to it.
    return Json{{"topic_id", topicId}};
}

Json answersBody(const QList<QuizAnswer>& answers)
{
    Json list = Json::array();
    for (const QuizAnswer& answer : answers)
        list.push_back({{"quiz_id", answer.quizId}, {"user_answer", answer.userAnswer.toStdString()}});
    return Json{{"answers", std::move(list)}};
}

// The recorded answer under its own file name, typed by its extension.
ApiBody speakingTurnBody(const std::optional<QString>& audioPath, const std::optional<QString>& text)
{
    // No recording, or an empty path, sends the text instead, with "" when there is no text
    // either.
    if (!audioPath || audioPath->isEmpty())
        return Json{{"text", text.value_or(QString()).toStdString()}};
    QFile file(*audioPath);
    // Fails while the body is being built, before any request is sent.
    if (!file.open(QIODevice::ReadOnly))
        throw ServiceFailure(LearningCalls::speakingTurn().failure);
    // The type comes from the file name alone and the content is not examined. An unknown
    // extension yields Qt's default type, application/octet-stream.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(*audioPath, QMimeDatabase::MatchExtension);
    MultipartForm form;
    form.addFile(QStringLiteral("audio"), QFileInfo(*audioPath).fileName(), file.readAll(),
                 type.name().toUtf8());
    return form;
}

} // namespace

LearningService::LearningService(ApiClient& client)
    : _client(client)
{
}

const ApiCallOptions& LearningService::_aiOptions()
{
    // Built once on first use and shared. Only the calls that generate content pass these options;
    // the others use the client's defaults.
    static const ApiCallOptions options = [] {
        ApiCallOptions generation;
        generation.sendTimeout = 30s;
        generation.receiveTimeout = 120s;
        return generation;
    }();
    return options;
}

QCoro::Task<QList<LearningTopic>> LearningService::getTopics()
{
    // The topic list sits under "topics" in the envelope's data.
    return records<LearningTopic>(_client.get(QString::fromLatin1(ServerApi::learningTopics)),
                                  LearningCalls::getTopics(), "topics");
}

QCoro::Task<Json> LearningService::getTopicDetail(qint64 topicId)
{
    return dataObject(_client.get(ServerApi::learningTopic(topicId)),
                      LearningCalls::getTopicDetail());
}

QCoro::Task<Json> LearningService::createTopic(QString name, QString description,
                                               QString difficulty, QString icon)
{
    Json body{{"name", name.toStdString()},
              {"description", description.toStdString()},
              {"difficulty", difficulty.toStdString()},
              {"icon", icon.toStdString()},
              {"auto_generate_words", true},
              {"word_count", topicWordCount}};
    // Generating the topic's words as it is created makes this a generating call, hence the longer
    // timeouts.
    return dataObject(_client.post(QString::fromLatin1(ServerApi::learningTopics), std::move(body),
                                   _aiOptions()),
                      LearningCalls::createTopic());
}

QCoro::Task<> LearningService::deleteTopic(qint64 topicId)
{
    // Checks the envelope only, so no data is needed in the answer.
    return checked(_client.deleteResource(ServerApi::learningTopic(topicId)),
                   LearningCalls::deleteTopic());
}

QCoro::Task<QList<TopicWord>> LearningService::getWords(qint64 topicId)
{
    return records<TopicWord>(_client.get(ServerApi::learningTopicWords(topicId)),
                              LearningCalls::getWords(), "words");
}

QCoro::Task<Json> LearningService::generateWords(qint64 topicId, int wordCount)
{
    return dataObject(_client.post(ServerApi::learningGenerateWords(topicId),
                                   Json{{"word_count", wordCount}}, _aiOptions()),
                      LearningCalls::generateWords());
}

QCoro::Task<> LearningService::markWordLearned(qint64 wordId)
{
    // Posted with no body and default timeouts.
    return checked(_client.post(ServerApi::learningMarkWordLearned(wordId)),
                   LearningCalls::markWordLearned());
}

QCoro::Task<ListeningExerciseModel> LearningService::generateListening(qint64 topicId)
{
    Json body = topicBody(topicId);
    body["target_seconds"] = listeningSeconds;
    return record<ListeningExerciseModel>(
        _client.post(QString::fromLatin1(ServerApi::listeningGenerate), std::move(body), _aiOptions()),
        LearningCalls::generateListening());
}

QCoro::Task<QuizMarking> LearningService::submitListeningQuiz(qint64 exerciseId, QList<QuizAnswer> answers)
{
    // Marking uses default timeouts, unlike the generators.
    return record<QuizMarking>(_client.post(ServerApi::listeningQuizSubmit(exerciseId), answersBody(answers)),
                               LearningCalls::submitListeningQuiz());
}

QCoro::Task<ReadingArticle> LearningService::generateReading(qint64 topicId)
{
    Json body = topicBody(topicId);
    body["word_count"] = readingWords;
    return record<ReadingArticle>(
        _client.post(QString::fromLatin1(ServerApi::readingGenerate), std::move(body), _aiOptions()),
        LearningCalls::generateReading());
}

QCoro::Task<QuizMarking> LearningService::submitReadingQuiz(qint64 articleId, QList<QuizAnswer> answers)
{
    return record<QuizMarking>(_client.post(ServerApi::readingQuizSubmit(articleId), answersBody(answers)),
                               LearningCalls::submitReadingQuiz());
}

QCoro::Task<SpeakingSession> LearningService::startSpeaking(qint64 topicId, QString mode)
{
    Json body = topicBody(topicId);
    // The mode is sent as given, unchecked here.
    body["mode"] = mode.toStdString();
    body["target_turns"] = speakingTurns;
    return record<SpeakingSession>(
        _client.post(QString::fromLatin1(ServerApi::speakingStart), std::move(body), _aiOptions()),
        LearningCalls::startSpeaking());
}

QCoro::Task<Json> LearningService::speakingTurn(qint64 sessionId, std::optional<QString> audioPath,
                                                std::optional<QString> text)
{
    // A coroutine, so an unreadable recording fails through the task like every other failure.
    Json data = co_await dataObject(_client.post(ServerApi::speakingTurn(sessionId),
                                                 speakingTurnBody(audioPath, text), _aiOptions()),
                                    LearningCalls::speakingTurn());
    co_return data;
}

QCoro::Task<> LearningService::switchSpeakingMode(qint64 sessionId, QString mode)
{
    return checked(_client.post(ServerApi::speakingSwitchMode(sessionId),
                                Json{{"mode", mode.toStdString()}}),
                   LearningCalls::switchSpeakingMode());
}

QCoro::Task<SpeakingSession> LearningService::finishSpeaking(qint64 sessionId)
{
    // Posted with `{}` as its body but with the longer timeouts.
    return record<SpeakingSession>(_client.post(ServerApi::speakingFinish(sessionId), {}, _aiOptions()),
                                   LearningCalls::finishSpeaking());
}

QCoro::Task<Json> LearningService::generateWritingPrompt(qint64 topicId)
{
    Json body = topicBody(topicId);
    body["min_words"] = essayMinWords;
    body["max_words"] = essayMaxWords;
    return dataObject(_client.post(QString::fromLatin1(ServerApi::writingGeneratePrompt),
                                   std::move(body), _aiOptions()),
                      LearningCalls::generateWritingPrompt());
}

QCoro::Task<WritingExercise> LearningService::submitWriting(qint64 exerciseId, QString essayText)
{
    return record<WritingExercise>(_client.post(ServerApi::writingSubmit(exerciseId),
                                                Json{{"essay_text", essayText.toStdString()}},
                                                _aiOptions()),
                                   LearningCalls::submitWriting());
}

QCoro::Task<Json> LearningService::dictionary(QString text)
{
    // The direction is always "auto"; the caller chooses only the text.
    return dataObject(_client.post(QString::fromLatin1(ServerApi::dictionary),
                                   Json{{"text", text.toStdString()}, {"direction", "auto"}},
                                   _aiOptions()),
                      LearningCalls::dictionary());
}
