#pragma once

#include "platform/audio_engine.h"
#include "services/learning/quiz_cue_sound.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPromise>

#include <exception>
#include <memory>
#include <optional>

// The word drills' sound cues. Each sound is synthesised (off the event loop) and loaded into
// the audio engine the first time it is needed, then played by handle. Overlapping calls share
// one load. After dispose() nothing loads or plays, and the engine is shut down.
class QuizCue : public QObject {
    Q_OBJECT

public:
    // `engine` must outlive the cue.
    explicit QuizCue(AudioEngine& engine, QObject* parent = nullptr);

    // Loads the card-switch sound; failures are swallowed and the next call tries again.
    QCoro::Task<> prepareSwitch();
    // Loads the two answer sounds; a failure is passed on and the next call tries again.
    QCoro::Task<> prepare();
    // Plays the right- or wrong-answer sound, loading it first; never fails.
    QCoro::Task<> play(bool correct);
    // Plays the card-switch sound, loading it first; never fails.
    QCoro::Task<> playSwitch();
    void dispose();

    bool isDisposed() const { return _disposed; }

private:
    // One running load that every caller meanwhile waits for.
    struct Preparation {
        QFuture<void> finished;
        std::exception_ptr failure;
    };
    using Load = QCoro::Task<> (QuizCue::*)();

    using Slot = std::shared_ptr<Preparation> QuizCue::*;

    std::shared_ptr<Preparation> _start(Load load);
    QCoro::Task<> _run(Load load, std::shared_ptr<Preparation> preparation,
                       std::shared_ptr<QPromise<void>> promise);
    // Waits for the preparation in `slot`, starting one when none runs; rethrows its failure.
    QCoro::Task<> _join(Slot slot, Load load);
    QCoro::Task<> _ensureEngine();
    QCoro::Task<std::optional<AudioEngine::Handle>> _loadSound(QuizCueSound sound, QString name);
    QCoro::Task<> _loadSwitch();
    QCoro::Task<> _prepare();

    AudioEngine& _engine;
    std::optional<AudioEngine::Handle> _correct;
    std::optional<AudioEngine::Handle> _wrong;
    std::optional<AudioEngine::Handle> _switch;
    std::shared_ptr<Preparation> _answersPending;
    std::shared_ptr<Preparation> _switchPending;
    bool _disposed = false;
};
