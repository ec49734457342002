/*
 * Exercises SpeakingPage against a scripted app context with a local HTTP server, fake
 * text-to-speech and a fake recorder. The fixture registers answers for starting, sending a turn
 * and switching mode, then pushes the page and waits for its start to finish. Tests drive the
 * view's field, mic button, chips and finish button, then check requests, bubbles, speech, snack
 * bars and temporary recording files. Timing settings on the fake recorder and a delayed server
 * answer let a release, finish or failure land while other work is still running.
 */
#include "fake_audio_recorder.h"
#include "fake_text_to_speech.h"
#include "json_literal.h"
#include "navigation/navigator.h"
#include "pages/learning/speaking/composer_field.h"
#include "pages/learning/speaking/conversation_bubble.h"
#include "pages/learning/speaking/speaking_page.h"
#include "pages/learning/speaking/speaking_view.h"
#include "pages/learning/topics/topic_choice_buttons.h"
#include "scripted_app_context.h"
#include "theme/quelm_button.h"
#include "theme/quelm_icon_button.h"
#include "widgets/credit_prompt.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Every path after the start carries session id 5, the id the start answer below returns.
const QString startPath = QStringLiteral("/api/learning/speaking/start");
const QString turnPath = QStringLiteral("/api/learning/speaking/5/turn");
const QString modePath = QStringLiteral("/api/learning/speaking/5/switch-mode");
const QString finishPath = QStringLiteral("/api/learning/speaking/5/finish");

// Wraps a data literal in a code 200 envelope; the literals here use single quotes and are passed
// through jsonLiteral.
TestHttpServer::Answer envelope(const char* data)
{
    return TestHttpServer::json("{\"code\":200,\"data\":" + jsonLiteral(data) + "}");
}

const char* session = "{'id':5,'mode':'guided','scenario_title':'At the café','scenario_description':'Order a drink.',"
                      "'target_turns':6,'turns':[{'role':'assistant','text':'Hello! What would you like?'}]}";

// The reply holds two corrections, one with an explanation and one without, plus an entry that is
// not an object; only the first two become correction lines.
const char* reply = "{'user_text':'I want coffee','assistant_text':'Sure, hot or iced?','user_turn_id':1,"
                    "'assistant_turn_id':2,'corrections':[{'original':'I want','suggestion':'I would like',"
                    "'explanation':'更礼貌'},{'original':'coffee','suggestion':'a coffee'},'not a map']}";

LearningTopic topic()
{
    LearningTopic topic;
    // Id 7 is what the start request must send as topic_id.
    topic.id = 7;
    topic.name = QStringLiteral("咖啡馆");
    topic.icon = QStringLiteral("☕");
    return topic;
}

struct Fixture {
    explicit Fixture(const TestHttpServer::Answer& startAnswer = envelope(session))
    {
        // Answers are registered before the page is made, because creating and pushing it sends
        // the start request.
        app.server.answer("POST", startPath, startAnswer);
        app.server.answer("POST", turnPath, envelope(reply));
        app.server.answer("POST", modePath, TestHttpServer::json(R"({"code":200})"));
        page = new SpeakingPage(app.context, topic());
        result = app.push(page);
        // Waiting here means every test begins in either the conversation or the start-error
        // state.
        QTRY_VERIFY(!page->isStarting());
    }

    SpeakingView& view() const { return page->view(); }
    // The scripted context holds the fake implementations, so these casts expose the calls and
    // settings they recorded.
    auto& speech() { return static_cast<FakeTextToSpeech&>(app.context.speech()); }
    auto& recorder() { return static_cast<FakeAudioRecorder&>(app.context.recorder()); }
    QList<TestHttpServer::Request> turns() const { return app.server.requests("POST", turnPath); }
    void type(const QString& text)
    {
        view().field().setFocus();
        QTest::keyClicks(&view().field(), text);
        // Return sends the typed text.
        QTest::keyClick(&view().field(), Qt::Key_Return);
    }
    void sendTyped(const QString& text)
    {
        const qsizetype before = page->turns().size();
        type(text);
        // Waits until the send has finished and the turn list has grown, so the next send cannot
        // overlap it.
        QTRY_VERIFY(!page->isSending() && page->turns().size() > before);
    }
    QStringList bubbleTexts() const
    {
        QStringList texts;
        for (const ConversationBubble* bubble : view().bubbles())
            texts.append(bubble->text());
        return texts;
    }
    // Emits the button's signals directly, so a test controls exactly when the hold starts and
    // ends.
    void pressMic() { emit view().micButton().pressed(); }
    void releaseMic() { emit view().micButton().released(); }

