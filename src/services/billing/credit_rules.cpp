/*
 * Reads the server's credit rules over built-in defaults and picks grading and word-generation
 * costs by length tier. The cost functions only compare a length or count against fixed, inclusive
 * bounds.
 */
#include "services/billing/credit_rules.h"

#include "core/json_fields.h"
#include "services/translate/learning_text.h"

#include <algorithm>

namespace {

// Counts maximal runs of ASCII letters: "don't stop" gives 3 (don, t, stop) and "abc12de" gives 2.
// Digits, punctuation and non-ASCII letters end a run, and empty text gives 0.
int countAsciiLetterRuns(const QString& text)
{
    int runs = 0;
    bool inRun = false;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        const bool letter = (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z');
        if (letter && !inRun)
            ++runs;
        inRun = letter;
    }
    return runs;
}

} // namespace

CreditRules CreditRules::fromJson(const Json& json)
{
    using JsonFields::integer;
    const Json& object = JsonFields::object(json, "credit_rules");
    CreditRules rules;
    rules.registerGift = integer(object, "register_gift", rules.registerGift);
    rules.dailyGift = integer(object, "daily_gift", rules.dailyGift);
    rules.costNormal = integer(object, "cost_normal", rules.costNormal);
    rules.costHigh = integer(object, "cost_high", rules.costHigh);
    // Falls back to the costNormal just read, not to its own default, so costNormal must be read
    // first. The same holds for learningCostHeavy and costHigh.
    rules.learningCostLight = integer(object, "learning_cost_light", rules.costNormal);
    rules.learningCostTurn = integer(object, "learning_cost_turn", rules.learningCostTurn);
    rules.learningCostHeavy = integer(object, "learning_cost_heavy", rules.costHigh);
    rules.learningCostPassage = integer(object, "learning_cost_passage", rules.learningCostPassage);
    rules.learningCostEssayShort =
        integer(object, "learning_cost_essay_short", rules.learningCostEssayShort);
    rules.learningCostWordsMedium =
        integer(object, "learning_cost_words_medium", rules.learningCostWordsMedium);
    rules.learningCostWordsLong =
        integer(object, "learning_cost_words_long", rules.learningCostWordsLong);
    rules.learningCostEssayLong =
        integer(object, "learning_cost_essay_long", rules.learningCostEssayLong);
    rules.learningCostEssayMax =
        integer(object, "learning_cost_essay_max", rules.learningCostEssayMax);
    return rules;
}

qint64 learningEssayCost(const CreditRules& rules, const QString& essay)
{
    // An essay with 150 Chinese characters and 40 English words counts as 150.
    return learningEssayCostOfLength(
        rules, std::max(countHanCharacters(essay), countAsciiLetterRuns(essay)));
}

qint64 learningEssayCostOfLength(const CreditRules& rules, qint64 length)
{
    // With the defaults, 200 costs 10, 201 to 800 cost 15, 801 to 2000 cost 25, and 2001 or more
    // cost 40.
    if (length <= 200)
        return rules.learningCostEssayShort;
    if (length <= 800)
        return rules.learningCostHeavy;
    if (length <= 2000)
        return rules.learningCostEssayLong;
    return rules.learningCostEssayMax;
}

qint64 wordBatchCost(const CreditRules& rules, int wordCount)
{
    // 10 words take the light rate, 11 the heavy rate, 26 the medium rate and 51 the long rate.
    // Zero or negative counts fall in the light tier.
    if (wordCount <= 10)
        return rules.learningCostLight;
    if (wordCount <= 25)
        return rules.learningCostHeavy;
    if (wordCount <= 50)
        return rules.learningCostWordsMedium;
    return rules.learningCostWordsLong;
}
