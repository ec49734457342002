/*
 * Tests the writing page through ScriptedAppContext. Fixture registers the answer to the task
 * request, creates and pushes the page, and waits until it is no longer busy. Tests then type or
 * paste into the essay editor and check the cost note, the submit button's label and enabled
 * state, and the marking requests sent. They also check whether the view shows the editor, an
 * error or a result.
 */
#include "json_literal.h"
#include "navigation/navigator.h"
#include "pages/learning/writing/essay_editor.h"
#include "pages/learning/writing/score_badge.h"
#include "pages/learning/writing/writing_page.h"
#include "pages/learning/writing/writing_result_view.h"
#include "pages/learning/writing/writing_task_card.h"
#include "pages/learning/writing/writing_view.h"
#include "scripted_app_context.h"
#include "services/billing/credit_rules.h"
#include "theme/quelm_button.h"
#include "theme/quelm_palette.h"
#include "widgets/credit_prompt.h"
#include "widgets/insufficient_credits_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextCursor>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

const QString promptPath = QStringLiteral("/api/learning/writing/generate-prompt");

// Wraps `data` in a code-200 envelope. The data here is written with single quotes and passed
// through jsonLiteral before being embedded.
TestHttpServer::Answer envelope(const char* data)
{
    return TestHttpServer::json("{\"code\":200,\"data\":" + jsonLiteral(data) + "}");
}

// The guiding questions and vocabulary mix plain strings with objects holding `text` or `word`.
// showsTheTask expects both forms to be shown.
const char* task = "{'id':42,'prompt':'Describe your breakfast.','guiding_questions':['What do you eat?',"
                   "{'text':'Who cooks?'}],'key_vocabulary':[{'word':'toast'},'cereal']}";

LearningTopic topic()
{
    LearningTopic topic;
    // Id 7 is what the task request is expected to send as `topic_id`.
    topic.id = 7;
    topic.name = QStringLiteral("早餐");
    topic.icon = QStringLiteral("🍳");
    return topic;
}

struct Fixture {
    explicit Fixture(const TestHttpServer::Answer& taskAnswer = envelope(task))
    {
        // The answer is registered before the page is created and pushed, so the page's first task
        // request finds it.
        app.server.answer("POST", promptPath, taskAnswer);
        page = new WritingPage(app.context, topic());
        result = app.push(page);
        QTRY_VERIFY(!page->isBusy());
    }

    WritingView& view() const { return page->view(); }
    EssayEditor& essay() const { return view().essay(); }
    QuelmButton& submit() const { return view().submitButton(); }
    QString note() const { return view().costNote().text(); }
    // Inserts at the cursor as one edit, so line breaks and emoji arrive that can't be typed with
    // key clicks.
    void paste(const QString& text) const { essay().textCursor().insertText(text); }
    void answerMarking(qint64 id, const TestHttpServer::Answer& answer)
    {
        // The marking endpoint has the exercise id in its path, so each id needs its own answer
        // and request list.
        app.server.answer("POST", QStringLiteral("/api/learning/writing/%1/submit").arg(id), answer);
    }
    QList<TestHttpServer::Request> markings(qint64 id) const
    {
        return app.server.requests("POST", QStringLiteral("/api/learning/writing/%1/submit").arg(id));
    }

    ScriptedAppContext app;
    // QPointer turns null if the page is deleted.
    QPointer<WritingPage> page;
    ScriptedAppContext::PageResult result;
};

} // namespace

class TestWritingPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void showsTheTask()
    {
        Fixture f;
        WritingTaskCard& card = f.view().taskCard();
        QCOMPARE(card.promptText(), QStringLiteral("Describe your breakfast."));
        QCOMPARE(card.guidanceLines(), (QStringList{QStringLiteral("•  What do you eat?"), QStringLiteral("•  Who cooks?")}));
        QCOMPARE(card.vocabularyTags(), (QStringList{QStringLiteral("toast"), QStringLiteral("cereal")}));
        // The request body is compared byte for byte: topic 7, with a 300 to 500 word range.
        QCOMPARE(f.app.server.requests("POST", promptPath).constFirst().body,
                 QByteArray(R"({"topic_id":7,"min_words":300,"max_words":500})"));
    }

    // The note and the button follow the essay on every keystroke, through every price tier.
    void costFollowsTheEssay_data()
    {
        // Empty or whitespace-only essays show the range note and a disabled, unpriced button.
        // From 1 to 200 words the price is 10, 201 gives 15, 801 gives 25 and 2001 gives 40. The
        // mixed row of 150 Chinese characters and 300 " ab" words lands in the 15 tier. Two emoji
        // still count as priced text.
        QTest::addColumn<QString>("essay");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("enabled");
        const QString range = QStringLiteral("批改按字数计费：200 词内 10 点，更长最多 40 点");
        QTest::newRow("empty") << QString() << range << QStringLiteral("提交批改") << false;
        QTest::newRow("spaces and lines") << QStringLiteral("   \n  ") << range << QStringLiteral("提交批改") << false;
        QTest::newRow("first letter") << QStringLiteral("I") << QStringLiteral("按当前字数，消耗 10 点岚露")
                                      << QStringLiteral("提交批改（10 点）") << true;
        QTest::newRow("200 words") << QStringLiteral("word ").repeated(200) << QStringLiteral("按当前字数，消耗 10 点岚露")
                                   << QStringLiteral("提交批改（10 点）") << true;
        QTest::newRow("201 words") << QStringLiteral("word ").repeated(201) << QStringLiteral("按当前字数，消耗 15 点岚露")
                                   << QStringLiteral("提交批改（15 点）") << true;
        QTest::newRow("801 words") << QStringLiteral("word ").repeated(801) << QStringLiteral("按当前字数，消耗 25 点岚露")
                                   << QStringLiteral("提交批改（25 点）") << true;
        QTest::newRow("2001 words") << QStringLiteral("word ").repeated(2001) << QStringLiteral("按当前字数，消耗 40 点岚露")
                                    << QStringLiteral("提交批改（40 点）") << true;
        QTest::newRow("Chinese and more English") << QStringLiteral("早").repeated(150) + QStringLiteral(" ab").repeated(300)
                                                  << QStringLiteral("按当前字数，消耗 15 点岚露")
                                                  << QStringLiteral("提交批改（15 点）") << true;
        QTest::newRow("emoji only") << QStringLiteral("😀😀") << QStringLiteral("按当前字数，消耗 10 点岚露")
                                    << QStringLiteral("提交批改（10 点）") << true;
    }

    void costFollowsTheEssay()
    {
        QFETCH(QString, essay);
        QFETCH(QString, note);
        QFETCH(QString, button);
        QFETCH(bool, enabled);
        Fixture f;
        f.essay().setFocus();
        // Short plain ASCII is typed key by key; the rest (line breaks, emoji) arrives as a paste.
        if (essay.size() < 10 && std::all_of(essay.begin(), essay.end(), [](QChar c) { return c.unicode() > 31 && c.unicode() < 127; }))
            QTest::keyClicks(&f.essay(), essay);
        else
            f.paste(essay);
        QCOMPARE(f.note(), note);
        QCOMPARE(f.submit().text(), button);
        QCOMPARE(f.submit().isEnabled(), enabled);
    }

    // Typing inside words, deleting across them and undoing keep the running count right.
    void editsInsideTheEssayKeepTheCountRight()
    {
        Fixture f;
        f.paste(QStringLiteral("word ").repeated(200));
        QTextCursor cursor = f.essay().textCursor();
        cursor.setPosition(2);
        f.essay().setTextCursor(cursor);
        // The cursor sits after "wo" in the first word, so typing " x" makes "wo xrd" and 200
        // words become 201, moving the price from 10 to 15.
        QTest::keyClicks(&f.essay(), QStringLiteral(" x"));  // "wo xrd": one word becomes two
        QCOMPARE(f.essay().essayLength(), 201);
        QCOMPARE(f.submit().text(), QStringLiteral("提交批改（15 点）"));
        // Two backspaces remove "x" and the space, bringing the count back to 200 and the price to
        // 10.
        QTest::keyClick(&f.essay(), Qt::Key_Backspace);
        QTest::keyClick(&f.essay(), Qt::Key_Backspace);
        QCOMPARE(f.submit().text(), QStringLiteral("提交批改（10 点）"));
        f.essay().selectAll();
        QTest::keyClick(&f.essay(), Qt::Key_Delete);
        QCOMPARE(f.submit().text(), QStringLiteral("提交批改"));
        // Undo restores the whole deleted text, and the running count must agree with a fresh
        // count of the text.
        f.essay().undo();
        QCOMPARE(f.essay().essayLength(), 200);
        const CreditRules rules;
        QCOMPARE(learningEssayCostOfLength(rules, f.essay().essayLength()),
                 learningEssayCost(rules, f.essay().toPlainText()));
    }

    void exerciseIdIsReadLoosely_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("id");
        // Three cases: a numeric string in `exercise_id`, a real `id` of 42.9 taken as 42, and
        // `id` chosen over `exercise_id` when both are present.
        QTest::newRow("exercise_id as text") << QByteArray("{'exercise_id':'42','prompt':'p'}") << qint64(42);
        QTest::newRow("real id truncated") << QByteArray("{'id':42.9,'prompt':'p'}") << qint64(42);
        QTest::newRow("id wins") << QByteArray("{'id':7,'exercise_id':42,'prompt':'p'}") << qint64(7);
    }

    void exerciseIdIsReadLoosely()
    {
        QFETCH(QByteArray, data);
        QFETCH(qint64, id);
        Fixture f(envelope(data.constData()));
        QCOMPARE(f.page->exerciseId(), std::optional<qint64>(id));
        f.answerMarking(id, envelope("{'score':8}"));
        f.paste(QStringLiteral("  My breakfast.\n"));
        f.submit().click();
        QTRY_COMPARE(f.markings(id).size(), 1);
        // The body carries the essay trimmed: the leading spaces and trailing newline are gone.
        QCOMPARE(f.markings(id).constFirst().body, QByteArray(R"({"essay_text":"My breakfast."})"));
    }

    void taskWithoutIdCannotBeSubmitted()
    {
        // "forty" gives no numeric id, so the button still shows the price but stays disabled.
        Fixture f(envelope("{'exercise_id':'forty','prompt':'p'}"));
        QVERIFY(!f.page->exerciseId());
        f.paste(QStringLiteral("My breakfast."));
        QCOMPARE(f.submit().text(), QStringLiteral("提交批改（10 点）"));
        QVERIFY(!f.submit().isEnabled());
    }

    // A failed marking keeps the essay, the task and the id, shows the error above the editor
    // and lets the user submit again.
    void failedMarkingKeepsTheEssay()
    {
        Fixture f;
        // The 150 ms delay keeps the page busy long enough to check its busy state right after the
        // click.
        f.answerMarking(42, TestHttpServer::json(R"({"code":500,"message":"批改服务繁忙"})", 500).delayedBy(150ms));
        f.paste(QStringLiteral("word ").repeated(300));
        f.submit().click();
        QVERIFY(f.page->isBusy());
        QCOMPARE(f.view().busyText(), QStringLiteral("正在批改"));
        QTRY_VERIFY(!f.page->isBusy());
        QCOMPARE(f.view().markingErrorText(), QStringLiteral("批改服务繁忙"));
        QCOMPARE(f.view().state().body, WritingViewState::Body::editor);
        QCOMPARE(f.essay().toPlainText(), QStringLiteral("word ").repeated(300));
        QCOMPARE(f.view().taskCard().promptText(), QStringLiteral("Describe your breakfast."));
        QVERIFY(f.submit().isEnabled());

        // The second submit is answered with 402, with required and balance in the data. This
        // opens the insufficient-credits dialog and replaces the error text. Both attempts reach
        // the server.
        f.answerMarking(42, TestHttpServer::json(R"({"code":402,"message":"no","data":{"required":15,"balance":3}})", 402));
        f.submit().click();
        QTRY_VERIFY(f.app.window.findChild<InsufficientCreditsDialog*>());
        QTRY_COMPARE(f.view().markingErrorText(), QStringLiteral("岚露余额不足"));
        QCOMPARE(f.markings(42).size(), 2);
    }

    void failedTaskOffersARetry()
    {
        // A failed task request shows the error body with the server's message. The retry button
        // is priced at 5.
        Fixture f(TestHttpServer::json(R"({"code":500,"message":"出题失败了"})", 500));
        QCOMPARE(f.view().state().body, WritingViewState::Body::error);
        QCOMPARE(f.view().errorText(), QStringLiteral("出题失败了"));
        auto* retry = f.page->findChild<QuelmButton*>(QStringLiteral("retryTaskButton"));
        QCOMPARE(retry->text(), QStringLiteral("重试出题（5 点）"));
        // The success answer is registered before the retry click, so the retried request gets the
        // task.
        f.app.server.answer("POST", promptPath, envelope(task));
        retry->click();
        QTRY_COMPARE(f.view().state().body, WritingViewState::Body::editor);
        QCOMPARE(f.view().taskCard().promptText(), QStringLiteral("Describe your breakfast."));
    }

    void resultShowsItsSections_data()
    {
        QTest::addColumn<QByteArray>("exercise");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QRgb>("color");
        // The full row expects all six sections and a positive color for 7. A score of 6.95 prints
        // as "7.0" but takes the warning color, so the color follows the unrounded score. Empty
        // lists and strings drop their sections, and a missing score shows "0.0".
        QTest::newRow("everything")
            << QByteArray("{'score':7,'ai_feedback':{'overall_comment':'Good.','strengths':['clear'],"
                          "'grammar_errors':[{'original':'I eats','correction':'I eat'}],"
                          "'vocabulary_suggestions':[{'original':'good','suggestion':'tasty','reason':'food'}],"
                          "'structure_feedback':'Add an ending.','improved_version':'I eat toast.'}}")
            << QStringList{QStringLiteral("总体评价"), QStringLiteral("亮点"), QStringLiteral("语法错误"),
                           QStringLiteral("词汇建议"), QStringLiteral("结构建议"), QStringLiteral("润色范文")}
            << QStringLiteral("7.0") << QuelmPalette::positive;
        QTest::newRow("only the comment")
            << QByteArray("{'score':6.95,'ai_feedback':{'overall_comment':'Fine.','strengths':[],'structure_feedback':''}}")
            << QStringList{QStringLiteral("总体评价")} << QStringLiteral("7.0") << QuelmPalette::warning;
        QTest::newRow("no score") << QByteArray("{'ai_feedback':{}}") << QStringList{QStringLiteral("总体评价")}
                                  << QStringLiteral("0.0") << QuelmPalette::warning;
    }

    void resultShowsItsSections()
    {
        QFETCH(QByteArray, exercise);
        QFETCH(QStringList, sections);
        QFETCH(QString, score);
        QFETCH(QRgb, color);
        Fixture f;
        f.answerMarking(42, envelope(exercise.constData()));
        f.paste(QStringLiteral("My breakfast."));
        f.submit().click();
        QTRY_COMPARE(f.view().state().body, WritingViewState::Body::result);
        QCOMPARE(f.view().resultView().sectionTitles(), sections);
        auto* badge = f.page->findChild<ScoreBadge*>(QStringLiteral("scoreBadge"));
        QCOMPARE(badge->score(), score);
        QCOMPARE(badge->color().rgba(), color);
        QVERIFY(f.page->findChild<QuelmButton*>(QStringLiteral("newEssayButton")));
    }

    void resultWithoutFeedbackSaysSo()
    {
        Fixture f;
        f.answerMarking(42, envelope("{'score':9}"));
        f.paste(QStringLiteral("My breakfast."));
        f.submit().click();
        QTRY_COMPARE(f.view().state().body, WritingViewState::Body::result);
        // With no `ai_feedback` the result says so, and no new-essay button is offered.
        QCOMPARE(f.page->findChild<QLabel*>(QStringLiteral("noFeedback"))->text(), QStringLiteral("暂无反馈"));
        QVERIFY(!f.page->findChild<QuelmButton*>(QStringLiteral("newEssayButton")));
    }

    // "再来一篇" empties the essay and sets a new task, saying so while it waits.
    void anotherEssayStartsOver()
    {
        Fixture f;
        f.answerMarking(42, envelope("{'score':8,'ai_feedback':{'overall_comment':'Good.'}}"));
        f.paste(QStringLiteral("My breakfast."));
        f.submit().click();
        QTRY_COMPARE(f.view().state().body, WritingViewState::Body::result);
        // The next task is delayed 150 ms so the busy text can be seen, and it carries id 43,
        // which must replace 42.
        f.app.server.answer("POST", promptPath, envelope("{'id':43,'prompt':'Describe your lunch.'}").delayedBy(150ms));
        f.page->findChild<QuelmButton*>(QStringLiteral("newEssayButton"))->click();
        QTRY_VERIFY(f.page->isBusy());
        QCOMPARE(f.view().busyText(), QStringLiteral("正在出题"));
        QTRY_COMPARE(f.view().state().body, WritingViewState::Body::editor);
        QCOMPARE(f.view().taskCard().promptText(), QStringLiteral("Describe your lunch."));
        QVERIFY(f.essay().toPlainText().isEmpty());
        QCOMPARE(f.page->exerciseId(), std::optional<qint64>(43));
    }

    // An essay far beyond any tier is kept whole and priced at the maximum.
    void hugeEssayKeepsEveryWord()
    {
        Fixture f;
        // 50000 words are far past the 2001-word tier, yet the price stays at 40 and the text
        // comes back unchanged.
        const QString essay = QStringLiteral("sentence ").repeated(50000);
        f.paste(essay);
        QCOMPARE(f.essay().essayLength(), 50000);
        QCOMPARE(f.submit().text(), QStringLiteral("提交批改（40 点）"));
        QCOMPARE(f.essay().toPlainText(), essay);
    }
};

QTEST_MAIN(TestWritingPage)
#include "tst_writing_page.moc"
