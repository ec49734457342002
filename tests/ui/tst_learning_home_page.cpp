/*
 * Tests for the learning home page against a scripted HTTP server. Each test builds a Fixture that
 * registers the topics answer, makes a LearningHomePage the navigator root and shows the main
 * window, then drives the view through its loading, list, empty and error pages, retry and F5
 * reloads, card status text, and deleting through a card's more button and its confirmation
 * dialog. The fixture's card and dialog lookups return null until that card or dialog exists,
 * which is why tests wait with QTRY before using them.
 */
#include "json_literal.h"
#include "navigation/navigator.h"
#include "pages/learning/topics/delete_topic_dialog.h"
#include "pages/learning/topics/learning_home_page.h"
#include "pages/learning/topics/topic_card.h"
#include "pages/learning/topics/topic_more_button.h"
#include "scripted_app_context.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Shared by the list answers, the retry and refresh request counts, and the delete path for topic
// 7 built on it.
const QString topicsPath = QStringLiteral("/api/learning/topics/");

// Wraps a topics array in the success envelope, code 200 with data.topics; the array goes through
// jsonLiteral, as every single-quoted sample in these tests does, so "[]" gives an empty list and
// the empty page.
TestHttpServer::Answer topicsAnswer(const QByteArray& topics)
{
    return TestHttpServer::json(
        "{\"code\":200,\"data\":{\"topics\":" + jsonLiteral(topics.constData()) + "}}");
}

// A preset topic with no progress and a user topic, id 7, with vocabulary progress; the delete
// tests act on id 7.
const char* const twoTopics =
    "[{'id':1,'name':'早餐','description':'点餐','difficulty':'A1','icon':'🍳','is_preset':true},"
    "{'id':7,'name':'我的旅行','difficulty':'B2','is_preset':false,'word_count':25,"
    "'user_progress':{'vocab_learned':10,'vocab_total':25,'overall_progress':20}}]";

struct Fixture {
    // The answer is registered before the page is created, so it is in place for whatever load the
    // page starts.
    explicit Fixture(const TestHttpServer::Answer& first)
    {
        app.server.answer("GET", topicsPath, first);
        page = new LearningHomePage(app.context);
        app.window.navigator().setRoot(page);
        // A known starting size lets statesFollowTheLoad check that no state, even very long
        // names, changes the window size.
        app.window.resize(MainWindow::initialSize);
        app.window.show();
    }

    LearningHomeView& view() const { return page->view(); }
    // Searches the cards currently shown, so it returns nullptr for a topic that was deleted or
    // not yet rendered.
    TopicCard* card(qint64 id) const
    {
        for (TopicCard* card : view().cards()) {
            if (card->topic().id == id)
                return card;
        }
        return nullptr;
    }
    // The first DeleteTopicDialog anywhere under the window; null once the dialog has closed and
    // gone.
    DeleteTopicDialog* dialog() const { return app.window.findChild<DeleteTopicDialog*>(); }

    ScriptedAppContext app;
    LearningHomePage* page;
};

} // namespace

