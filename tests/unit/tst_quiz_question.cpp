#include "services/learning/quiz_question.h"

#include <QTest>

class TestQuizQuestion : public QObject {
    Q_OBJECT

private slots:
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
        const auto answer = ::quizOptionAnswerKey(option);
        QCOMPARE(answer.has_value(), !key.isNull());
        if (answer)
            QCOMPARE(*answer, key);
    }

    void resultReadsItsVerdict()
    {
        const QuizResult result = QuizResult::fromJson(Json::parse(
            R"({"question":"Q","user_answer":"A","correct_answer":"B","is_correct":false,"explanation":null})"));
        QCOMPARE(result.correctAnswer, QStringLiteral("B"));
        QVERIFY(!result.isCorrect);
        QVERIFY(!result.explanation);
        QVERIFY(QuizResult::fromJson(Json::parse(R"({"is_correct":true,"explanation":"x"})")).isCorrect);
    }
};

QTEST_APPLESS_MAIN(TestQuizQuestion)
#include "tst_quiz_question.moc"
