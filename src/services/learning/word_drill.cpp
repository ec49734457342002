/*
 * Provides screen-free helpers for the word drills. moreWordsBatchSize caps how many words a topic
 * may still ask for. mergeQuizDeck uses indexOfWord to rebuild a deck after the list is fetched
 * again, and quizOptions draws its four options through shuffledWords. VocabResumeStore builds one
 * key per user and topic, then reads and writes the last shown word's id through the caller's
 * QSettings.
 */
#include "services/learning/word_drill.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

int moreWordsBatchSize(qsizetype wordCount)
{
    // Example: 190 words gives 200 - 190 = 10, which stays 10; 150 words gives 50, clamped to 25;
    // 230 words gives -30, clamped to 0.
    return int(std::clamp<qsizetype>(mostWordsPerTopic - wordCount, 0, largestWordBatch));
}

std::optional<qsizetype> indexOfWord(const QList<TopicWord>& words, qint64 id)
{
    const auto found = std::find_if(words.begin(), words.end(),
                                    [id](const TopicWord& word) { return word.id == id; });
    if (found == words.end())
        return std::nullopt;
    return qsizetype(found - words.begin());
}

QList<TopicWord> mergeQuizDeck(const QList<TopicWord>& oldDeck, const QList<TopicWord>& fetched)
{
    QList<TopicWord> deck;
    // Ids are recorded even for words the server no longer returns, so the second loop appends
    // only fetched words whose id the old deck never had.
    QSet<qint64> inOldDeck;
    for (const TopicWord& old : oldDeck) {
        inOldDeck.insert(old.id);
        // This is a linear search, so the merge does old size times fetched size comparisons; if
        // fetched holds a duplicate id, its first entry is the one kept.
        if (const auto index = indexOfWord(fetched, old.id))
            deck.append(fetched[*index]);
    }
    for (const TopicWord& word : fetched) {
        if (!inOldDeck.contains(word.id))
            deck.append(word);
    }
    return deck;
}

QList<TopicWord> shuffledWords(QList<TopicWord> words, QRandomGenerator& random)
{
    // This is a Fisher–Yates shuffle. Position i swaps with an index drawn uniformly from [0, i];
    // bounded(i + 1) excludes its bound, so an item may stay where it is.
    for (qsizetype i = words.size() - 1; i > 0; --i)
        words.swapItemsAt(i, qsizetype(random.bounded(quint32(i + 1))));
    return words;
}

QList<TopicWord> quizOptions(const QList<TopicWord>& words, const TopicWord& question,
                             QRandomGenerator& random)
{
    // With fewer than four words, all of them come back. When the question is missing it
    // overwrites the first option, but an empty word list stays empty.
    QList<TopicWord> options = shuffledWords(words, random).mid(0, 4);
    const bool hasQuestion = std::any_of(options.begin(), options.end(),
                                         [&](const TopicWord& word) { return word.id == question.id; });
    if (!hasQuestion && !options.isEmpty())
        options[0] = question;
    // The second shuffle moves the question away from slot 0, where the replacement above may have
    // put it.
    return shuffledWords(options, random);
}

VocabResumeStore::VocabResumeStore(QSettings& preferences)
    : _preferences(preferences)
{
}

QString VocabResumeStore::key(const std::optional<Json>& userInfo, qint64 topicId)
{
    // Without a profile object that has a non-null id, the key uses "local", so signed-out
    // progress is kept per topic under its own key.
    QString user = u"local"_s;
    if (userInfo && userInfo->is_object()) {
        const auto id = userInfo->find("id");
        if (id != userInfo->end() && !id->is_null())
            user = jsonTextForm(*id);
    }
    return u"vocab_resume_"_s + user + u'_' + QString::number(topicId);
}

std::optional<qint64> VocabResumeStore::read(const QString& key) const
{
    bool isInteger = false;
    // The stored value is read back as text, so an integer written by write parses and any
    // non-integer text yields nothing.
    const qint64 id = _preferences.value(key).toString().toLongLong(&isInteger);
    if (!isInteger)
        return std::nullopt;
    return id;
}

void VocabResumeStore::write(const QString& key, qint64 wordId)
{
    _preferences.setValue(key, wordId);
}