    ScriptedAppContext app;
    // QPointer turns null once the page is deleted, which the closing test waits for.
    QPointer<SpeakingPage> page;
    ScriptedAppContext::PageResult result;
};

} // namespace

class TestSpeakingPage : public QObject {
    Q_OBJECT

private slots:
    // Labels are compared as Chinese text, so the default locale is set to zh.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void startOpensTheScenario()
    {
        Fixture f;
        // The start body carries topic 7, guided mode and six target turns; the opening line is
        // then spoken in en-US at rate 0.45.
        QCOMPARE(f.app.server.requests("POST", startPath).constFirst().body,
                 QByteArray(R"({"topic_id":7,"mode":"guided","target_turns":6})"));
        QCOMPARE(f.view().state().body, SpeakingViewState::Body::conversation);
        QCOMPARE(f.bubbleTexts(), QStringList{QStringLiteral("Hello! What would you like?")});
        QCOMPARE(f.speech().language, QStringLiteral("en-US"));
        QCOMPARE(f.speech().rate, std::optional<double>(0.45));
        QCOMPARE(f.speech().spoken, QStringList{QStringLiteral("Hello! What would you like?")});
        QCOMPARE(f.view().progressText(), QStringLiteral("0 / 6"));
        // Before any user turn, the finish button is disabled and asks for one round first.
        QCOMPARE(f.view().finishButton().text(), QStringLiteral("先说一轮"));
        QVERIFY(!f.view().finishButton().isEnabled());
        QCOMPARE(f.view().turnCostNote().text(), QStringLiteral("发送一轮消耗 2 点岚露，语音和文字相同"));
    }

    // Each exchange adds the user's line and the reply with its corrections; the guided
    // progress counts the user's lines only.
    void typedTurnsAreAppended()
    {
        Fixture f;
        // Surrounding spaces are trimmed before sending, and the field is cleared afterwards.
        f.sendTyped(QStringLiteral("  I want coffee "));
        QCOMPARE(f.turns().constFirst().body, QByteArray(R"({"text":"I want coffee"})"));
        QVERIFY(f.view().field().toPlainText().isEmpty());
        QCOMPARE(f.bubbleTexts(), (QStringList{QStringLiteral("Hello! What would you like?"), QStringLiteral("I want coffee"),
                                               QStringLiteral("Sure, hot or iced?")}));
        QVERIFY(f.view().bubbles()[1]->isUser());
        // An explanation is appended in brackets; a correction without one shows only original and
        // suggestion, and the non-object entry is dropped.
        QCOMPARE(f.view().bubbles()[2]->correctionLines(),
                 (QStringList{QStringLiteral("纠错：I want → I would like（更礼貌）"), QStringLiteral("纠错：coffee → a coffee")}));
        QCOMPARE(f.speech().spoken.constLast(), QStringLiteral("Sure, hot or iced?"));
        // Once a user turn exists, the finish button is enabled and quotes its cost of 15 points.
        QCOMPARE(f.view().finishButton().text(), QStringLiteral("结束评分（15 点）"));
        QVERIFY(f.view().finishButton().isEnabled());

        f.sendTyped(QStringLiteral("Hot, please"));
        f.sendTyped(QStringLiteral("Thanks"));
        QCOMPARE(f.view().progressText(), QStringLiteral("3 / 6"));
        QCOMPARE(f.turns().size(), 3);
    }

