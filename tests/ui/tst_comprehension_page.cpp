/*
 * Exercises the listening and reading comprehension pages through ComprehensionFixture, which
 * answers the page's generate request from a test HTTP server and gives access to the view, the
 * question sheet and its cards. Most cases run for both kinds through addKinds. A typical case
 * builds the fixture with the first exercise reply, waits for the exercise, answers with choose or
 * type, and submits with a chosen marking reply. It then checks page state, visible texts and the
 * requests the server logged. Several cases queue a second reply and wait past its delay to show
 * that replies belonging to a superseded exercise are dropped.
 */
#include "comprehension_fixture.h"
#include "json_literal.h"
#include "pages/learning/practice/reading_material_view.h"
#include "pages/learning/practice/quiz_results_view.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_section_title.h"
#include "widgets/credit_prompt.h"
#include "widgets/insufficient_credits_dialog.h"

#include <QTest>

using namespace std::chrono_literals;
using Body = ComprehensionViewState::Body;

// Lets ComprehensionKind be used as a QTest column type and read back with QFETCH.
Q_DECLARE_METATYPE(ComprehensionKind)

namespace {

// Two questions. The first has a blank third option, which gets no tile, and its keys are the
// letters before the period. The second is true_false, so its answers are the option words
// themselves.
const QByteArray twoChoices = jsonLiteral(
    "{'id':1,'question':'Q1','options':['A. tea','B. coffee','  ']},"
    "{'id':2,'question_type':'true_false','question':'Q2','options':['True','False']}");

// Wraps `data` in a code-200 envelope. It is also used for malformed exercises, since only the
// shape of data differs.
TestHttpServer::Answer marking(const char* data)
{
    return TestHttpServer::json("{\"code\":200,\"data\":" + jsonLiteral(data) + "}");
}

// The status goes into both the JSON code and the HTTP status, 500 unless given. `message` is
// pasted raw, so it must hold no quote.
TestHttpServer::Answer failure(const char* message, int status = 500)
{
    return TestHttpServer::json(
        "{\"code\":" + QByteArray::number(status) + ",\"message\":\"" + message + "\"}", status);
}

// Shared data rows for cases that vary only by kind.
void addKinds()
{
    QTest::addColumn<ComprehensionKind>("kind");
    QTest::newRow("listening") << ComprehensionKind::listening;
    QTest::newRow("reading") << ComprehensionKind::reading;
}

} // namespace

class TestComprehensionPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void loadingThenAnswering_data()
    {
        QTest::addColumn<ComprehensionKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("loading");
        QTest::addColumn<QString>("sectionTitle");
        QTest::addColumn<QByteArray>("request");
        // Both kinds ask for topic 7, but listening sends a target length in seconds and reading
        // sends a word count.
        QTest::newRow("listening") << ComprehensionKind::listening << "🍳 听力训练"
                                   << "正在生成听力材料，消耗 20 点岚露" << "听力理解题"
                                   << QByteArray(R"({"topic_id":7,"target_seconds":120})");
        QTest::newRow("reading") << ComprehensionKind::reading << "🍳 阅读理解"
                                 << "正在生成文章和题目，消耗 20 点岚露" << "阅读理解题"
                                 << QByteArray(R"({"topic_id":7,"word_count":500})");
    }
    void loadingThenAnswering()
    {
        QFETCH(ComprehensionKind, kind);
        QFETCH(QString, title);
        QFETCH(QString, loading);
        QFETCH(QString, sectionTitle);
        QFETCH(QByteArray, request);
        // The 200ms delay keeps the page loading long enough to check the loading text, title and
        // button tooltip.
        ComprehensionFixture f(kind, comprehensionExercise(3, twoChoices).delayedBy(200ms));
        QVERIFY(f.page->isLoading());
        QCOMPARE(f.view().state().body, Body::loading);
        QCOMPARE(f.view().loadingText(), loading);
        QCOMPARE(f.view().appBar().title(), title);
        QCOMPARE(f.view().newExerciseButton().toolTip(), QStringLiteral("换一篇（20 点）"));

        f.waitForExercise();
        QCOMPARE(f.view().state().body, Body::exercise);
        QCOMPARE(f.view().costNote().text(), QStringLiteral("答题不扣费。换一篇消耗 20 点岚露"));
        QCOMPARE(f.sheet().findChild<QuelmSectionTitle*>()->text(), sectionTitle);
        // The bodies are compared as parsed JSON, so key order and spacing do not matter.
        QVERIFY(Json::parse(f.app.server.requests("POST", f.generatePath())[0].body.toStdString())
                == Json::parse(request.toStdString()));
        // The blank third option has no answer, so it has no tile.
        QCOMPARE(f.card(0).tiles().size(), 2);
        // Nothing is answered yet, so submitting is off. The questions-missing note stays hidden
        // because questions exist.
        QVERIFY(!f.canSubmit());
        QVERIFY(!f.sheet().showsQuestionsMissing());
    }

    void shortageOpensTheDialogAndShowsNothingYet_data() { addKinds(); }
    void shortageOpensTheDialogAndShowsNothingYet()
    {
        QFETCH(ComprehensionKind, kind);
        // A 402 reply with required and balance is the credit shortage case; no exercise is shown
        // afterwards.
        ComprehensionFixture f(
            kind, TestHttpServer::json(jsonLiteral("{'code':402,'message':'余额不足','data':"
                                                   "{'required':20,'balance':3}}"),
                                       402));
        f.waitForExercise();
        QCOMPARE(f.app.snackBarText(), QStringLiteral("岚露余额不足"));
        QTRY_VERIFY(f.app.window.findChild<InsufficientCreditsDialog*>());
        QCOMPARE(f.view().state().body, Body::empty);
        QCOMPARE(f.view().emptyText(), kind == ComprehensionKind::listening
                                           ? QStringLiteral("暂无内容")
                                           : QStringLiteral("暂无文章"));
    }

    // A failed "another one" keeps the exercise and the answers given so far.
    void failedGenerationKeepsTheEarlierExercise_data() { addKinds(); }
    void failedGenerationKeepsTheEarlierExercise()
    {
        QFETCH(ComprehensionKind, kind);
        ComprehensionFixture f(kind, comprehensionExercise(3, twoChoices));
        f.waitForExercise();
        // This picks the second tile of question 1, "B. coffee". It is stored under question id 1
        // as key "B", as the last checks show.
        f.choose(0, 1);
        // Replaces the generate reply so the next request fails with HTTP 500.
        f.app.server.answer("POST", f.generatePath(), failure("稍后再试"));
        f.view().newExerciseButton().click();
        QVERIFY(f.page->isLoading());
        f.waitForExercise();
        QCOMPARE(f.app.snackBarText(), QStringLiteral("稍后再试"));
        QCOMPARE(materialId(*f.page->material()), 3);
        QCOMPARE(f.page->answers().of(1), std::optional<QString>(QStringLiteral("B")));
        QVERIFY(f.card(0).tiles().at(1)->isChosen());
    }

    void newestGenerationWins_data() { addKinds(); }
    void newestGenerationWins()
    {
        QFETCH(ComprehensionKind, kind);
        ComprehensionFixture f(kind, comprehensionExercise(3, twoChoices));
        f.waitForExercise();
        // The two one-shot replies are used in order: the first click gets exercise 4 after 400ms,
        // and the second gets exercise 5 at once.
        f.app.server.answerOnce("POST", f.generatePath(),
                                comprehensionExercise(4, twoChoices).delayedBy(400ms));
        f.app.server.answerOnce("POST", f.generatePath(), comprehensionExercise(5, twoChoices));
        f.view().newExerciseButton().click();
        // Waiting until the first request reached the server makes sure it took the delayed reply
        // before the second click.
        QTRY_COMPARE(f.app.server.requests("POST", f.generatePath()).size(), 2);
        f.view().newExerciseButton().click();
        QTRY_COMPARE(materialId(*f.page->material()), 5);
        QVERIFY(!f.page->isLoading());
        // 600ms is past the 400ms delay, so exercise 4 has arrived by now and must not replace
        // exercise 5.
        QTest::qWait(600);
        QCOMPARE(materialId(*f.page->material()), 5);
        QVERIFY(!f.page->isLoading());
    }

    // Answers go up in the order the questions were first answered, by their option keys; a
    // changed choice keeps its place.
    void submitSendsKeysInAnsweringOrder_data() { addKinds(); }
    void submitSendsKeysInAnsweringOrder()
    {
        QFETCH(ComprehensionKind, kind);
        ComprehensionFixture f(kind, comprehensionExercise(3, twoChoices));
        f.waitForExercise();
        // Trace: question 2 is answered first with True, then question 1 with A, then question 2
        // is changed to False. Question 2 keeps its first place, so the body lists quiz 2 before
        // quiz 1.
        f.choose(1, 0);
        // One of two questions answered is not enough to submit.
        QVERIFY(!f.canSubmit());
        f.choose(0, 0);
        f.choose(1, 1);
        QVERIFY(f.card(1).tiles().at(1)->isChosen());
        QVERIFY(!f.card(1).tiles().at(0)->isChosen());
        QVERIFY(f.canSubmit());
        f.submit(marking("{'score':100,'results':[]}"));
        QTRY_VERIFY(f.page->isSubmitted());
        QVERIFY(f.sentAnswers(3) == Json::parse(R"([{"quiz_id":2,"user_answer":"False"},
                                                   {"quiz_id":1,"user_answer":"A"}])"));
        // Once submitted, the choices stay as they were.
        f.choose(0, 1);
        QCOMPARE(f.page->answers().of(1), std::optional<QString>(QStringLiteral("A")));
        QVERIFY(!f.sheet().submitButton().isVisible());
        QVERIFY(f.sheet().againButton().isVisible());
    }

    void results_data()
    {
        QTest::addColumn<ComprehensionKind>("kind");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QList<QStringList>>("wrongCards");
        // The count comes from the results list. A mark of 80 with both answers correct shows the
        // positive colour, and 50 with one wrong shows the warning colour. A result without
        // is_correct, like Q2 in oneWrong, is shown as wrong.
        const QByteArray allRight = "{'score':80,'results':[{'question':'Q1','is_correct':true},"
                                    "{'question':'Q2','is_correct':true}]}";
        const QByteArray oneWrong =
            "{'score':50,'results':[{'question':'Q1','is_correct':true},{'question':'Q2',"
            "'user_answer':'True','correct_answer':'False','explanation':'Read again.'}]}";
        // These are the lines of one wrong-answer card. The explanation line is added only for
        // reading, and only when the explanation is not empty.
        const QStringList wrongLines{"❌ Q2", "你的答案：True", "正确答案：False"};
        QTest::newRow("listening, all right")
            << ComprehensionKind::listening << allRight << "80" << QuelmPalette::positive
            << "2 / 2 正确" << QList<QStringList>{};
        QTest::newRow("listening, no explanation")
            << ComprehensionKind::listening << oneWrong << "50" << QuelmPalette::warning
            << "1 / 2 正确" << QList<QStringList>{wrongLines};
        QTest::newRow("reading, explanation")
            << ComprehensionKind::reading << oneWrong << "50" << QuelmPalette::warning
            << "1 / 2 正确" << QList<QStringList>{wrongLines + QStringList{"解析：Read again."}};
        // With no score field the score reads "0", and the count uses the single result as the
        // total.
        QTest::newRow("reading, empty explanation, no score")
            << ComprehensionKind::reading
            << QByteArray("{'results':[{'question':'Q2','user_answer':'True','correct_answer':"
                          "'False','explanation':''}]}")
            << "0" << QuelmPalette::warning << "0 / 1 正确" << QList<QStringList>{wrongLines};
    }
    void results()
    {
        QFETCH(ComprehensionKind, kind);
        QFETCH(QByteArray, data);
        QFETCH(QString, score);
        QFETCH(QRgb, colour);
        QFETCH(QString, count);
        QFETCH(QList<QStringList>, wrongCards);
        ComprehensionFixture f(kind, comprehensionExercise(3, twoChoices));
        f.waitForExercise();
        // Both questions need an answer before submitting. What the results show comes only from
        // the marking reply, not from these choices.
        f.choose(0, 0);
        f.choose(1, 0);
        f.submit(marking(data.constData()));
        QTRY_VERIFY(f.page->isSubmitted());
        const QuizResultsView& results = f.sheet().results();
        QVERIFY(results.isVisible());
        QCOMPARE(results.scoreText(), score);
        QCOMPARE(results.scoreColor().rgba(), colour);
        QCOMPARE(results.countText(), count);
        QCOMPARE(results.wrongAnswerLines(), wrongCards);
    }

    // A failed submission keeps the answers for another try; its text keeps "Exception: ".
    void failedSubmissionCanBeRetried_data()
    {
        QTest::addColumn<ComprehensionKind>("kind");
        QTest::addColumn<TestHttpServer::Answer>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("server message") << ComprehensionKind::listening << failure("服务器忙")
                                        << "提交失败: Exception: 服务器忙";
        // A score sent as a string is rejected as malformed, with a message naming the listening
        // quiz.
        QTest::newRow("score of the wrong type")
            << ComprehensionKind::listening << marking("{'score':'90','results':[]}")
            << "提交失败: Exception: 提交听力测验返回数据格式错误";
        QTest::newRow("results not a list")
            << ComprehensionKind::reading << marking("{'score':90,'results':{}}")
            << "提交失败: Exception: 提交阅读测验返回数据格式错误";
    }
    void failedSubmissionCanBeRetried()
    {
        QFETCH(ComprehensionKind, kind);
        QFETCH(TestHttpServer::Answer, reply);
        QFETCH(QString, message);
        ComprehensionFixture f(kind, comprehensionExercise(3, twoChoices));
        f.waitForExercise();
        f.choose(0, 0);
        f.choose(1, 1);
        f.submit(reply);
        QTRY_COMPARE(f.app.snackBarText(), message);
        QVERIFY(!f.page->isLoading());
        QVERIFY(!f.page->isSubmitted());
        // Both answers survive the failure, so the same answers can be sent again.
        QCOMPARE(f.page->answers().size(), 2);
        QVERIFY(f.canSubmit());
    }

    // A marking that arrives after "another one" started belongs to the old exercise.
    void lateMarkingChangesNothing_data() { addKinds(); }
    void lateMarkingChangesNothing()
    {
        QFETCH(ComprehensionKind, kind);
        ComprehensionFixture f(kind, comprehensionExercise(3, twoChoices));
        f.waitForExercise();
        f.choose(0, 0);
        f.choose(1, 0);
        // The next generate request is answered at once with exercise 4, while the marking of
        // exercise 3 is held back 300ms.
        f.app.server.answer("POST", f.generatePath(), comprehensionExercise(4, twoChoices));
        f.submit(marking("{'score':100,'results':[]}").delayedBy(300ms));
        // Waiting until the marking request for exercise 3 reached the server makes sure it is in
        // flight when the new exercise starts.
        QTRY_COMPARE(f.app.server.requests("POST", f.submitPath(3)).size(), 1);
        f.view().newExerciseButton().click();
        QTRY_COMPARE(materialId(*f.page->material()), 4);
        // 500ms covers the 300ms marking delay, so the stale marking has arrived by now. It must
        // leave exercise 4 unmarked, with no answers and no chosen tile.
        QTest::qWait(500);
        QVERIFY(!f.page->isSubmitted());
        QVERIFY(!f.page->marking());
        QCOMPARE(f.page->answers().size(), 0);
        QVERIFY(!f.card(0).tiles().at(0)->isChosen());
    }

    void exerciseOfTheWrongShape_data()
    {
        QTest::addColumn<ComprehensionKind>("kind");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        // Each row breaks the exercise shape differently: a text id, options given as a string, or
        // data as an array. The message names the kind.
        QTest::newRow("id as text") << ComprehensionKind::listening << QByteArray("{'id':'3'}")
                                    << "生成听力练习返回数据格式错误";
        QTest::newRow("options not a list")
            << ComprehensionKind::reading << QByteArray("{'id':3,'quizzes':[{'options':'A'}]}")
            << "生成阅读文章返回数据格式错误";
        QTest::newRow("data not an object")
            << ComprehensionKind::reading << QByteArray("[]") << "生成阅读文章返回数据格式错误";
    }
    void exerciseOfTheWrongShape()
    {
        QFETCH(ComprehensionKind, kind);
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        // The exercise reply is a code-200 envelope around the malformed data, built with
        // marking().
        ComprehensionFixture f(kind, marking(data.constData()));
        f.waitForExercise();
        QCOMPARE(f.app.snackBarText(), message);
        QCOMPARE(f.view().state().body, Body::empty);
    }

    void noQuestionsCannotBeSubmitted_data() { addKinds(); }
    void noQuestionsCannotBeSubmitted()
    {
        QFETCH(ComprehensionKind, kind);
        // An exercise whose question list is empty.
        ComprehensionFixture f(kind, comprehensionExercise(3, {}));
        f.waitForExercise();
        QVERIFY(f.sheet().showsQuestionsMissing());
        QVERIFY(!f.canSubmit());
    }

    // Reading: numbered questions; choices for "multiple_choice" and "true_false" only; plain
    // words stand for themselves; every answer is needed; a missing level reads B1.
    void readingAnswersInFieldsAndTiles()
    {
        // Question 1 is true_false with a padded " True " option. Question 2 is dictation although
        // it has options, and question 3 has no options at all.
        ComprehensionFixture f(
            ComprehensionKind::reading,
            comprehensionExercise(
                3, jsonLiteral("{'id':1,'question_type':'true_false','question':'Q1','options':"
                               "[' True ','False']},{'id':2,'question_type':'dictation','question':"
                               "'Q2','options':['A. x']},{'id':3,'question_type':'short','question':"
                               "'Q3'}")));
        f.waitForExercise();
        // The choice question gets tiles and no text field. The dictation question gets a field
        // and no tiles, despite its option.
        QVERIFY(!f.card(0).field());
        QVERIFY(f.card(1).field());
        QVERIFY(f.card(1).tiles().isEmpty());
        QVERIFY(f.card(2).field());
        QCOMPARE(f.card(2).findChild<QLabel*>("questionNumber")->text(), QStringLiteral("3"));
        QCOMPARE(f.card(2).field()->placeholderText(), QStringLiteral("输入你的答案..."));
        // The static_cast holds because the fixture was built for the reading kind.
        auto& article = static_cast<ReadingPage*>(f.page.data())->materialView();
        QCOMPARE(article.tagText(), QStringLiteral("B1 · 480 词"));

        f.choose(0, 0);
        // Typed text is sent as typed, spaces included, while the chosen " True " is sent trimmed.
        f.type(2, QStringLiteral(" because "));
        QVERIFY(!f.canSubmit());
        f.type(1, QStringLiteral("I like tea"));
        QVERIFY(f.canSubmit());
        // An answer of spaces counts as unanswered again, so submitting is off until real text
        // returns.
        f.type(1, QStringLiteral("   "));
        QVERIFY(!f.canSubmit());
        f.type(1, QStringLiteral("I like tea"));
        f.submit(marking("{'score':90,'results':[]}"));
        QTRY_VERIFY(f.page->isSubmitted());
        QVERIFY(!f.card(1).field()->isEnabled());
        // Trace: question 1 was chosen first, question 3 typed next and question 2 typed last,
        // giving the order 1, 3, 2.
        QVERIFY(f.sentAnswers(3) == Json::parse(R"([{"quiz_id":1,"user_answer":"True"},
            {"quiz_id":3,"user_answer":" because "},{"quiz_id":2,"user_answer":"I like tea"}])"));
    }
};

QTEST_MAIN(TestComprehensionPage)
#include "tst_comprehension_page.moc"
