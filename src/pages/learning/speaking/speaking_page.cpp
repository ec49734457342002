/*
 * Runs a speaking practice session against the learning service and keeps SpeakingView in step
 * with it. Every change of state goes through _render, which builds a SpeakingViewState from the
 * page's flags, the session, the turns and the result, and hands it to the view. View signals
 * start coroutines through fireAndForget. Each coroutine checks a QPointer to the page after every
 * await, because the page can be destroyed while a request or the recorder is pending. Recording
 * is a press and release pair from the mic button or the hold-to-speak key; _buttonHeld and
 * _preparing let a release that arrives during the microphone check or the recorder's start still
 * end the attempt.
 */
#include "pages/learning/speaking/speaking_page.h"

#include "app/credit_prompt_flow.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "pages/learning/speaking/composer_field.h"
#include "pages/learning/speaking/speaking_view.h"
#include "platform/audio_recorder.h"
#include "services/billing/credit_rules.h"
#include "platform/tts_config.h"
#include "providers/system_config_provider.h"
#include "theme/quelm_snack_bar.h"
#include "widgets/credit_prompt.h"

#include <QDateTime>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// Speech rate handed to configureQuelmTts for reading replies aloud.
constexpr double speechRate = 0.45;
// Prefix of every recording's file name. The deletion paths only remove files whose path contains
// it, so a path produced elsewhere is never removed by this page.
const char* const recordingMark = "quelm_speak_";

// Builds a turn from a Latin-1 role name. Corrections default to none, which is what the user's
// turns use.
SpeakingTurn turn(const char* role, const QString& text, std::optional<QList<Json>> corrections = {})
{
    return SpeakingTurn{QString::fromLatin1(role), text, std::move(corrections)};
}

} // namespace

// Builds the temporary folder, then "quelm_speak_" followed by the current milliseconds since the
// epoch and ".wav". Recordings started in different milliseconds therefore get different names.
QString speakingRecordingPath()
{
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(recordingMark)
        + QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".wav");
}

SpeakingPage::SpeakingPage(AppContext& context, const LearningTopic& topic, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _contextAlive(&context)
    , _service(context.apiClient())
    , _topic(topic)
    , _view(new SpeakingView(AppLocalizations::of(*this).speakingPageTitle(topic.icon)))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view);
    // Hands each coroutine to fireAndForget with a common log prefix. The signal handlers return
    // at once instead of awaiting.
    const auto run = [](QCoro::Task<> task) {
        fireAndForget(std::move(task), QStringLiteral("Speaking practice: "));
    };
    connect(_view, &SpeakingView::retryRequested, this, [this, run] { run(_start()); });
    connect(_view, &SpeakingView::finishRequested, this, [this, run] { run(_finish()); });
    connect(_view, &SpeakingView::modeChosen, this, [this, run](const QString& mode) { run(_switchMode(mode)); });
    connect(_view, &SpeakingView::textSubmitted, this, [this, run] { run(_sendTypedTurn()); });
    connect(_view, &SpeakingView::micPressed, this, &SpeakingPage::_pressMicrophone);
    connect(_view, &SpeakingView::micReleased, this, &SpeakingPage::_releaseMicrophone);
    connect(_view, &SpeakingView::speakRequested, this, &SpeakingPage::_speak);
    AudioRecorder& recorder = _context.recorder();
    connect(&recorder, &AudioRecorder::interrupted, this, &SpeakingPage::_onRecordingInterrupted);
    connect(&recorder, &AudioRecorder::limitReached, this, &SpeakingPage::_onRecordingLimit);
    // A change in system config (credit name, costs) re-renders, because _viewState reads them on
    // every call.
    connect(&_context.systemConfigProvider(), &SystemConfigProvider::changed, this, &SpeakingPage::_render);
    // The hold-to-speak key works while the text field has the keyboard too.
    _view->field().installEventFilter(this);
    // Single-shot, so a key release triggers _releaseMicrophone once, after keyReleaseDelay.
    // keyPressEvent stops the timer if the key goes down again first.
    _keyRelease.setSingleShot(true);
    _keyRelease.setInterval(keyReleaseDelay);
    connect(&_keyRelease, &QTimer::timeout, this, &SpeakingPage::_releaseMicrophone);

    configureQuelmTts(_context.speech(), QStringLiteral("en-US"), speechRate);
    _render();
    // _starting is already true by default, so the _render above shows the loading body before the
    // first request goes out.
    run(_start());
}

