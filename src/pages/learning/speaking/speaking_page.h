#pragma once

#include "app/app_context.h"
#include "pages/learning/speaking/speaking_view_state.h"
#include "services/learning/learning_service.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class SpeakingView;

// Speaking practice on one topic: the server opens a scenario and plays the other side; the
// user answers by typing or by holding the microphone button (or F2) and speaking. Every turn
// is charged, replies are read aloud with their corrections below them, and finishing has the
// conversation scored. Recordings live in the temporary folder only until they are sent, and
// no longer than the page.
class SpeakingPage : public QWidget {
    Q_OBJECT

public:
    static constexpr Qt::Key holdToSpeakKey = Qt::Key_F2;
    // A release of the key counts once no press follows it this soon: X11's key repeat sends
    // release and press pairs that the toolkit does not always mark as repeats.
    static constexpr std::chrono::milliseconds keyReleaseDelay{150};

    SpeakingPage(AppContext& context, const LearningTopic& topic, QWidget* parent = nullptr);
    ~SpeakingPage() override;

    SpeakingView& view() const { return *_view; }
    const std::optional<SpeakingSession>& session() const { return _session; }
    const QList<SpeakingTurn>& turns() const { return _turns; }
    QString mode() const { return _mode; }
    bool isStarting() const { return _starting; }
    bool isSending() const { return _sending; }
    bool isRecording() const { return _recording; }
    bool isFinishing() const { return _finishing; }

    QCoro::Task<> _start();
    QCoro::Task<> _sendTypedTurn();
    QCoro::Task<> _beginRecording();
    QCoro::Task<> _stopRecording();
    QCoro::Task<> _switchMode(QString mode);
    QCoro::Task<> _finish();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> _sendTurn(std::optional<QString> audioPath, std::optional<QString> text);
    void _pressMicrophone();
    void _releaseMicrophone();
    void _onRecordingInterrupted(const QString& path);
    void _onRecordingLimit(const QString& path);
    void _forgetRecording(const QString& path);
    void _speak(const QString& text);
    qint64 _userTurnCount() const;
    SpeakingViewState _viewState() const;
    void _render();

    AppContext& _context;
    QPointer<AppContext> _contextAlive;
    LearningService _service;
    LearningTopic _topic;
    SpeakingView* _view;

    std::optional<SpeakingSession> _session;
    QList<SpeakingTurn> _turns;
    QString _mode = QStringLiteral("guided");
    std::optional<SpeakingSession> _result;
    std::optional<QString> _startError;
    bool _starting = true;
    bool _sending = false;
    bool _recording = false;
    bool _buttonHeld = false;
    bool _finishing = false;
    // Between a press and its recording running: the microphone check and the recorder's start.
    bool _preparing = false;
    // Runs out a key release's delay; a press meanwhile means the key is still held.
    QTimer _keyRelease;
    // The recording not yet handed to a turn; deleted when the page closes.
    QString _unsentRecording;
};

// Where the next recorded answer goes: "quelm_speak_" and the time in milliseconds, in the
// temporary folder.
QString speakingRecordingPath();