    void blankTextSendsNothing()
    {
        Fixture f;
        // Whitespace alone trims to nothing, and the pause shows that no request went out.
        f.type(QStringLiteral("   "));
        QTest::qWait(50);
        QVERIFY(f.turns().isEmpty());
    }

    void failedTurnLeavesTheConversation()
    {
        Fixture f;
        f.app.server.answer("POST", turnPath, TestHttpServer::json(R"({"code":500,"message":"识别失败"})", 500));
        f.type(QStringLiteral("I want coffee"));
        QTRY_COMPARE(f.app.snackBarText(), QStringLiteral("识别失败"));
        QTRY_VERIFY(!f.page->isSending());
        // The failed send adds no turn or bubble: only the opening remains, the field stays usable
        // and finishing stays disabled.
        QCOMPARE(f.page->turns().size(), 1);
        QCOMPARE(f.bubbleTexts().size(), 1);
        QVERIFY(f.view().field().isEnabled());
        QVERIFY(!f.view().finishButton().isEnabled());
    }

    void modeChips()
    {
        Fixture f;
        // Choosing the mode already in use sends no request.
        emit f.view().guidedChip().clicked();
        QTest::qWait(50);
        QVERIFY(f.app.server.requests("POST", modePath).isEmpty());

        emit f.view().freeChip().clicked();
        QTRY_COMPARE(f.page->mode(), QStringLiteral("free"));
        QCOMPARE(f.app.server.requests("POST", modePath).constFirst().body, QByteArray(R"({"mode":"free"})"));
        QVERIFY(f.view().freeChip().isChecked());
        // Free mode has no target, so the progress text is empty.
        QVERIFY(f.view().progressText().isEmpty());

        // A failed switch keeps the current mode and chip and shows the server's message.
        f.app.server.answer("POST", modePath, TestHttpServer::json(R"({"code":500,"message":"切换失败"})", 500));
        emit f.view().guidedChip().clicked();
        QTRY_COMPARE(f.app.snackBarText(), QStringLiteral("切换失败"));
        QCOMPARE(f.page->mode(), QStringLiteral("free"));
        QVERIFY(f.view().freeChip().isChecked());
    }

    void finishingScoresTheConversation_data()
    {
        QTest::addColumn<QByteArray>("scored");
        QTest::addColumn<QString>("shown");
        // The score 8.46 is shown to one decimal as 8.5, and the non-string suggestion 3 is shown
        // as text.
        QTest::newRow("full") << QByteArray("{'id':5,'score':8.46,'ai_feedback':{'overall_comment':'Nice flow.',"
                                            "'strengths':['polite'],'suggestions':['use articles',3]}}")
                              << QStringLiteral("得分 8.5 / 10\nNice flow.\n优点\n· polite\n建议\n· use articles\n· 3");
        // Without a score or feedback, the score shows a dash and a generic completion line.
        QTest::newRow("bare") << QByteArray("{'id':5}") << QStringLiteral("得分 - / 10\n练习已完成");
    }

    void finishingScoresTheConversation()
    {
        QFETCH(QByteArray, scored);
        QFETCH(QString, shown);
        Fixture f;
        // Finishing before any user turn shows a message and posts nothing.
        fireAndForgetCheck(f.page->_finish());
        QCOMPARE(f.app.snackBarText(), QStringLiteral("请先完成至少一轮对话再结束评分"));
        QVERIFY(f.app.server.requests("POST", finishPath).isEmpty());

        f.sendTyped(QStringLiteral("I want coffee"));
        // The 100 ms delay holds the finish request open, so the finishing state and the hidden
        // button can be checked.
        f.app.server.answer("POST", finishPath, envelope(scored.constData()).delayedBy(100ms));
        f.view().finishButton().click();
        QVERIFY(f.page->isFinishing());
        QVERIFY(!f.view().finishButton().isVisible());
        QTRY_COMPARE(f.view().state().body, SpeakingViewState::Body::result);
        QCOMPARE(f.view().resultText(), shown);

        // Practising again starts a new session; its empty turn list leaves the page waiting for
        // an opening line.
        f.app.server.answer("POST", startPath, envelope("{'id':5,'turns':[]}"));
        f.page->findChild<QuelmButton*>(QStringLiteral("practiseAgainButton"))->click();
        QTRY_COMPARE(f.view().state().body, SpeakingViewState::Body::conversation);
        QVERIFY(f.page->turns().isEmpty());
        QVERIFY(f.page->findChild<QWidget*>(QStringLiteral("waitingForOpening"))->isVisible());
    }

