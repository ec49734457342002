#pragma once

#include <QObject>
#include <QString>

// Speaks short texts aloud.
class TextToSpeech : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The language to speak, as a BCP 47 tag such as "en-US" or "zh-CN".
    virtual void setLanguage(const QString& language) = 0;
    // The pace from 0 to 1; 0.5 is the voice's normal pace.
    virtual void setRate(double rate) = 0;
    // Starts speaking `text`, ending whatever was being said. True when the request was
    // accepted; false (and no finished()) when nothing can speak it.
    virtual bool speak(const QString& text) = 0;
    virtual void stop() = 0;

signals:
    // What speak() started has ended: spoken to the end, stopped, failed or given up on.
    void finished();
};
