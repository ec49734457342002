#pragma once

#include "core/json.h"
#include "services/billing/credit_rules.h"

#include <QList>
#include <QString>

#include <utility>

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
