/*
 * Tests the listening practice page on a comprehension fixture whose exercise 3 holds a choice, a
 * dictation and a true/false question. The fixture waits for the exercise and reaches the page,
 * its material view and the context's speech, which the tests treat as a FakeTextToSpeech that
 * records language, rate, spoken text and stop calls and can refuse or finish speaking. Tests
 * cover playing and stopping, a refused playback, how the transcript follows playback and
 * submission, dictation answers and their order in the submission, and speech stopping when the
 * page closes.
 */
#include "comprehension_fixture.h"
#include "fake_text_to_speech.h"
#include "json_literal.h"
#include "navigation/navigator.h"
#include "pages/learning/practice/listening_material_view.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A choice, a dictation and a true/false question whose options are plain words.
const QByteArray mixedQuestions = jsonLiteral(
    "{'id':1,'question':'Q1','options':['a) tea','Apple']},"
    "{'id':2,'question_type':'dictation','question':'Q2'},"
    "{'id':3,'question_type':'true_false','question':'Q3','options':['True','False']}");

struct Fixture : ComprehensionFixture {
    Fixture()
        : ComprehensionFixture(ComprehensionKind::listening, comprehensionExercise(3, mixedQuestions))
    {
        waitForExercise();
    }

    // The static_cast relies on the fixture having been built with ComprehensionKind::listening.
    ListeningPage& listening() const { return static_cast<ListeningPage&>(*page); }
    ListeningMaterialView& player() const { return listening().materialView(); }
    FakeTextToSpeech& speech() { return static_cast<FakeTextToSpeech&>(app.context.speech()); }
};

} // namespace

class TestListeningPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    // The play button speaks the passage in American English at 0.45; pressed again it stops.
    void playsAndStopsThePassage()
    {
        Fixture f;
        // Language and rate are already set once the exercise has loaded, before any button is
        // pressed.
        QCOMPARE(f.speech().language, QStringLiteral("en-US"));
        QCOMPARE(f.speech().rate, std::optional<double>(0.45));
        QCOMPARE(f.player().durationText(), QStringLiteral("约 118 秒"));
        f.player().playButton().click();
        QCOMPARE(f.speech().spoken, QStringList{QStringLiteral("Passage 3.")});
        QVERIFY(f.listening().isPlaying());
        QVERIFY(f.player().showsPlaying());

        // Stops are counted from here, since loading may already have called stop.
        const int stops = f.speech().stops;
        f.player().playButton().click();
        QCOMPARE(f.speech().stops, stops + 1);
        QCOMPARE(f.speech().spoken.size(), 1);
        QVERIFY(!f.listening().isPlaying());

        // A passage that finishes by itself also leaves the page and player out of the playing
        // state.
        f.player().playButton().click();
        f.speech().finishSpeaking();
        QVERIFY(!f.listening().isPlaying());
        QVERIFY(!f.player().showsPlaying());
    }

    void speechThatCannotPlayIsReported()
    {
        Fixture f;
        // The fake refuses to speak, so the page must stay out of playing and tell the user
        // instead.
        f.speech().accepts = false;
        f.player().playButton().click();
        QVERIFY(!f.listening().isPlaying());
        QCOMPARE(f.app.snackBarText(), QStringLiteral("语音播放不可用"));
    }

    // The text shows on request, hides while the passage plays, and its switch goes once the
    // answers are in; a new passage starts hidden and silent.
    void transcriptFollowsPlaybackAndSubmission()
    {
        Fixture f;
        QVERIFY(!f.player().showsTranscript());
        f.player().transcriptButton().click();
        QVERIFY(f.player().showsTranscript());
        QCOMPARE(f.player().transcriptText(), QStringLiteral("Passage 3."));
        QCOMPARE(f.player().transcriptButton().text(), QStringLiteral("隐藏原文"));
        // Playing hides the transcript; when speech finishes it comes back, since it was shown
        // before.
        f.player().playButton().click();
        QVERIFY(!f.player().showsTranscript());
        f.speech().finishSpeaking();
        QVERIFY(f.player().showsTranscript());

        f.choose(0, 0);
        f.type(1, QStringLiteral("x"));
        f.choose(2, 0);
        f.submit(TestHttpServer::json(R"({"code":200,"data":{"score":100}})"));
        QTRY_VERIFY(f.page->isSubmitted());
        // After submission the switch is hidden but the transcript stays on screen.
        QVERIFY(!f.player().transcriptButton().isVisible());
        QVERIFY(f.player().showsTranscript());

        f.player().playButton().click();
        const int stops = f.speech().stops;
        // Exercise 4 is queued before pressing again, so the page loads a new passage while one is
        // playing; that must stop speech once and reset the transcript to hidden.
        f.app.server.answer("POST", f.generatePath(), comprehensionExercise(4, mixedQuestions));
        f.sheet().againButton().click();
        QCOMPARE(f.speech().stops, stops + 1);
        QVERIFY(!f.listening().isPlaying());
        QVERIFY(!f.listening().isTranscriptShown());
        QTRY_COMPARE(materialId(*f.page->material()), 4);
        QVERIFY(f.player().transcriptButton().isVisible());
    }

    // Only dictations are written; emptying one takes its answer back, and writing again
    // puts it last.
    void dictationAnswersAndTheSubmitRule()
    {
        Fixture f;
        // Choice and true/false questions get two tiles and no field; only the dictation gets a
        // text field, and it has no question number label.
        QVERIFY(f.card(0).tiles().size() == 2 && !f.card(0).field());
        QVERIFY(f.card(2).tiles().size() == 2);
        QCOMPARE(f.card(1).field()->placeholderText(), QStringLiteral("输入你听到的句子..."));
        QVERIFY(!f.card(1).findChild<QLabel*>("questionNumber"));

        f.type(1, QStringLiteral(" I like tea "));
        f.choose(0, 0);
        // An option written as "a) tea" is recorded as its letter, while a plain-word option such
        // as "Apple" is sent as written.
        QCOMPARE(f.page->answers().of(1), std::optional<QString>(QStringLiteral("A")));
        QVERIFY(!f.canSubmit());
        f.choose(2, 1);
        QVERIFY(f.canSubmit());
        // Blanking the dictation withdraws its answer, so submitting is no longer allowed.
        f.type(1, QStringLiteral("  "));
        QVERIFY(!f.canSubmit());
        f.type(1, QStringLiteral("I like tea"));
        f.choose(0, 1);
        f.submit(TestHttpServer::json(R"({"code":200,"data":{"score":100}})"));
        QTRY_VERIFY(f.page->isSubmitted());
        // Question 2 comes last because its answer was written again after the others; "Apple" has
        // replaced the earlier "A".
        QVERIFY(f.sentAnswers(3) == Json::parse(R"([{"quiz_id":1,"user_answer":"Apple"},
            {"quiz_id":3,"user_answer":"False"},{"quiz_id":2,"user_answer":"I like tea"}])"));
    }

    void closingStopsSpeech()
    {
        Fixture f;
        f.player().playButton().click();
        const int stops = f.speech().stops;
        // Closing through the navigator destroys the page, so f.page goes null, and speech gets
        // one more stop.
        f.app.window.navigator().close(f.page);
        QTRY_VERIFY(!f.page);
        QCOMPARE(f.speech().stops, stops + 1);
    }
};

QTEST_MAIN(TestListeningPage)
#include "tst_listening_page.moc"