SpeakingPage::~SpeakingPage()
{
    // At shut-down the app context (speech, recorder) can go before the window's pages.
    if (_contextAlive) {
        _context.speech().stop();
        _context.recorder().release();
    }
    if (!_unsentRecording.isEmpty())
        QFile::remove(_unsentRecording);
}

QCoro::Task<> SpeakingPage::_start()
{
    // Cleared before the await, so a retry shows the loading body rather than a stale result,
    // conversation or error.
    _starting = true;
    _result.reset();
    _turns.clear();
    _startError.reset();
    _render();
    QPointer self = this;
    try {
        // The current _mode is sent, then replaced by the mode the server reports in the session.
        SpeakingSession session = co_await _service.startSpeaking(_topic.id, _mode);
        if (!self)
            co_return;
        _mode = session.mode;
        _turns = session.turns;
        _session = std::move(session);
        if (!_turns.isEmpty())
            _speak(_turns.constLast().text);
        refreshCreditBalance(*this);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        _startError = presentLearningFailure(*this, failure);
        // An earlier session would show an empty conversation; the failure and its retry say
        // more.
        _session.reset();
    }
    // Both the success and the failure path reach this point. After _starting is cleared,
    // _viewState chooses startError if there is no session and conversation otherwise.
    _starting = false;
    _render();
    // The answer is typed, or spoken while F2 is held, without a click into the page first.
    if (_session)
        _view->field().setFocus();
}

QCoro::Task<> SpeakingPage::_sendTypedTurn()
{
    const QString text = _view->field().toPlainText().trimmed();
    // Blank text, no session or a turn already in flight ends here before the field is cleared, so
    // what was typed stays in the field.
    if (text.isEmpty() || !_session || _sending)
        co_return;
    _view->field().clear();
    co_await _sendTurn(std::nullopt, text);
}

void SpeakingPage::_pressMicrophone()
{
    // While a turn is being sent, a press does nothing and _buttonHeld stays false.
    if (_sending)
        return;
    // Set before the asynchronous start, so a release during the permission check or recorder
    // start can be seen by _beginRecording.
    _buttonHeld = true;
    fireAndForget(_beginRecording(), QStringLiteral("Starting a recording failed: "));
}

void SpeakingPage::_releaseMicrophone()
{
    // Every release goes through _stopRecording, which clears _buttonHeld even when no recording
    // is running yet.
    fireAndForget(_stopRecording(), QStringLiteral("Stopping a recording failed: "));
}

QCoro::Task<> SpeakingPage::_beginRecording()
{
    // _preparing also rejects a second press while an earlier start is still pending.
    if (_sending || !_session || _recording || _preparing)
        co_return;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Held as a QPointer, because the recorder can be destroyed across the awaits below.
    QPointer<AudioRecorder> recorder = &_context.recorder();
    QPointer self = this;
    _preparing = true;
    const bool permitted = co_await recorder->hasPermission();
    if (!self)
        co_return;
    if (!permitted) {
        _preparing = false;
        _buttonHeld = false;
        quelmSnackBar(this, texts.microphoneUnavailable(), true);
        co_return;
    }
    // Released while the microphone was being checked: nothing is recorded.
    if (!_buttonHeld || !recorder) {
        _preparing = false;
        co_return;
    }
    const QString path = speakingRecordingPath();
    // Recorded before the start, so the destructor deletes the file if the page closes while it is
    // still unsent.
    _unsentRecording = path;
    try {
        co_await recorder->start(path);
    } catch (const std::exception&) {
        if (!self)
            co_return;
        _preparing = false;
        _buttonHeld = false;
        _unsentRecording.clear();
        quelmSnackBar(this, texts.recordingCouldNotStart(), true);
        co_return;
    }
    if (!self) {
        // The page closed while the recorder started: nobody will send this recording.
        if (recorder)
            recorder->release();
        QFile::remove(path);
        co_return;
    }
    _preparing = false;
    // _buttonHeld is false here when _stopRecording ran during the start; it returned early
    // because _recording was not yet set.
    if (!_buttonHeld) {
        // Released while the recorder was starting: what it caught is sent at once.
        const QString recorded = co_await recorder->stop();
        if (!self)
            co_return;
        if (!recorded.isEmpty())
            co_await _sendTurn(recorded, std::nullopt);
        co_return;
    }
    _recording = true;
    _render();
}

