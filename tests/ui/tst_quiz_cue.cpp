/*
 * Drives QuizCue against a fake audio engine that counts initialisations, loads, plays and
 * shutdowns, and can be made slow or broken. Each test awaits cue coroutines under a watchdog,
 * then checks what reached the engine. The tests cover four cases: sounds load once and are
 * reused, a missing device stays silent and is retried, dispose stops later work, and destroying
 * the cue mid-load touches nothing.
 */
#include "coroutine_watchdog.h"
#include "fake_audio_engine.h"
#include "platform/quiz_cue.h"
#include "services/learning/quiz_cue_sound.h"

#include <QTest>

using namespace std::chrono_literals;

class TestQuizCue : public QObject {
    Q_OBJECT

private slots:
    // Two quick answers before the sounds are ready share one load and both play.
    void overlappingPlaysLoadOnceAndPlayBoth()
    {
        FakeAudioEngine engine;
        engine.loadTime = 50ms;
        QuizCue cue(engine);
        // Both tasks exist before either is awaited, so with a 50 ms load the second play arrives
        // while the first load is under way; one initialisation and one load of each file must
        // serve both.
        QCoro::Task<> first = cue.play(true);
        QCoro::Task<> second = cue.play(false);
        awaitWithWatchdog(std::move(first));
        awaitWithWatchdog(std::move(second));
        QCOMPARE(engine.initialisations, 1);
        QCOMPARE(engine.loaded, (QStringList{"quelm_quiz_correct.wav", "quelm_quiz_wrong.wav"}));
        // The bytes handed to the engine must equal what quizCueWav produces for each sound.
        QCOMPARE(engine.loadedBytes[0], quizCueWav(QuizCueSound::correct));
        QCOMPARE(engine.loadedBytes[1], quizCueWav(QuizCueSound::wrong));
        QCOMPARE(engine.played.size(), 2);
        QCOMPARE(engine.played[0].name, QStringLiteral("quelm_quiz_correct.wav"));
        QCOMPARE(engine.played[0].volume, 0.78);
        QCOMPARE(engine.played[1].name, QStringLiteral("quelm_quiz_wrong.wav"));
        QCOMPARE(engine.played[1].volume, 0.7);

        // The first switch loads its sound and the second reuses it, so the file appears once
        // among the loads.
        awaitWithWatchdog(cue.playSwitch());
        awaitWithWatchdog(cue.playSwitch());
        QCOMPARE(engine.loaded.count(QStringLiteral("quelm_card_switch.wav")), 1);
        QCOMPARE(engine.played.last().volume, 0.34);
        QCOMPARE(engine.played.size(), 4);
    }

    // A machine without sound: nothing plays, nothing fails but prepare(), which tries again.
    void noDeviceIsSilent()
    {
        FakeAudioEngine engine;
        engine.works = false;
        QuizCue cue(engine);
        awaitWithWatchdog(cue.play(true));
        awaitWithWatchdog(cue.playSwitch());
        awaitWithWatchdog(cue.prepareSwitch());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitWithWatchdog(cue.prepare()));
        // Each of the four calls tries to initialise the broken engine again instead of
        // remembering the failure, which is why play succeeds once the engine works.
        QCOMPARE(engine.initialisations, 4);
        QVERIFY(engine.played.isEmpty());

        engine.works = true;
        awaitWithWatchdog(cue.play(false));
        QCOMPARE(engine.played.size(), 1);
    }

    // After dispose nothing loads or plays, and a sound still loading is not played.
    void disposeStopsEverything()
    {
        FakeAudioEngine engine;
        engine.loadTime = 50ms;
        QuizCue cue(engine);
        QCoro::Task<> loading = cue.playSwitch();
        cue.dispose();
        awaitWithWatchdog(std::move(loading));
        QCOMPARE(engine.shutdowns, 1);
        QVERIFY(!engine.initialised);
        awaitWithWatchdog(cue.playSwitch());
        awaitWithWatchdog(cue.play(true));
        // Calls after dispose add no initialisation beyond the one the first load made.
        QCOMPARE(engine.initialisations, 1);
        QVERIFY(engine.played.isEmpty());
    }

    // The page goes away while a sound loads: nothing is touched afterwards.
    void cueDestroyedWhileLoading()
    {
        FakeAudioEngine engine;
        engine.loadTime = 30ms;
        auto* cue = new QuizCue(engine);
        QCoro::Task<> playing = cue->play(true);
        delete cue;
        // Waits well past the 30 ms load, so any continuation still using the deleted cue would
        // have run.
        QTest::qWait(100);
        QVERIFY(engine.played.isEmpty());
        Q_UNUSED(playing);
    }
};

QTEST_MAIN(TestQuizCue)
#include "tst_quiz_cue.moc"