    void failedStartOffersARetry()
    {
        Fixture f(TestHttpServer::json(R"({"code":500,"message":"场景生成失败"})", 500));
        QCOMPARE(f.view().state().body, SpeakingViewState::Body::startError);
        QCOMPARE(f.view().startErrorText(), QStringLiteral("场景生成失败"));
        auto* retry = f.page->findChild<QuelmButton*>(QStringLiteral("retryStartButton"));
        // The retry button quotes the start cost of 5 points; the start answer is switched to
        // success before clicking.
        QCOMPARE(retry->text(), QStringLiteral("重试开始（5 点）"));
        f.app.server.answer("POST", startPath, envelope(session));
        retry->click();
        QTRY_COMPARE(f.view().state().body, SpeakingViewState::Body::conversation);
    }

    // Holding the button records; releasing sends the file as the turn and deletes it.
    void heldMicrophoneSendsTheRecording()
    {
        Fixture f;
        f.pressMic();
        QTRY_VERIFY(f.page->isRecording());
        QVERIFY(f.view().isShowingRecordingLine());
        QVERIFY(!f.view().field().isEnabled());
        // The recording goes to a file named with a fixed prefix, and that file exists while
        // recording.
        const QString path = f.recorder().recordingPath();
        QVERIFY(path.contains(QStringLiteral("/quelm_speak_")));
        QVERIFY(QFile::exists(path));
        f.releaseMic();
        QTRY_COMPARE(f.turns().size(), 1);
        const TestHttpServer::Request request = f.turns().constFirst();
        QVERIFY(request.header("content-type").startsWith("multipart/form-data"));
        // The turn is sent as multipart form data, with the recording under the field audio, named
        // after the file's last path part and typed audio/x-wav.
        QVERIFY(request.body.contains("name=\"audio\"; filename=\"" + path.section(u'/', -1).toUtf8() + "\""));
        QVERIFY(request.body.contains("Content-Type: audio/x-wav"));
        QTRY_VERIFY(!f.page->isSending());
        // The file is deleted once sent, and the turns now hold the opening, the spoken line and
        // the reply: three in all.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(f.page->turns().size(), 3);
        QVERIFY(!f.view().isShowingRecordingLine());
    }

    void holdKeyRecordsToo()
    {
        Fixture f;
        f.view().field().setFocus();
        QTest::keyPress(&f.view().field(), SpeakingPage::holdToSpeakKey);
        QTRY_VERIFY(f.page->isRecording());
        // Key repeat's release and press pairs, unmarked, do not end the recording.
        for (int repeat = 0; repeat < 3; ++repeat) {
            QTest::keyRelease(&f.view().field(), SpeakingPage::holdToSpeakKey);
            QTest::keyPress(&f.view().field(), SpeakingPage::holdToSpeakKey);
        }
        // Waiting twice the release delay lets any pending release take effect before checking
        // that the recording still runs and the recorder started only once.
        QTest::qWait(int(SpeakingPage::keyReleaseDelay.count()) * 2);
        QVERIFY(f.page->isRecording());
        QCOMPARE(f.recorder().starts, 1);
        QTest::keyRelease(&f.view().field(), SpeakingPage::holdToSpeakKey);
        QTRY_COMPARE(f.turns().size(), 1);
    }

    // A press released while the microphone is checked records nothing; one released while
    // the recorder starts is still recorded, stopped at once and sent.
    void releaseRaces_data()
    {
        QTest::addColumn<int>("checkMs");
        QTest::addColumn<int>("startMs");
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("turns");
        // With a 150 ms check and release during it, the recorder never starts and nothing is
        // sent; with a 150 ms start and release after it begins, one recording is stopped and
        // sent.
        QTest::newRow("released during the check") << 150 << 0 << 0 << 0;
        QTest::newRow("released while starting") << 0 << 150 << 1 << 1;
    }

