#pragma once

#include "platform/text_to_speech.h"

#include <QPointer>
#include <QStringList>
#include <QTextToSpeech>
#include <QTimer>

#include <chrono>
#include <map>

// How long one text may keep an engine speaking before we give up on it: some engines (speech
// dispatcher without a sound server) never leave the speaking state.
struct SpeechTimeLimit {
    std::chrono::milliseconds base{10000};
    std::chrono::milliseconds perCharacter{150};
};

// Speech through Qt TextToSpeech. The engines are tried by name, in order, for a voice of the
// language. An engine can take seconds to start (speech dispatcher), so none is created before
// the first speak(); when none works, speak() gives false and writes a debug line.
class SystemTextToSpeech final : public TextToSpeech {
    Q_OBJECT

public:
    static QStringList preferredEngines();

    explicit SystemTextToSpeech(QStringList engineNames = preferredEngines(),
                                SpeechTimeLimit timeLimit = {}, QObject* parent = nullptr);

    void setLanguage(const QString& language) override;
    void setRate(double rate) override;
    bool speak(const QString& text) override;
    void stop() override;

private:
    QTextToSpeech* engineForLanguage();
    QTextToSpeech* startedEngine(const QString& name);
    void onStateChanged(QTextToSpeech* engine, QTextToSpeech::State state);
    void interrupt();
    void endSpeech();

    QStringList _engineNames;
    SpeechTimeLimit _timeLimit;
    QString _language = QStringLiteral("en-US");
    double _rate = 0.5;
    // Engines by name once started; null for one that failed to start.
    std::map<QString, QPointer<QTextToSpeech>> _engines;
    QPointer<QTextToSpeech> _chosen;
    // The engine speaking our current text, and whether it has said so yet.
    QPointer<QTextToSpeech> _speaking;
    bool _speakingConfirmed = false;
    QTimer _speakingLimit;
};
