#pragma once

#include <QString>

#include <optional>

// What a learning call says when it fails without a message of its own, and when its answer
// has the wrong shape (nothing: the general format-error text).
struct LearningCallTexts {
    QString failure;
    std::optional<QString> formatError;
};

namespace LearningCalls {

LearningCallTexts getTopics();
LearningCallTexts getTopicDetail();
LearningCallTexts createTopic();
LearningCallTexts deleteTopic();
LearningCallTexts getWords();
LearningCallTexts generateWords();
LearningCallTexts markWordLearned();
LearningCallTexts generateListening();
LearningCallTexts submitListeningQuiz();
LearningCallTexts generateReading();
LearningCallTexts submitReadingQuiz();
LearningCallTexts startSpeaking();
LearningCallTexts speakingTurn();
LearningCallTexts switchSpeakingMode();
LearningCallTexts finishSpeaking();
LearningCallTexts generateWritingPrompt();
LearningCallTexts submitWriting();
LearningCallTexts dictionary();

} // namespace LearningCalls