QCoro::Task<> SpeakingPage::_stopRecording()
{
    // Cleared first, because _beginRecording reads this flag to learn of a release that came while
    // it was preparing.
    _buttonHeld = false;
    if (!_recording)
        co_return;
    QPointer self = this;
    const QString path = co_await _context.recorder().stop();
    if (!self)
        co_return;
    _recording = false;
    _render();
    // An empty path means the recorder produced nothing, so no turn is sent.
    if (!path.isEmpty())
        co_await _sendTurn(path, std::nullopt);
}

// An interruption throws away what was recorded and tells the user. It is ignored when no
// recording is marked as running.
void SpeakingPage::_onRecordingInterrupted(const QString& path)
{
    if (!_recording)
        return;
    _recording = false;
    _buttonHeld = false;
    _forgetRecording(path);
    _render();
    quelmSnackBar(this, AppLocalizations::of(*this).recordingLost(), true);
}

// When the length limit is reached, the recording made so far is sent as a turn, as if the button
// had been released.
void SpeakingPage::_onRecordingLimit(const QString& path)
{
    if (!_recording)
        return;
    _recording = false;
    _buttonHeld = false;
    _render();
    fireAndForget(_sendTurn(path, std::nullopt), QStringLiteral("Sending a recording failed: "));
}

// The file is deleted only if it carries the recording prefix. _unsentRecording is cleared only if
// it names this same path.
void SpeakingPage::_forgetRecording(const QString& path)
{
    if (path.contains(QLatin1String(recordingMark)))
        QFile::remove(path);
    if (_unsentRecording == path)
        _unsentRecording.clear();
}

// Marks the page as sending, sends the audio or text, and on success appends the user's turn and
// the partner's reply with its corrections, then reads the reply aloud. A failure shows a snack
// bar, and the recording file is removed either way.
QCoro::Task<> SpeakingPage::_sendTurn(std::optional<QString> audioPath, std::optional<QString> text)
{
    if (!_session)
        co_return;
    const QString recording = audioPath.value_or(QString());
    _sending = true;
    _render();
    QPointer self = this;
    try {
        const Json answer = co_await _service.speakingTurn(_session->id, audioPath, text);
        if (self) {
            const SpeakingReply reply = SpeakingReply::fromJson(answer);
            // The user's line prefers the server's transcript, then the typed text, then an empty
            // string. For example, a spoken turn shows what the server heard, and a typed turn
            // without userText shows the typed text.
            _turns.append(turn("user", reply.userText.value_or(text.value_or(QString()))));
            _turns.append(turn("assistant", reply.assistantText, reply.corrections));
            _render();
            _view->scrollToEnd();
            refreshCreditBalance(*this);
            _speak(reply.assistantText);
        }
    } catch (const std::exception& failure) {
        if (self)
            quelmSnackBar(this, presentLearningFailure(*this, failure), true);
    }
    // Sent or not, a recording is not kept.
    if (!recording.isEmpty() && recording.contains(QLatin1String(recordingMark)))
        QFile::remove(recording);
    if (!self)
        co_return;
    // Cleared only on a match, so a newer recording that started meanwhile stays tracked for
    // deletion.
    if (_unsentRecording == recording)
        _unsentRecording.clear();
    _sending = false;
    _render();
}

QCoro::Task<> SpeakingPage::_switchMode(QString mode)
{
    // Choosing the mode already in use, or having no session, sends no request.
    if (!_session || mode == _mode)
        co_return;
    QPointer self = this;
    try {
        co_await _service.switchSpeakingMode(_session->id, mode);
        if (!self)
            co_return;
        // _mode changes only after the server accepts; on failure it keeps the previous value.
        _mode = mode;
        _render();
    } catch (const std::exception& failure) {
        if (self)
            quelmSnackBar(this, learningFailureText(QString::fromUtf8(failure.what())), true);
    }
}