class TestLearningHomePage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    // A long list is built a screenful at a time; a list shown meanwhile replaces it whole.
    void aLongListIsBuiltWholeAndInOrder()
    {
        // Builds a loaded state with ids 1 to count named "topic N" and topicsRevision equal to
        // count, so renders of 30 and 3 topics carry different revisions.
        auto topics = [](int count) {
            LearningHomeState state;
            state.loading = false;
            for (int id = 1; id <= count; ++id) {
                LearningTopic topic;
                topic.id = id;
                topic.name = QStringLiteral("topic %1").arg(id);
                state.topics.append(topic);
            }
            state.topicsRevision = count;
            return state;
        };
        auto shownIds = [](const LearningHomeView& view) {
            QList<qint64> ids;
            for (const TopicCard* card : view.cards())
                ids.append(card->topic().id);
            return ids;
        };
        LearningHomeView view;
        view.render(topics(30));
        QVERIFY(!view.cards().isEmpty());
        // Rendered while the 30-topic list may still be filling in; the result must be exactly ids
        // 1, 2, 3, with nothing left over from the first list.
        view.render(topics(3));
        QTRY_COMPARE(shownIds(view), (QList<qint64>{1, 2, 3}));
        // Gives any pending batch from the earlier render time to append cards; the count must
        // still be 3.
        QTest::qWait(50);
        QCOMPARE(view.cards().size(), 3);

        view.render(topics(30));
        QTRY_COMPARE(view.cards().size(), 30);
        QCOMPARE(shownIds(view).last(), 30);
        // Counting all TopicCard children also catches cards dropped from the list but left alive
        // under the view.
        QCOMPARE(view.findChildren<TopicCard*>().size(), 30);
    }

    // Each row gives the server answer, the page the view should settle on, and the number of
    // cards it should show.
    void statesFollowTheLoad_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cards");
        QTest::newRow("list") << topicsAnswer(twoTopics) << "list" << 2;
        QTest::newRow("empty") << topicsAnswer("[]") << "empty" << 0;
        const QByteArray longName = "[{'id':1,'name':'" + QByteArray(1000, 'a')
                                    + "','description':'" + QByteArray(1000, 'b')
                                    + "'},{'id':2,'name':'🍳🥐☕'}]";
        QTest::newRow("very long and emoji names") << topicsAnswer(longName) << "list" << 2;
        QTest::newRow("server message")
            << TestHttpServer::json(jsonLiteral("{'code':500,'message':'服务维护中'}"), 500)
            << "error" << 0;
        // An id sent as a string is treated as a failed load, not as a list.
        QTest::newRow("wrong types") << topicsAnswer("[{'id':'1'}]") << "error" << 0;
    }
    void statesFollowTheLoad()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, shown);
        QFETCH(int, cards);
        // The 300 ms delay keeps the answer away long enough for the loading page to be seen
        // first.
        Fixture f(answer.delayedBy(300ms));
        QCOMPARE(f.view().shownPage(), QStringLiteral("loading"));
        QTRY_COMPARE(f.view().shownPage(), shown);
        QCOMPARE(f.view().cards().size(), cards);
        QCOMPARE(f.app.window.size(), MainWindow::initialSize);
        if (shown == "error") {
            const QString text = f.view().findChild<QLabel*>("errorText")->text();
            // The error page must say something, and must not show a raw exception text.
            QVERIFY2(!text.contains("Exception: ") && !text.isEmpty(), qPrintable(text));
        }
    }

    void retryAndRefreshLoadAgain()
    {
        // The connection is cut before any answer, so the first load ends on the error page.
        Fixture f(TestHttpServer::json("{}").cutAt(TestHttpServer::Cut::beforeAnswer));
        QTRY_COMPARE(f.view().shownPage(), QStringLiteral("error"));
        f.app.server.answer("GET", topicsPath, topicsAnswer(twoTopics));
        f.view().findChild<QAbstractButton*>("retryButton")->click();
        QTRY_COMPARE(f.view().shownPage(), QStringLiteral("list"));

        f.app.server.answer("GET", topicsPath, topicsAnswer("[]"));
        // Counted before F5 so the check below proves the key sends exactly one more load.
        const qsizetype loadsBefore = f.app.server.requests("GET", topicsPath).size();
        // F5 reaches the page only through the active window, so activation is awaited first.
        f.app.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.app.window));
        QTest::keyClick(&f.app.window, Qt::Key_F5);
        QTRY_COMPARE(f.view().shownPage(), QStringLiteral("empty"));
        QCOMPARE(f.app.server.requests("GET", topicsPath).size(), loadsBefore + 1);
    }

    void cardsShowWhatIsLeftToDo()
    {
        // A preset with no progress, a topic with every part done but no is_completed flag, a
        // completed one, and one halfway through.
        Fixture f(topicsAnswer(
            "[{'id':1,'name':'早餐','is_preset':true},"
            "{'id':2,'name':'done but open','user_progress':{'vocab_learned':10,'vocab_total':10,"
            "'writings_completed':1,'readings_completed':1,'listenings_completed':1,'speakings_"
            "completed':1,"
            "'overall_progress':100}},"
            "{'id':3,'name':'finished','user_progress':{'is_completed':true,'overall_progress':100}"
            "},"
            "{'id':4,'name':'halfway','word_count':25,'user_progress':{'vocab_learned':10,'vocab_"
            "total':25,"
            "'speakings_completed':2,'overall_progress':40}}]"));
        QTRY_COMPARE(f.view().cards().size(), 4);

        TopicCard* preset = f.card(1);
        // The preset card has no more button or progress bar, and its status names all five parts.
        QVERIFY(!preset->moreButton());
        QCOMPARE(preset->findChild<QLabel*>("topicStatus")->text(),
                 QStringLiteral("未完成：词汇 · 写作 · 阅读 · 听力 · 口语"));
        QVERIFY(!preset->findChild<QProgressBar*>());

        QVERIFY(f.card(2)->moreButton());
        // Every part done without is_completed still shows no status label, although overall
        // progress is 100.
        QVERIFY(!f.card(2)->findChild<QLabel*>("topicStatus"));
        QCOMPARE(f.card(3)->findChild<QLabel*>("topicStatus")->text(), QStringLiteral("已完成 ✓"));
        // Vocabulary at 10 of 25 and two speakings count as started, so only the three parts with
        // nothing done are listed.
        QCOMPARE(f.card(4)->findChild<QLabel*>("topicStatus")->text(),
                 QStringLiteral("未完成：写作 · 阅读 · 听力"));
        QCOMPARE(f.card(4)->findChild<QLabel*>("topicWordCount")->text(),
                 QStringLiteral("25个词汇"));
        QCOMPARE(f.card(4)->findChild<QProgressBar*>()->value(), 40);
    }

    void deletingShowsASpinnerThenRemovesTheTopic()
    {
        Fixture f(topicsAnswer(twoTopics));
        QTRY_COMPARE(f.view().cards().size(), 2);
        // The delay keeps the delete pending long enough to see the busy state.
        f.app.server.answer("DELETE", "/api/learning/topics/7/",
                            TestHttpServer::json(R"({"code":200})").delayedBy(300ms));
        f.card(7)->moreButton()->deleteAction()->trigger();
        QTRY_VERIFY(f.dialog());
        QVERIFY(f.dialog()->findChild<QLabel*>());
        f.dialog()->accept();

        // While the request is out the page records the id being deleted and that card's more
        // button shows busy; both clear once the card is removed.
        QTRY_COMPARE(f.page->state().deletingId, std::optional<qint64>(7));
        QVERIFY(f.card(7)->moreButton()->isBusy());
        QTRY_COMPARE(f.view().cards().size(), 1);
        QVERIFY(!f.page->state().deletingId);
        QCOMPARE(f.app.snackBarText(), QStringLiteral("已删除「我的旅行」"));
    }

    void aFailedOrDeclinedDeleteKeepsTheTopic()
    {
        Fixture f(topicsAnswer(twoTopics));
        QTRY_COMPARE(f.view().cards().size(), 2);
        f.card(7)->moreButton()->deleteAction()->trigger();
        QTRY_VERIFY(f.dialog());
        // Declining closes the dialog without any DELETE request reaching the server.
        f.dialog()->done(PromptDialog::declinedCode);
        QTRY_VERIFY(!f.dialog());
        QCOMPARE(f.app.server.requests("DELETE", "/api/learning/topics/7/").size(), 0);

        // A 404 with a message: the snack bar shows the server's text, the card stays and its
        // button is no longer busy.
        f.app.server.answer(
            "DELETE", "/api/learning/topics/7/",
            TestHttpServer::json(jsonLiteral("{'code':404,'message':'主题不存在'}"), 404));
        f.card(7)->moreButton()->deleteAction()->trigger();
        QTRY_VERIFY(f.dialog());
        f.dialog()->accept();
        QTRY_COMPARE(f.app.snackBarText(), QStringLiteral("主题不存在"));
        QCOMPARE(f.view().cards().size(), 2);
        QVERIFY(!f.card(7)->moreButton()->isBusy());
    }
};

QTEST_MAIN(TestLearningHomePage)
#include "tst_learning_home_page.moc"
