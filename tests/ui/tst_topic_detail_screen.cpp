/*
 * Exercises TopicDetailScreen against a scripted app context whose test server answers the topic's
 * detail request. Each Fixture registers that answer, builds the screen for a topic, a preset one
 * by default, and pushes it, keeping the result the page closes with. The tests cover how the
 * fetched detail merges into the topic and the cost texts when the fetch fails. They also cover
 * re-fetching after a mode page closes, overlapping refreshes, the cards' widths in the window,
 * and delete failing and then succeeding.
 */
#include "json_literal.h"
#include "navigation/navigator.h"
#include "pages/learning/topics/delete_topic_dialog.h"
#include "pages/learning/topics/learning_mode_card.h"
#include "pages/learning/topics/topic_detail_screen.h"
#include "pages/learning/topics/topic_header_card.h"
#include "pages/learning/topics/topic_more_button.h"
#include "scripted_app_context.h"
#include "widgets/credit_prompt.h"

#include <QPointer>
#include <QTest>

using namespace std::chrono_literals;

// Registers LearningSkill with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(LearningSkill)

namespace {

// Must match presetTopic's id 4, since the screen requests this path for that topic.
const QString detailPath = QStringLiteral("/api/learning/topics/4/");

LearningTopic presetTopic()
{
    LearningTopic topic;
    topic.id = 4;
    topic.name = QStringLiteral("旅行");
    topic.isPreset = true;
    topic.wordCount = 6;
    return topic;
}

TestHttpServer::Answer detail(const char* data)
{
    // Wraps the given payload in the server's envelope with code 200.
    return TestHttpServer::json("{\"code\":200,\"data\":" + jsonLiteral(data) + "}");
}

struct Fixture {
    explicit Fixture(const TestHttpServer::Answer& answer,
                     const LearningTopic& topic = presetTopic())
    {
        // The answer is registered before the screen exists, because the screen is already
        // refreshing right after the push.
        app.server.answer("GET", detailPath, answer);
        screen = new TopicDetailScreen(app.context, topic);
        // result fills in when the page closes; the delete test reads it.
        result = app.push(screen);
    }

    // The mode page pushed above the screen.
    QWidget* modeOnTop()
    {
        Navigator& navigator = app.window.navigator();
        // Waits for some other page to be on top. qFatal is used rather than a failed check
        // because callers use the returned widget directly.
        if (!QTest::qWaitFor([&] { return navigator.currentWidget() != screen; }))
            qFatal("no mode page opened");
        return navigator.currentWidget();
    }

    ScriptedAppContext app;
    // QPointer turns null if the navigator deletes the screen.
    QPointer<TopicDetailScreen> screen;
    ScriptedAppContext::PageResult result;
};

} // namespace

class TestTopicDetailScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void refreshMergesTheDetail()
    {
        // The 200 ms delay keeps the refresh running long enough to check the loading state first.
        Fixture f(detail("{'id':4,'name':'Travel','words':'many','progress':{'vocab_learned':10,"
                         "'vocab_total':25,'readings_completed':1,'overall_progress':40}}")
                      .delayedBy(200ms));
        QVERIFY(f.screen->isRefreshing());
        QVERIFY(f.screen->header().isSpinning());
        // A preset topic has no more button until the detail says otherwise.
        QVERIFY(!f.screen->moreButton());
        QTRY_VERIFY(!f.screen->isRefreshing());
        QVERIFY(!f.screen->header().isSpinning());

        QCOMPARE(f.screen->topic().name, QStringLiteral("Travel"));
        // 'words' is not a list here, so the word count keeps the topic's 6.
        QCOMPARE(f.screen->topic().wordCount, 6);
        // "is_preset" left out: the topic no longer counts as preset, so it can be deleted.
        QVERIFY(f.screen->moreButton());
        // overall_progress 40 shows as 40% in the header.
        QCOMPARE(f.screen->header().progressText(), QStringLiteral("完成进度 40%"));
        // Ten of 25 words learned marks vocabulary as done here; the next test shows that 5 of 6
        // does not.
        QVERIFY(f.screen->header().isSkillChecked(LearningSkill::vocabulary));
        QVERIFY(f.screen->modeCard(LearningSkill::vocabulary)->isDone());
        // readings_completed 1 marks reading as done; writing has no progress field and stays
        // undone.
        QVERIFY(f.screen->modeCard(LearningSkill::reading)->isDone());
        QVERIFY(!f.screen->modeCard(LearningSkill::writing)->isDone());
    }

    void presetStaysPresetAndFewWordsAreNotEnough()
    {
        Fixture f(detail("{'is_preset':true,'words':[{},{},{},{},{},{}],'progress':{'vocab_learned'"
                         ":5,'vocab_total':6}}"));
        QTRY_VERIFY(!f.screen->isRefreshing());
        QVERIFY(!f.screen->moreButton());
        QVERIFY(!f.screen->modeCard(LearningSkill::vocabulary)->isDone());
        QVERIFY(!f.screen->header().isSkillChecked(LearningSkill::vocabulary));
    }

    void costsComeFromTheRules()
    {
        // A 500 leaves the topic as it was given, so the name and the cost texts come from the app
        // itself.
        Fixture f(TestHttpServer::json("{}", 500));
        QTRY_VERIFY(!f.screen->isRefreshing());
        QCOMPARE(f.screen->topic().name, QStringLiteral("旅行"));
        QCOMPARE(f.screen->modeCard(LearningSkill::vocabulary)->costText(),
                 QStringLiteral("闪卡和测验不扣费。首次生成 25 个词消耗 15 "
                                "点岚露，不够还可以再要一批，最多 200 个"));
        QCOMPARE(f.screen->modeCard(LearningSkill::writing)->costText(),
                 QStringLiteral("出题消耗 5 点岚露，批改按字数 10–40 点"));
        QCOMPARE(f.screen->modeCard(LearningSkill::listening)->costText(),
                 QStringLiteral("生成听力材料消耗 20 点岚露，答题不扣费"));
        QCOMPARE(f.screen->modeCard(LearningSkill::speaking)->costText(),
                 QStringLiteral("开场消耗 5 点岚露，每轮消耗 2 点岚露，评分消耗 15 点岚露"));
        QCOMPARE(f.screen->findChild<LearningCostNote*>("chargedModesNote")->text(),
                 QStringLiteral("带消耗说明的项目会扣岚露。闪卡、测验和答题不扣。"));
    }

    void aModeOpensAndRefreshesOnReturn_data()
    {
        QTest::addColumn<LearningSkill>("skill");
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("listening") << LearningSkill::listening << QByteArray("ListeningPage");
        QTest::newRow("reading") << LearningSkill::reading << QByteArray("ReadingPage");
    }
    void aModeOpensAndRefreshesOnReturn()
    {
        QFETCH(LearningSkill, skill);
        QFETCH(QByteArray, page);
        Fixture f(detail("{'is_preset':true}"));
        QTRY_VERIFY(!f.screen->isRefreshing());
        // One request so far: the refresh started on push.
        QCOMPARE(f.app.server.requests("GET", detailPath).size(), 1);
        // Emits the card's tapped signal directly instead of clicking it.
        emit f.screen->modeCard(skill)->tapped();
        QWidget* mode = f.modeOnTop();
        QCOMPARE(mode->metaObject()->className(), page);
        f.app.window.navigator().close(mode);
        // Closing the mode page makes the screen fetch the detail a second time.
        QTRY_COMPARE(f.app.server.requests("GET", detailPath).size(), 2);
    }

    void overlappingRefreshesEndWithTheLastAnswer()
    {
        // The first refresh answers after 400 ms. The answer is then swapped, so the second
        // refresh answers at once and finishes first.
        Fixture f(detail("{'name':'slow'}").delayedBy(400ms));
        QTRY_COMPARE(f.app.server.requests("GET", detailPath).size(), 1);
        f.app.server.answer("GET", detailPath, detail("{'name':'quick'}"));
        emit f.screen->modeCard(LearningSkill::writing)->tapped();
        f.app.window.navigator().close(f.modeOnTop());
        // The quick answer lands while the slow one is still pending, so the header keeps
        // spinning.
        QTRY_COMPARE(f.screen->topic().name, QStringLiteral("quick"));
        QVERIFY(f.screen->header().isSpinning());
        QTRY_VERIFY(!f.screen->isRefreshing());
        // The slow answer arrives last and wins, and only then does the refresh end.
        QCOMPARE(f.screen->topic().name, QStringLiteral("slow"));
        QVERIFY(!f.screen->header().isSpinning());
    }

    // Long cost lines and a very long name wrap inside the window instead of running off it.
    void everyCardFitsTheWindowsWidth()
    {
        LearningTopic topic = presetTopic();
        // Thousand-character strings without spaces give the layout no natural break points.
        topic.name = QString(1000, u'a');
        topic.description = QString(1000, u'描');
        // A 500 keeps these long values from being replaced by server data.
        Fixture f(TestHttpServer::json("{}", 500), topic);
        f.app.window.resize(MainWindow::initialSize);
        QTRY_VERIFY(!f.screen->isRefreshing());
        // Confirms the resize took effect before the edges are measured.
        QCOMPARE(f.app.window.size(), MainWindow::initialSize);
        QList<QWidget*> cards{&f.screen->header()};
        for (const LearningSkill skill : allLearningSkills)
            cards.append(f.screen->modeCard(skill));
        for (QWidget* card : cards) {
            // Maps each card's right edge into the screen's coordinates.
            const int rightEdge = card->mapTo(f.screen, QPoint(card->width(), 0)).x();
            QVERIFY2(rightEdge <= f.screen->width(), qPrintable(card->accessibleName()));
        }
    }

    void deletingClosesWithTrueOrShowsTheFailure()
    {
        LearningTopic own = presetTopic();
        // Only a topic that is not preset has a more button with a delete action.
        own.isPreset = false;
        Fixture f(detail("{}"), own);
        QTRY_VERIFY(!f.screen->isRefreshing());
        f.app.server.answer(
            "DELETE", detailPath,
            TestHttpServer::json(jsonLiteral("{'code':500,'message':'稍后再试'}"), 500));
        f.screen->moreButton()->deleteAction()->trigger();
        QTRY_VERIFY(f.app.window.findChild<DeleteTopicDialog*>());
        f.app.window.findChild<DeleteTopicDialog*>()->accept();
        QTRY_COMPARE(f.app.snackBarText(), QStringLiteral("稍后再试"));
        // After the failure the screen leaves its deleting state and the button is no longer busy,
        // so the user can try again.
        QVERIFY(!f.screen->isDeleting());
        QVERIFY(!f.screen->moreButton()->isBusy());

        // The second attempt gets a success answer.
        f.app.server.answer("DELETE", detailPath, TestHttpServer::json(R"({"code":200})"));
        // Waits for the old dialog to go so that findChild below finds the new one.
        QTRY_VERIFY(!f.app.window.findChild<DeleteTopicDialog*>());
        f.screen->moreButton()->deleteAction()->trigger();
        QTRY_VERIFY(f.app.window.findChild<DeleteTopicDialog*>());
        f.app.window.findChild<DeleteTopicDialog*>()->accept();
        // The result is set only when the screen closes itself; true means the topic was deleted.
        QTRY_VERIFY(f.result->has_value());
        QCOMPARE(f.result->value(), QVariant(true));
    }
};

QTEST_MAIN(TestTopicDetailScreen)
#include "tst_topic_detail_screen.moc"
