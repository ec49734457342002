#pragma once

#include "config/market_config.h"

#include <QString>
#include <QStringList>

#include <optional>

// Whether a result entry reads as a phrase: the server's flag decides when it gave one;
// otherwise any white space makes a phrase, and in the US market so does a run of three or
// more Chinese characters.
bool isPhraseOriginal(const QString& text, std::optional<bool> flagged = std::nullopt,
                      std::optional<AppMarket> market = std::nullopt);

// Whether splitting a phrase asks the server to segment it again (a run of Chinese characters
// without spaces, US market) rather than splitting it at its spaces.
bool shouldResegmentPhrase(const QString& text);

// Number of characters in U+4E00..U+9FFF.
int countHanCharacters(const QString& text);

// The pieces of a text between runs of white space (Unicode white space included).
QStringList splitAtWhitespace(const QString& text);
