#pragma once

#include "platform/text_to_speech.h"

#include <QStringList>

#include <optional>

// Speech that records what it was asked to say. finishSpeaking() plays the end of a text.
class FakeTextToSpeech final : public TextToSpeech {
    Q_OBJECT

public:
    void setLanguage(const QString& newLanguage) override { language = newLanguage; }
    void setRate(double newRate) override { rate = newRate; }
    bool speak(const QString& text) override
    {
        if (!accepts)
            return false;
        spoken.append(text);
        return true;
    }
    void stop() override { ++stops; }
    void finishSpeaking() { emit finished(); }

    // False plays a machine with no working engine.
    bool accepts = true;
    QString language;
    std::optional<double> rate;
    QStringList spoken;
    int stops = 0;
};
