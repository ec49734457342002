#pragma once

#include "config/market_config.h"

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;
struct SystemConfig;

// Every text of the plans page, assembled from the server's configuration (or the built-in
// values while none is loaded) for one market.
struct PlansPageModel {
    enum class PlanTier { free, standard, premium };
    struct PlanCard {
        PlanTier tier;
        QString title;
        // Empty for the free plan.
        QString price;
        QString description;
    };
    struct Checkout {
        QString planKey;
        QString planName;
    };

    QString billingNote;
    QList<PlanCard> planCards;
    // Whether buyers pay by checkout in the browser rather than through a support agent.
    bool paysByCheckout = false;
    // Only when checkout is the configured payment way.
    QList<Checkout> checkouts;
    QString manualPaymentInstruction;
    QString standardUsage;
    QString highDetailUsage;
    QString learningUsage;
    QString refundNote;

    static PlansPageModel build(const std::optional<SystemConfig>& config,
                                const QString& creditName, AppMarket market,
                                const AppLocalizations& texts);
};
