#pragma once

#include <QString>

#include <optional>

class TextToSpeech;

// The language to speak: the given locale when it is not blank, else the market's.
QString resolveTtsLanguage(const std::optional<QString>& locale);

// Sets the engine's language, and its pace only when one is given.
void configureQuelmTts(TextToSpeech& engine, const std::optional<QString>& locale = std::nullopt,
                       std::optional<double> speechRate = std::nullopt);

// Asks the engine to speak `text`; true once the request is accepted.
bool speakQuelm(TextToSpeech& engine, const QString& text);
