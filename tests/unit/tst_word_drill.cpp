/*
 * Tests the vocabulary drill helpers: how many words the next batch may add and what it costs
 * under the default CreditRules, how a saved quiz deck is merged with a fresh server list, how
 * multiple-choice options are drawn, and how resume positions are keyed and stored in QSettings.
 * The option test runs a seeded generator over many rounds, and the store test writes to an INI
 * file under a temporary home.
 */
#include "services/billing/credit_rules.h"
#include "services/learning/word_drill.h"
#include "temp_home.h"

#include <QTest>

namespace {

// Each word gets only an id and the text "w<id>", with every other field left at its default.
QList<TopicWord> wordsWithIds(const QList<qint64>& ids)
{
    QList<TopicWord> words;
    for (const qint64 id : ids) {
        TopicWord word;
        word.id = id;
        word.word = QStringLiteral("w%1").arg(id);
        words.append(word);
    }
    return words;
}

QList<qint64> idsOf(const QList<TopicWord>& words)
{
    QList<qint64> ids;
    for (const TopicWord& word : words)
        ids.append(word.id);
    return ids;
}

} // namespace

class TestWordDrill : public QObject {
    Q_OBJECT

private slots:
    // The rows imply a cap of 200 words and a batch of at most 25: 190 gives 10, 180 gives 20, 175
    // and 0 give 25, and 200 or more give 0. A batch of 10 costs the light price of 5, while 20 or
    // 25 cost the heavy 15.
    void batchSizeAndItsCost_data()
    {
        QTest::addColumn<int>("wordCount");
        QTest::addColumn<int>("batch");
        QTest::addColumn<qint64>("cost");
        // Light 5, heavy 15 (the rules' defaults).
        QTest::newRow("190 words") << 190 << 10 << qint64(5);
        QTest::newRow("180 words") << 180 << 20 << qint64(15);
        QTest::newRow("175 words") << 175 << 25 << qint64(15);
        QTest::newRow("none yet") << 0 << 25 << qint64(15);
        QTest::newRow("full") << 200 << 0 << qint64(0);
        QTest::newRow("over full") << 230 << 0 << qint64(0);
    }

    void batchSizeAndItsCost()
    {
        QFETCH(int, wordCount);
        QFETCH(int, batch);
        QFETCH(qint64, cost);
        QCOMPARE(moreWordsBatchSize(wordCount), batch);
        // Only non-empty batches are priced.
        if (batch > 0)
            QCOMPARE(wordBatchCost(CreditRules{}, batch), cost);
    }

    // The old order stays, words gone from the server drop out, new words follow in server order.
    void mergedDeckKeepsItsOrder()
    {
        // Word 2 is marked learned only in the fetched list. The merged deck must carry the
        // fetched copy, so fresh state replaces the old one.
        QList<TopicWord> fetched = wordsWithIds({1, 2, 3, 5, 6, 7});
        fetched[1].learned = true;
        // Old deck 3, 4, 2, 1: word 4 is gone from the server and drops out, and 5, 6, 7 are
        // appended, giving 3, 2, 1, 5, 6, 7.
        const QList<TopicWord> deck = mergeQuizDeck(wordsWithIds({3, 4, 2, 1}), fetched);
        QCOMPARE(idsOf(deck), (QList<qint64>{3, 2, 1, 5, 6, 7}));
        QVERIFY(deck[1].learned);
    }

    void optionsAlwaysHoldTheQuestion()
    {
        // The fixed seed 7 makes all 200 rounds repeat identically from run to run.
        QRandomGenerator random(7);
        const QList<TopicWord> four = wordsWithIds({1, 2, 3, 4});
        const QList<TopicWord> many = wordsWithIds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        for (int round = 0; round < 200; ++round) {
            // With exactly four words, the options are always all four of them.
            const QList<qint64> fromFour = idsOf(quizOptions(four, four[round % 4], random));
            QCOMPARE(QSet<qint64>(fromFour.begin(), fromFour.end()), (QSet<qint64>{1, 2, 3, 4}));
            const TopicWord& question = many[round % many.size()];
            // From twelve words, the result is four distinct options and always includes the
            // question.
            const QList<qint64> fromMany = idsOf(quizOptions(many, question, random));
            QCOMPARE(fromMany.size(), 4);
            QVERIFY(fromMany.contains(question.id));
            QCOMPARE(QSet<qint64>(fromMany.begin(), fromMany.end()).size(), 4);
        }
    }

    void resumeKeyAndValue()
    {
        // The key is "vocab_resume_<id>_<n>", and the id may be a number or text. A user without
        // an id, or no user at all, uses "local".
        QCOMPARE(VocabResumeStore::key(Json::parse(R"({"id": 42})"), 7), QStringLiteral("vocab_resume_42_7"));
        QCOMPARE(VocabResumeStore::key(Json::parse(R"({"id": "u-9"})"), 7), QStringLiteral("vocab_resume_u-9_7"));
        QCOMPARE(VocabResumeStore::key(Json::parse(R"({"name": "x"})"), 7), QStringLiteral("vocab_resume_local_7"));
        QCOMPARE(VocabResumeStore::key(std::nullopt, 7), QStringLiteral("vocab_resume_local_7"));

        TempHome home;
        // An INI file under the temporary home keeps the test away from real preferences.
        QSettings preferences(home.path() + QStringLiteral("/prefs.ini"), QSettings::IniFormat);
        VocabResumeStore store(preferences);
        QCOMPARE(store.read(QStringLiteral("vocab_resume_local_7")), std::nullopt);
        // This value needs more than 32 bits, and it must survive the round trip.
        store.write(QStringLiteral("vocab_resume_local_7"), 1234567890123);
        QCOMPARE(store.read(QStringLiteral("vocab_resume_local_7")), std::optional<qint64>(1234567890123));
        // Text and fractional values that were written directly read back as nullopt, not as a
        // number.
        preferences.setValue(QStringLiteral("vocab_resume_local_7"), QStringLiteral("twelve"));
        QCOMPARE(store.read(QStringLiteral("vocab_resume_local_7")), std::nullopt);
        preferences.setValue(QStringLiteral("vocab_resume_local_7"), 3.5);
        QCOMPARE(store.read(QStringLiteral("vocab_resume_local_7")), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestWordDrill)
#include "tst_word_drill.moc"
