/*
 * Forwards every TextToSpeech call to a backend living on a thread of its own. The constructor
 * blocks until the backend is built there. Setters and speak() queue lambdas to that thread, where
 * they run in call order. The backend's finished() is relayed here across the threads. The
 * destructor blocks until the backend is deleted on its thread, then stops the thread.
 */
#include "platform/threaded_text_to_speech.h"

#include <QMetaObject>

ThreadedTextToSpeech::ThreadedTextToSpeech(
    std::function<std::unique_ptr<TextToSpeech>()> makeBackend, QObject* parent)
    : TextToSpeech(parent)
{
    _thread.setObjectName(QStringLiteral("speech"));
    _anchor.moveToThread(&_thread);
    _thread.start();
    // Building the backend is cheap (no engine starts before the first speak); it is made on
    // the speech thread so that everything it owns belongs there.
    QMetaObject::invokeMethod(
        &_anchor, [this, &makeBackend] { _backend = makeBackend().release(); },
        Qt::BlockingQueuedConnection);
    connect(_backend, &TextToSpeech::finished, this, &TextToSpeech::finished);
}

ThreadedTextToSpeech::~ThreadedTextToSpeech()
{
    // The backend is deleted on its own thread, and this must finish before the thread is told to
    // quit.
    QMetaObject::invokeMethod(
        _backend, [backend = _backend] { delete backend; }, Qt::BlockingQueuedConnection);
    _thread.quit();
    _thread.wait();
}

void ThreadedTextToSpeech::post(std::function<void(TextToSpeech&)> call)
{
    QMetaObject::invokeMethod(
        _backend, [backend = _backend, call = std::move(call)] { call(*backend); },
        Qt::QueuedConnection);
}

void ThreadedTextToSpeech::setLanguage(const QString& language)
{
    post([language](TextToSpeech& backend) { backend.setLanguage(language); });
}

void ThreadedTextToSpeech::setRate(double rate)
{
    post([rate](TextToSpeech& backend) { backend.setRate(rate); });
}

bool ThreadedTextToSpeech::speak(const QString& text)
{
    post([text](TextToSpeech& backend) { backend.speak(text); });
    // True only means the request was queued; the backend's own answer is dropped.
    return true;
}

void ThreadedTextToSpeech::stop()
{
    post([](TextToSpeech& backend) { backend.stop(); });
}