QCoro::Task<> SpeakingPage::_finish()
{
    if (!_session || _finishing)
        co_return;
    // Finishing needs at least one user turn. The view also disables the finish button until then.
    if (_userTurnCount() == 0) {
        quelmSnackBar(this, AppLocalizations::of(*this).finishNeedsOneTurn(), true);
        co_return;
    }
    _finishing = true;
    _render();
    QPointer self = this;
    try {
        SpeakingSession result = co_await _service.finishSpeaking(_session->id);
        if (!self)
            co_return;
        // Once _result is set, _viewState shows the result body; _start resets it for another
        // round.
        _result = std::move(result);
        refreshCreditBalance(*this);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        quelmSnackBar(this, presentLearningFailure(*this, failure), true);
    }
    _finishing = false;
    _render();
}

void SpeakingPage::_speak(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    TextToSpeech& speech = _context.speech();
    // Stops any reply still being spoken, so two replies never overlap.
    speech.stop();
    speakQuelm(speech, text);
}

qint64 SpeakingPage::_userTurnCount() const
{
    return std::count_if(_turns.begin(), _turns.end(), [](const SpeakingTurn& turn) { return turn.isUser(); });
}

void SpeakingPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != holdToSpeakKey)
        return QWidget::keyPressEvent(event);
    // Hold-to-speak events are consumed and never reach the base handler.
    event->accept();
    // A press while the release timer runs means that release belonged to a repeat pair: the
    // pending release is cancelled and recording continues. Otherwise only a press that is not
    // auto-repeat starts the microphone.
    if (_keyRelease.isActive())
        _keyRelease.stop();
    else if (!event->isAutoRepeat())
        _pressMicrophone();
}

void SpeakingPage::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != holdToSpeakKey)
        return QWidget::keyReleaseEvent(event);
    event->accept();
    // The release is deferred by keyReleaseDelay rather than stopping the recording at once.
    // Auto-repeat releases are ignored.
    if (!event->isAutoRepeat())
        _keyRelease.start();
}

// Key events for the hold-to-speak key that reach the text field are handed to the page's own
// handlers. Returning true keeps the field from also receiving them.
bool SpeakingPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == holdToSpeakKey) {
            if (event->type() == QEvent::KeyPress)
                keyPressEvent(key);
            else
                keyReleaseEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

SpeakingViewState SpeakingPage::_viewState() const
{
    using Body = SpeakingViewState::Body;
    const SystemConfigProvider& config = _context.systemConfigProvider();
    SpeakingViewState state;
    state.creditName = config.creditDisplayName();
    state.lightCost = config.learningCostLight();
    state.heavyCost = config.learningCostHeavy();
    // Without loaded config, the turn cost falls back to a default-constructed CreditRules.
    state.turnCost = config.config() ? config.config()->creditRules.learningCostTurn : CreditRules{}.learningCostTurn;
    // While starting, only the credit fields are set and the body keeps its default value.
    if (_starting)
        return state;
    // The order of checks decides the body: starting first, then no session (startError), then a
    // result, then the conversation.
    if (!_session) {
        state.body = Body::startError;
        state.startError = _startError.value_or(QString());
        return state;
    }
    if (_result) {
        state.body = Body::result;
        state.result = _result;
        return state;
    }
    state.body = Body::conversation;
    state.scenarioTitle = _session->scenarioTitle;
    state.scenarioDescription = _session->scenarioDescription;
    // Only the exact string "guided" counts as guided; any other mode is shown as free.
    state.guided = _mode == QStringLiteral("guided");
    state.userTurns = _userTurnCount();
    state.targetTurns = _session->targetTurns;
    state.turns = _turns;
    state.sending = _sending;
    state.recording = _recording;
    state.finishing = _finishing;
    return state;
}

void SpeakingPage::_render()
{
    // The field is disabled while recording and sending. Qt would pass its keyboard focus, and
    // with it the release of a held F2, to whichever widget comes next; the page keeps it and
    // hands it back once the field takes text again.
    ComposerField& field = _view->field();
    const bool fieldHadFocus = field.hasFocus();
    _view->render(_viewState());
    // For example, when the field held focus and recording just disabled it, the page takes focus
    // so the key's release still arrives here. When the page holds focus and the field is enabled
    // again, focus returns to the field.
    if (fieldHadFocus && !field.isEnabled())
        setFocus();
    else if (hasFocus() && field.isEnabled())
        field.setFocus();
}
