/*
 * Checks the tiered credit prices for essays and for word batches against a CreditRules whose
 * tiers all hold different values. essayCost_data supplies texts just below and just above each
 * border, and wordBatchCost_data supplies word counts at each border. Both test slots price with
 * distinctRules, so each expected number identifies exactly one tier.
 */
#include "services/billing/credit_rules.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Joins copies with single spaces, so repeated("word", 200) is 200 words in 999 characters.
QString repeated(const QString& piece, int times)
{
    QStringList pieces;
    for (int i = 0; i < times; ++i)
        pieces.append(piece);
    return pieces.join(u' ');
}

// Every tier its own value, so a wrong tier cannot give the right number by chance.
CreditRules distinctRules()
{
    CreditRules rules;
    rules.learningCostLight = 5;
    rules.learningCostHeavy = 15;
    rules.learningCostWordsMedium = 26;
    rules.learningCostWordsLong = 41;
    rules.learningCostEssayShort = 10;
    rules.learningCostEssayLong = 25;
    rules.learningCostEssayMax = 40;
    return rules;
}

} // namespace

class TestCreditRules : public QObject {
    Q_OBJECT

private slots:
    void essayCost_data()
    {
        QTest::addColumn<QString>("essay");
        QTest::addColumn<qint64>("expected");
        // short 10, heavy 15, long 25, max 40
        QTest::newRow("empty") << QString() << qint64(10);
        QTest::newRow("200 English words") << repeated(u"word"_s, 200) << qint64(10);
        QTest::newRow("201 English words") << repeated(u"word"_s, 201) << qint64(15);
        // Chinese characters and English words are not added together: 150 Han and 300 words give
        // 300, above 200, so the heavy price 15.
        QTest::newRow("150 Chinese, 300 English: by the 300")
            << QString(150, u'学') + u' ' + repeated(u"word"_s, 300) << qint64(15);
        QTest::newRow("800 Chinese characters") << QString(800, u'学') << qint64(15);
        // 801 Han characters pass the 800 border, so the price moves from 15 to 25.
        QTest::newRow("801 Chinese characters") << QString(801, u'学') << qint64(25);
        QTest::newRow("2000 words") << repeated(u"go"_s, 2000) << qint64(25);
        QTest::newRow("2001 words") << repeated(u"go"_s, 2001) << qint64(40);
        QTest::newRow("letters split by digits and marks")
            << repeated(u"a1b-c'd"_s, 60) << qint64(15); // four runs each: 240
        // Full-width punctuation is neither a Han character nor a letter, so 600 marks count as
        // nothing and cost the base 10.
        QTest::newRow("Chinese punctuation is not counted")
            << repeated(u"。，"_s, 300) << qint64(10);
    }

    void essayCost()
    {
        QFETCH(QString, essay);
        QFETCH(qint64, expected);
        QCOMPARE(learningEssayCost(distinctRules(), essay), expected);
    }

    void wordBatchCost_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("1") << 1 << qint64(5);
        QTest::newRow("10") << 10 << qint64(5);
        QTest::newRow("11") << 11 << qint64(15);
        QTest::newRow("25") << 25 << qint64(15);
        // Word batches use their own borders: 1 to 10 light, 11 to 25 heavy, 26 to 50 medium, 51
        // and up long.
        QTest::newRow("26") << 26 << qint64(26);
        QTest::newRow("50") << 50 << qint64(26);
        QTest::newRow("51") << 51 << qint64(41);
    }

    void wordBatchCost()
    {
        QFETCH(int, words);
        QFETCH(qint64, expected);
        QCOMPARE(::wordBatchCost(distinctRules(), words), expected);
    }
};

QTEST_APPLESS_MAIN(TestCreditRules)
#include "tst_credit_rules.moc"
