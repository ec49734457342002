#pragma once

#include "platform/text_to_speech.h"

#include <QThread>

#include <functional>
#include <memory>

// Runs a speech backend on a thread of its own. Starting an engine can take seconds (speech
// dispatcher), and the window must never wait for that: every call is handed to the speech
// thread, and speak() only says that the request was queued.
class ThreadedTextToSpeech final : public TextToSpeech {
    Q_OBJECT

public:
    // `makeBackend` runs on the speech thread, so the backend and its timers live there.
    explicit ThreadedTextToSpeech(std::function<std::unique_ptr<TextToSpeech>()> makeBackend,
                                  QObject* parent = nullptr);
    ~ThreadedTextToSpeech() override;

    void setLanguage(const QString& language) override;
    void setRate(double rate) override;
    bool speak(const QString& text) override;
    void stop() override;

private:
    // Runs `call` on the speech thread with the backend.
    void post(std::function<void(TextToSpeech&)> call);

    QThread _thread;
    // Lives on the speech thread: calls are queued to it until the backend exists.
    QObject _anchor;
    TextToSpeech* _backend = nullptr;
};
