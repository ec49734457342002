#pragma once

#include "core/json.h"

#include <QString>

// What each operation costs and what the server gives away, from the server's credit rules.
// Every value is a JSON integer.
struct CreditRules {
    qint64 registerGift = 200;
    qint64 dailyGift = 10;
    qint64 costNormal = 5;
    qint64 costHigh = 15;
    qint64 learningCostLight = 5;   // follows costNormal when not sent
    qint64 learningCostTurn = 2;
    qint64 learningCostHeavy = 15;  // follows costHigh when not sent
    qint64 learningCostPassage = 20;
    qint64 learningCostEssayShort = 10;
    qint64 learningCostWordsMedium = 25;
    qint64 learningCostWordsLong = 40;
    qint64 learningCostEssayLong = 25;
    qint64 learningCostEssayMax = 40;

    // Throws JsonFieldError.
    static CreditRules fromJson(const Json& object);
};

// The grading cost of `essay`: its length is the larger of its Chinese characters and its runs
// of ASCII letters (English words); up to 200 costs the short-essay rate, up to 800 the heavy
// rate, up to 2000 the long-essay rate, beyond that the maximum.
qint64 learningEssayCost(const CreditRules& rules, const QString& essay);
// The grading cost of an essay whose length (as above) is already known.
qint64 learningEssayCostOfLength(const CreditRules& rules, qint64 length);

// What generating `wordCount` more words of a topic costs: up to 10 the light rate, up to 25
// the heavy rate, up to 50 the medium word-list rate, beyond that the long one.
qint64 wordBatchCost(const CreditRules& rules, int wordCount);
