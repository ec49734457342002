#pragma once

#include "core/json.h"
#include "services/learning/topic_word.h"

#include <QList>
#include <QRandomGenerator>
#include <QSettings>
#include <QString>

#include <optional>

// The rules of the word drills that need no screen: batch sizes, the quiz deck and options,
// and where the flashcards resume.

inline constexpr int mostWordsPerTopic = 200;
inline constexpr int largestWordBatch = 25;

// How many more words a topic of `wordCount` words may ask for: up to 25, never past 200; 0
// when the topic is full.
int moreWordsBatchSize(qsizetype wordCount);

// The index of the word with identifier `id`, if it is in `words`.
std::optional<qsizetype> indexOfWord(const QList<TopicWord>& words, qint64 id);

// The quiz deck after the word list was fetched again: the old deck's order kept (with the
// fetched version of each word, words gone from the server dropped), then the new words in
// the server's order.
QList<TopicWord> mergeQuizDeck(const QList<TopicWord>& oldDeck, const QList<TopicWord>& fetched);

// Four options for `question` drawn from `words` (at least four), the question always among them.
QList<TopicWord> quizOptions(const QList<TopicWord>& words, const TopicWord& question,
                             QRandomGenerator& random);

// A shuffled copy of `words`.
QList<TopicWord> shuffledWords(QList<TopicWord> words, QRandomGenerator& random);

// Where the flashcards of one topic resume for one user: the identifier of the word last shown,
// kept in the preferences so it survives reordering and growth of the list.
class VocabResumeStore {
public:
    // `preferences` must outlive the store.
    explicit VocabResumeStore(QSettings& preferences);

    // "vocab_resume_<user id or local>_<topic id>"; `userInfo` is the signed-in user's profile.
    static QString key(const std::optional<Json>& userInfo, qint64 topicId);

    // Nothing when no word was noted or the stored value is not an integer.
    std::optional<qint64> read(const QString& key) const;
    void write(const QString& key, qint64 wordId);

private:
    QSettings& _preferences;
};
