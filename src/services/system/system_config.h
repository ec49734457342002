#pragma once

#include "core/json.h"

#include <QList>
#include <QString>

#include <utility>

// What each operation costs and what the server gives away. Every value is a JSON integer.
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

struct SubscriptionPlan {
    QString name;
    qint64 creditGranted = 0;
    double priceRmb = 0.0;
    double priceUsd = 0.0;

    // Throws JsonFieldError.
    static SubscriptionPlan fromJson(const Json& object);
};

// The server's configuration: costs, plans, names, links and features.
struct SystemConfig {
    CreditRules creditRules;
    // In the server's order; keys as sent.
    QList<std::pair<QString, SubscriptionPlan>> subscriptionPlans;
    QString creditDisplayName;
    QString paymentProvider = QStringLiteral("wechat_manual");
    QString phoneticScheme = QStringLiteral("ipa");
    QString ttsLocale = QStringLiteral("en-US");
    bool topicLearningEnabled = true;
    QString supportEmail;
    QString privacyPolicyUrl;
    QString termsOfServiceUrl;
    QString refundPolicyUrl;
    QString copyrightPolicyUrl;

    // The plan under `key`, or nullptr.
    const SubscriptionPlan* plan(const QString& key) const;

    // Throws JsonFieldError: one malformed value makes the whole configuration unusable.
    static SystemConfig fromJson(const Json& object);
};
