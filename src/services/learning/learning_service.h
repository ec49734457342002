#pragma once

#include "core/json.h"
#include "services/learning/dictionary_entry.h"
#include "services/learning/learning_topic.h"
#include "services/learning/practice_material.h"
#include "services/learning/quiz_marking.h"
#include "services/learning/speaking_session.h"
#include "services/learning/topic_word.h"
#include "services/learning/writing_exercise.h"
#include "services/net/api_call_options.h"
#include "services/net/api_response.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

#include <optional>

class ApiClient;

// One submitted answer of a comprehension quiz.
struct QuizAnswer {
    qint64 quizId = 0;
    QString userAnswer;
};

// The learning screens' one way to the server: topics, word lists, the four skill exercises
// and the dictionary. It keeps no state, so every screen makes its own. Failures are
// ServiceFailure (InsufficientCreditsException for a 402) with the server's message, the
// transport's, or the operation's own text; an answer of the wrong shape fails with the
// operation's format-error text.
class LearningService {
public:
    // `client` must outlive the service's calls.
    explicit LearningService(ApiClient& client);

    QCoro::Task<QList<LearningTopic>> getTopics();
    // The detail's data object: the topic's members, its "words" and its "progress".
    QCoro::Task<Json> getTopicDetail(qint64 topicId);
    // Asks for the first 25 words at once. The data object names the new topic, its word
    // count and, when the words could not be made, "words_error".
    QCoro::Task<Json> createTopic(QString name, QString description, QString difficulty,
                                  QString icon);
    QCoro::Task<> deleteTopic(qint64 topicId);

    QCoro::Task<QList<TopicWord>> getWords(qint64 topicId);
    // The data object's "generated" says how many new words came.
    QCoro::Task<Json> generateWords(qint64 topicId, int wordCount = 25);
    QCoro::Task<> markWordLearned(qint64 wordId);

    QCoro::Task<ListeningExerciseModel> generateListening(qint64 topicId);
    QCoro::Task<QuizMarking> submitListeningQuiz(qint64 exerciseId, QList<QuizAnswer> answers);
    QCoro::Task<ReadingArticle> generateReading(qint64 topicId);
    QCoro::Task<QuizMarking> submitReadingQuiz(qint64 articleId, QList<QuizAnswer> answers);

    QCoro::Task<SpeakingSession> startSpeaking(qint64 topicId, QString mode);
    // A recorded answer goes up as a multipart form; without one, the typed text as JSON.
    QCoro::Task<Json> speakingTurn(qint64 sessionId, std::optional<QString> audioPath,
                                   std::optional<QString> text);
    QCoro::Task<> switchSpeakingMode(qint64 sessionId, QString mode);
    QCoro::Task<SpeakingSession> finishSpeaking(qint64 sessionId);

    QCoro::Task<Json> generateWritingPrompt(qint64 topicId);
    QCoro::Task<WritingExercise> submitWriting(qint64 exerciseId, QString essayText);

    QCoro::Task<Json> dictionary(QString text);

    // The generous time limits of the calls that wait for text generation on the server.
    static const ApiCallOptions& _aiOptions();

private:
    ApiClient& _client;
};
