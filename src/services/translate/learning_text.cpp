/*
 * Heuristics that decide whether a translated entry reads as a phrase and how to split it. White
 * space is found with one shared Unicode-aware pattern, built once on first use. Chinese text is
 * recognised by counting code units in a single range.
 */
#include "services/translate/learning_text.h"

#include <QRegularExpression>

namespace {

// Unicode white space, so a no-break space or an ideographic space (U+3000) counts too.
const QRegularExpression& whitespaceRun()
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    return whitespace;
}

bool containsWhitespace(const QString& text)
{
    return text.contains(whitespaceRun());
}

} // namespace

int countHanCharacters(const QString& text)
{
    int count = 0;
    for (const QChar character : text) {
        // The loop visits UTF-16 code units, so it only counts characters in this range, all of
        // which take one unit each. For example, "你好吗" gives 3, while Latin letters and characters
        // outside the range add nothing.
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
    // When no market is passed, the app's current market decides.
    return MarketConfig::isUS(market.value_or(MarketConfig::market()))
           && countHanCharacters(trimmed) >= 3;
}

QStringList splitAtWhitespace(const QString& text)
{
    return text.split(whitespaceRun(), Qt::SkipEmptyParts);
}

bool shouldResegmentPhrase(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Text containing spaces is split locally, so it never needs resegmenting. Anything left can
    // only be a phrase by the Chinese rule, for example "学习中文" in the US market.
    if (containsWhitespace(trimmed))
        return false;
    return isPhraseOriginal(trimmed);
}
