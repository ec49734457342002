/*
 * Sets a TextToSpeech engine's language and pace, falling back to the market's language.
 */
#include "platform/tts_config.h"

#include "config/market_config.h"
#include "platform/text_to_speech.h"

QString resolveTtsLanguage(const std::optional<QString>& locale)
{
    // A missing, empty or whitespace-only locale falls back to the market's; " en-GB " gives
    // "en-GB".
    const QString trimmed = locale.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? MarketConfig::ttsLanguage() : trimmed;
}

void configureQuelmTts(TextToSpeech& engine, const std::optional<QString>& locale,
                       std::optional<double> speechRate)
{
    engine.setLanguage(resolveTtsLanguage(locale));
    // Without a rate, the engine keeps its current pace.
    if (speechRate)
        engine.setRate(*speechRate);
}

bool speakQuelm(TextToSpeech& engine, const QString& text)
{
    return engine.speak(text);
}
