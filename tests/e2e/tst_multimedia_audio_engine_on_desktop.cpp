#include "platform/multimedia_audio_engine.h"
#include "services/learning/quiz_cue_sound.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <exception>
#include <optional>

namespace {

// Runs a load to its end, keeping its handle or its failure.
QCoro::Task<> keepOutcome(QCoro::Task<AudioEngine::Handle> load, std::optional<AudioEngine::Handle>* handle,
                          std::exception_ptr* failure)
{
    try {
        *handle = co_await std::move(load);
    } catch (...) {
        *failure = std::current_exception();
    }
}

// The streams the sound server is playing for this process.
int playingStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000))
        return -1;
    const QByteArray pid = "application.process.id = \"" + QByteArray::number(QCoreApplication::applicationPid()) + '"';
    return int(pactl.readAllStandardOutput().count(pid));
}

} // namespace

// The engine against the test desktop's sound server, which plays into a null sink.
class TestMultimediaAudioEngineOnDesktop : public QObject {
    Q_OBJECT

private slots:
    // A sound reaches the sound server and ends by itself; shutting down in the middle of a
    // sound and going away at once neither hangs nor leaves a stream behind.
    void playsSoundsAndShutsDownInTheMiddleOfOne()
    {
        auto engine = std::make_unique<MultimediaAudioEngine>();
        const QCoro::Task<> initialising = engine->initialise();
        QTRY_VERIFY(engine->isInitialised());
        std::optional<AudioEngine::Handle> correct;
        std::exception_ptr failure;
        const QCoro::Task<> loading = keepOutcome(
            engine->load(quizCueWav(QuizCueSound::correct), QStringLiteral("correct")), &correct, &failure);
        QTRY_VERIFY(correct);
        std::optional<AudioEngine::Handle> text;
        const QCoro::Task<> refusing =
            keepOutcome(engine->load("not a sound", QStringLiteral("text")), &text, &failure);
        QTRY_VERIFY(failure);
        QVERIFY(!text);

        engine->play(*correct, 0.5);
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, 5000);

        engine->play(*correct, 0.5);
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, 5000);
        engine->shutdown();
        QVERIFY(!engine->isInitialised());
        engine.reset();
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, 5000);
    }
};

QTEST_MAIN(TestMultimediaAudioEngineOnDesktop)
#include "tst_multimedia_audio_engine_on_desktop.moc"