    void releaseRaces()
    {
        QFETCH(int, checkMs);
        QFETCH(int, startMs);
        QFETCH(int, starts);
        QFETCH(int, turns);
        Fixture f;
        f.recorder().checkTime = std::chrono::milliseconds(checkMs);
        f.recorder().startTime = std::chrono::milliseconds(startMs);
        f.pressMic();
        // Only the slow start waits for the recorder to begin before releasing.
        if (startMs > 0)
            QTRY_COMPARE(f.recorder().starts, 1);
        f.releaseMic();
        // Covers both delays plus a margin before the counts are read.
        QTest::qWait(checkMs + startMs + 100);
        QTRY_VERIFY(!f.page->isSending());
        QCOMPARE(f.recorder().starts, starts);
        QCOMPARE(f.turns().size(), turns);
        QVERIFY(!f.page->isRecording());
    }

    void microphoneProblemsLeaveTyping_data()
    {
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<QString>("message");
        // Without permission the no-microphone message shows; with permission but a failing start,
        // the recorder message shows. Either way, typing still sends.
        QTest::newRow("no microphone") << false << QStringLiteral("无法使用麦克风，请用下方文字输入");
        QTest::newRow("recorder fails") << true << QStringLiteral("无法开始录音，请改用文字输入");
    }

    void microphoneProblemsLeaveTyping()
    {
        QFETCH(bool, permitted);
        QFETCH(QString, message);
        Fixture f;
        f.recorder().permitted = permitted;
        f.recorder().startWorks = false;
        f.pressMic();
        QTRY_COMPARE(f.app.snackBarText(), message);
        f.releaseMic();
        QVERIFY(!f.page->isRecording());
        QVERIFY(f.view().field().isEnabled());
        f.sendTyped(QStringLiteral("typed instead"));
        QCOMPARE(f.turns().size(), 1);
    }

    void unpluggedMicrophoneSendsNothing()
    {
        Fixture f;
        f.pressMic();
        QTRY_VERIFY(f.page->isRecording());
        const QString path = f.recorder().recordingPath();
        // Unplugging ends the recording at once: the message shows, the file is deleted, and the
        // later release sends nothing.
        f.recorder().unplug();
        QCOMPARE(f.app.snackBarText(), QStringLiteral("录音时麦克风中断，未发送"));
        QVERIFY(!f.page->isRecording());
        QVERIFY(!QFile::exists(path));
        f.releaseMic();
        QTest::qWait(50);
        QVERIFY(f.turns().isEmpty());
    }

    void failedSpokenTurnDeletesItsRecording()
    {
        Fixture f;
        f.app.server.answer("POST", turnPath, TestHttpServer::json(R"({"code":500,"message":"识别失败"})", 500));
        f.pressMic();
        QTRY_VERIFY(f.page->isRecording());
        const QString path = f.recorder().recordingPath();
        f.releaseMic();
        QTRY_COMPARE(f.app.snackBarText(), QStringLiteral("识别失败"));
        QTRY_VERIFY(!f.page->isSending());
        // A failed spoken turn still deletes its recording and adds no turns.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(f.page->turns().size(), 1);
    }

    void closingDeletesAnUnsentRecording()
    {
        Fixture f;
        f.pressMic();
        QTRY_VERIFY(f.page->isRecording());
        const QString path = f.recorder().recordingPath();
        // Closing the page mid-recording deletes the page, removes the unsent file, releases the
        // recorder once and sends no turn.
        f.app.window.navigator().close(f.page);
        QTRY_VERIFY(!f.page);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(f.recorder().releases, 1);
        QVERIFY(f.turns().isEmpty());
    }

private:
    // QCoro::waitFor runs an event loop until the task completes, so the checks after it see the
    // finished call.
    static void fireAndForgetCheck(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }
};

QTEST_MAIN(TestSpeakingPage)
#include "tst_speaking_page.moc"
