/*
 * Checks that EssayLength, which keeps a text together with its chargeable length, agrees with a
 * from-scratch count after every edit and prices the same as the full text. A seeded random walk
 * of 5000 replacements compares text, length and hasContent after each step. Further tests cover
 * clamping of out-of-range edits and cost agreement at every tier border.
 */
#include "services/billing/credit_rules.h"
#include "services/learning/essay_length.h"
#include "services/translate/learning_text.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// The length the whole text is charged by, counted from scratch.
qsizetype recounted(const QString& text)
{
    // Counts runs of ASCII letters only, so digits, marks and non-Latin letters split runs; the
    // result is the larger of runs and Han count, e.g. "早餐 word" gives max(2, 1) = 2.
    qsizetype runs = 0;
    bool inRun = false;
    for (const QChar character : text) {
        const bool letter = (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
        runs += letter && !inRun;
        inRun = letter;
    }
    return std::max<qsizetype>(countHanCharacters(text), runs);
}

} // namespace

class TestEssayLength : public QObject {
    Q_OBJECT

private slots:
    // Edits that split, join, grow and shrink words at every kind of place agree with a
    // count of the whole text after each one.
    void followsEveryEditLikeAFullCount()
    {
        // Pieces include a surrogate-pair emoji and U+2029, and positions are in UTF-16 units, so
        // edits can land inside a pair.
        const QStringList pieces{QStringLiteral("a"), QStringLiteral("word"), QStringLiteral(" "),
                                 QStringLiteral("\u2029"), QStringLiteral("早餐"), QStringLiteral("😀"),
                                 QStringLiteral("—"), QStringLiteral("x y"), QString()};
        // The fixed seed 7 gives the same edit sequence on every run, so a failure reproduces.
        QRandomGenerator random(7);
        EssayLength length;
        length.reset(QStringLiteral("Hello world"));
        for (int step = 0; step < 5000; ++step) {
            const QString& text = length.text();
            // Position ranges over 0 to size inclusive so appends are covered; removal is 0 to 4
            // units and never runs past the end.
            const qsizetype position = random.bounded(int(text.size()) + 1);
            const qsizetype removed = random.bounded(int(std::min<qsizetype>(4, text.size() - position)) + 1);
            const QString added = pieces[random.bounded(int(pieces.size()))];
            QString expected = text;
            expected.replace(position, removed, added);
            length.replace(position, removed, added);
            QCOMPARE(length.text(), expected);
            QCOMPARE(length.length(), recounted(expected));
            QCOMPARE(length.hasContent(), !expected.trimmed().isEmpty());
        }
    }

    void outOfRangeEditsAreClamped()
    {
        EssayLength length;
        length.reset(QStringLiteral("one two"));
        // Removal is clamped at the end: from position 5 of "one two" only "wo" goes, then x is
        // added.
        length.replace(5, 99, QStringLiteral("x"));
        QCOMPARE(length.text(), QStringLiteral("one tx"));
        // A negative position clamps to 0 and two units go: "one tx" becomes "e tx", whose runs e
        // and tx give 2.
        length.replace(-3, 2, QString());
        QCOMPARE(length.text(), QStringLiteral("e tx"));
        QCOMPARE(length.length(), 2);
    }

    // The cost of a length and of the text it came from are the same at every tier border.
    void costOfLengthMatchesCostOfText_data()
    {
        QTest::addColumn<int>("words");
        for (const int words : {0, 200, 201, 800, 801, 2000, 2001})
            QTest::addRow("%d words", words) << words;
    }

    void costOfLengthMatchesCostOfText()
    {
        QFETCH(int, words);
        const QString text = QStringLiteral("word ").repeated(words);
        EssayLength length;
        length.reset(text);
        // Default-constructed rules are used, so the check holds for the real tier values, not
        // only test ones.
        const CreditRules rules;
        QCOMPARE(learningEssayCostOfLength(rules, length.length()), learningEssayCost(rules, text));
    }
};

QTEST_APPLESS_MAIN(TestEssayLength)
#include "tst_essay_length.moc"
