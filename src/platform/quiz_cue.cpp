/*
 * Lazily synthesises three sound cues, loads them into a shared audio engine and plays them by
 * handle. Each public prepare call goes through _join, which keeps one Preparation per slot
 * (_answersPending or _switchPending), so overlapping callers await the single future that _start
 * and _run complete. The last waiter clears the slot and rethrows any stored failure. Every await
 * is followed by a QPointer and _disposed check, because the object may be destroyed or disposed
 * while it waits.
 */
#include "platform/quiz_cue.h"

#include "core/async.h"

#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QtConcurrent>

using namespace Qt::Literals::StringLiterals;

namespace {

// Volumes handed to AudioEngine::play; the card-switch cue plays at under half the volume of
// either answer cue.
constexpr double correctVolume = 0.78;
constexpr double wrongVolume = 0.7;
constexpr double switchVolume = 0.34;

} // namespace

QuizCue::QuizCue(AudioEngine& engine, QObject* parent)
    : QObject(parent)
    , _engine(engine)
{
}

std::shared_ptr<QuizCue::Preparation> QuizCue::_start(Load load)
{
    // The promise is started before the load runs, so `finished` is already a running future.
    // Sharing the promise with _run keeps it alive after this call returns.
    auto preparation = std::make_shared<Preparation>();
    auto promise = std::make_shared<QPromise<void>>();
    preparation->finished = promise->future();
    promise->start();
    fireAndForget(_run(load, preparation, promise), u"Preparing a sound cue failed: "_s);
    return preparation;
}

QCoro::Task<> QuizCue::_run(Load load, std::shared_ptr<Preparation> preparation,
                            std::shared_ptr<QPromise<void>> promise)
{
    // A load's exception is stored rather than thrown so that every joined caller sees it;
    // finish() runs either way, so no waiter is left hanging on a failed load.
    try {
        co_await (this->*load)();
    } catch (...) {
        preparation->failure = std::current_exception();
    }
    promise->finish();
}

QCoro::Task<> QuizCue::_join(Slot slot, Load load)
{
    // A load starts only when none is pending; a caller arriving while one runs finds the slot set
    // and awaits the same future.
    if (!(this->*slot))
        this->*slot = _start(load);
    // This local copy keeps the preparation alive after the slot is reset by another waiter.
    const std::shared_ptr<Preparation> preparation = this->*slot;
    QPointer self = this;
    co_await qCoro(preparation->finished).waitForFinished();
    // Once the wait ends the object may be gone, and the slot member must not be touched.
    if (!self)
        co_return;
    // Only a slot still holding this preparation is cleared, so a newer load is kept; clearing it
    // lets the next call retry after a failure.
    if (this->*slot == preparation)
        (this->*slot).reset();
    if (preparation->failure)
        std::rethrow_exception(preparation->failure);
}

QCoro::Task<> QuizCue::_ensureEngine()
{
    if (!_engine.isInitialised())
        co_await _engine.initialise();
}

QCoro::Task<std::optional<AudioEngine::Handle>> QuizCue::_loadSound(QuizCueSound sound, QString name)
{
    QPointer self = this;
    // Synthesis is pure arithmetic over a few thousand samples: keep it off the event loop.
    const QByteArray wav = co_await QtConcurrent::run(quizCueWav, sound);
    // Checked after each await, so no handle is returned once the cue is disposed or destroyed.
    if (!self || _disposed)
        co_return std::nullopt;
    const AudioEngine::Handle handle = co_await _engine.load(wav, name);
    if (!self || _disposed)
        co_return std::nullopt;
    co_return handle;
}

QCoro::Task<> QuizCue::_loadSwitch()
{
    QPointer self = this;
    co_await _ensureEngine();
    if (!self || _disposed)
        co_return;
    const auto handle = co_await _loadSound(QuizCueSound::cardSwitch, u"quelm_card_switch.wav"_s);
    if (self && handle)
        _switch = handle;
}

QCoro::Task<> QuizCue::_prepare()
{
    QPointer self = this;
    co_await _ensureEngine();
    if (!self || _disposed)
        co_return;
    // The wrong-answer sound loads only after the correct one has; if it fails, the next prepare()
    // reloads both, because it tests for both handles.
    const auto correct = co_await _loadSound(QuizCueSound::correct, u"quelm_quiz_correct.wav"_s);
    if (!self || !correct)
        co_return;
    _correct = correct;
    const auto wrong = co_await _loadSound(QuizCueSound::wrong, u"quelm_quiz_wrong.wav"_s);
    if (self && wrong)
        _wrong = wrong;
}

QCoro::Task<> QuizCue::prepareSwitch()
{
    if (_switch || _disposed)
        co_return;
    try {
        co_await _join(&QuizCue::_switchPending, &QuizCue::_loadSwitch);
    } catch (const std::exception&) {
        // Sound is optional: the next move tries again.
    }
}

QCoro::Task<> QuizCue::prepare()
{
    // Unlike prepareSwitch(), load failures reach the caller here.
    if ((_correct && _wrong) || _disposed)
        co_return;
    co_await _join(&QuizCue::_answersPending, &QuizCue::_prepare);
}

QCoro::Task<> QuizCue::play(bool correct)
{
    if (_disposed)
        co_return;
    QPointer self = this;
    try {
        // Play swallows the load failure, so a missing sound just stays silent.
        co_await prepare();
    } catch (const std::exception&) {
        co_return;
    }
    if (!self || _disposed)
        co_return;
    const std::optional<AudioEngine::Handle> sound = correct ? _correct : _wrong;
    if (sound && _engine.isInitialised())
        _engine.play(*sound, correct ? correctVolume : wrongVolume);
}

QCoro::Task<> QuizCue::playSwitch()
{
    if (_disposed)
        co_return;
    QPointer self = this;
    co_await prepareSwitch();
    if (!self || _disposed)
        co_return;
    if (_switch && _engine.isInitialised())
        _engine.play(*_switch, switchVolume);
}

void QuizCue::dispose()
{
    // Set first, so coroutines still in flight store nothing at their next check.
    _disposed = true;
    _correct.reset();
    _wrong.reset();
    _switch.reset();
    if (_engine.isInitialised())
        _engine.shutdown();
}
