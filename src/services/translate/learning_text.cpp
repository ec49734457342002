#include "services/translate/learning_text.h"

#include <QRegularExpression>

namespace {

bool containsWhitespace(const QString& text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s"));
    return text.contains(whitespace);
}

} // namespace

int countHanCharacters(const QString& text)
{
    int count = 0;
    for (const QChar character : text) {
        if (character.unicode() >= 0x4E00 && character.unicode() <= 0x9FFF)
            ++count;
    }
    return count;
}

bool isPhraseOriginal(const QString& text, std::optional<bool> flagged,
                      std::optional<AppMarket> market)
{
    if (flagged)
        return *flagged;
    const QString trimmed = text.trimmed();
    if (containsWhitespace(trimmed))
        return true;
    return MarketConfig::isUS(market.value_or(MarketConfig::market()))
           && countHanCharacters(trimmed) >= 3;
}

bool shouldResegmentPhrase(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (containsWhitespace(trimmed))
        return false;
    return isPhraseOriginal(trimmed);
}
