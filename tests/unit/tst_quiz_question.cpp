/*
 * Checks how an answer key is pulled from a quiz option's text, and how quiz results and marking
 * are read from JSON. Per the rows, a leading A to D, alone or followed by '.', ')', a space or a
 * tab, becomes the upper-case key; other text comes back trimmed, and blank text gives no key. The
 * JSON readers accept missing or null fields as absent, ignore unknown keys, and throw
 * JsonFieldError on a wrong type.
 */
#include "core/json_fields.h"
#include "services/learning/quiz_marking.h"

#include <QTest>

class TestQuizQuestion : public QObject {
    Q_OBJECT

private slots:
    // "  d. eggs  " trims to "d. eggs", and the d before '.' gives "D". In " D-day " a hyphen
    // follows the letter, so the whole trimmed word comes back. E lies outside the accepted
    // letters, so "E. none" stays whole.
    void quizOptionAnswerKey_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("key"); // null: no key
        QTest::newRow("letter and full stop") << "A. Toast" << "A";
        QTest::newRow("lower case d, spaces around") << "  d. eggs  " << "D";
        QTest::newRow("closing parenthesis") << "b) coffee" << "B";
        QTest::newRow("letter and space") << "C tea" << "C";
        QTest::newRow("letter and tab") << "C\ttea" << "C";
        QTest::newRow("letter alone") << " c " << "C";
        QTest::newRow("word starting with D and hyphen") << " D-day " << "D-day";
        QTest::newRow("word starting with a letter") << "Apple" << "Apple";
        QTest::newRow("E is no key") << "E. none" << "E. none";
        QTest::newRow("plain answer") << "True" << "True";
        QTest::newRow("only spaces") << "   " << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void quizOptionAnswerKey()
    {
        QFETCH(QString, option);
        QFETCH(QString, key);
        // The leading :: reaches the free function, which the slot of the same name would
        // otherwise hide.
        const auto answer = ::quizOptionAnswerKey(option);
        // A null expected key means no key at all; the two blank rows use QString() for exactly
        // that.
        QCOMPARE(answer.has_value(), !key.isNull());
        if (answer)
            QCOMPARE(*answer, key);
    }

    void resultReadsItsVerdict()
    {
        // A null explanation becomes an empty optional. The second object lacks every field but
        // is_correct and explanation, and it still parses.
        const QuizResult result = QuizResult::fromJson(Json::parse(
            R"({"question":"Q","user_answer":"A","correct_answer":"B","is_correct":false,"explanation":null})"));
        QCOMPARE(result.correctAnswer, QStringLiteral("B"));
        QVERIFY(!result.isCorrect);
        QVERIFY(!result.explanation);
        QVERIFY(QuizResult::fromJson(Json::parse(R"({"is_correct":true,"explanation":"x"})")).isCorrect);
    }

    void markingReadsScoreAndResults()
    {
        // The unknown "extra" key is ignored. A null score leaves no score, and missing results
        // give an empty list.
        const QuizMarking marking = QuizMarking::fromJson(
            Json::parse(R"({"score":70,"results":[{"question":"Q","is_correct":true}],"extra":1})"));
        QCOMPARE(marking.score, std::optional<qint64>(70));
        QCOMPARE(marking.results.size(), 1);
        QVERIFY(marking.results[0].isCorrect);
        const QuizMarking empty = QuizMarking::fromJson(Json::parse(R"({"score":null})"));
        QVERIFY(!empty.score);
        QVERIFY(empty.results.isEmpty());
    }

    // No coercion happens: neither the text "70" nor 70.5 counts as an integer score, and results
    // must be a list of objects with a boolean verdict.
    void markingOfTheWrongTypesFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("score as text") << QByteArray(R"({"score":"70"})");
        QTest::newRow("score as real") << QByteArray(R"({"score":70.5})");
        QTest::newRow("results as object") << QByteArray(R"({"results":{}})");
        QTest::newRow("result not an object") << QByteArray(R"({"results":["right"]})");
        QTest::newRow("verdict as text") << QByteArray(R"({"results":[{"is_correct":"yes"}]})");
    }
    void markingOfTheWrongTypesFails()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(JsonFieldError, QuizMarking::fromJson(Json::parse(json.toStdString())));
    }
};

QTEST_APPLESS_MAIN(TestQuizQuestion)
#include "tst_quiz_question.moc"
