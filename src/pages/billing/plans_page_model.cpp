/*
 * Builds the plans page's texts from an optional server configuration. When none is loaded it uses
 * default-constructed credit rules and leaves topic learning on. The free card always comes first.
 * The standard and premium cards follow only when the configuration has those plans, priced in USD
 * per 30 days for the US market and in RMB per month otherwise. Checkout entries are added only in
 * the US market when PayPal is the payment provider.
 */
#include "pages/billing/plans_page_model.h"

#include "l10n/app_localizations.h"
#include "services/system/system_config.h"

#include <array>

namespace {

const QString standardKey = QStringLiteral("standard");
const QString premiumKey = QStringLiteral("premium");
const QString payPalProvider = QStringLiteral("paypal");

// Narrows the 64-bit configured counts to int for the localized text functions.
int shown(qint64 value)
{
    return static_cast<int>(value);
}

} // namespace

PlansPageModel PlansPageModel::build(const std::optional<SystemConfig>& config,
                                     const QString& creditName, AppMarket market,
                                     const AppLocalizations& texts)
{
    const CreditRules rules = config ? config->creditRules : CreditRules();
    const bool topicLearning = config ? config->topicLearningEnabled : true;
    const bool us = MarketConfig::isUS(market);

    PlansPageModel model;
    model.billingNote =
        texts.billingNote(creditName, shown(rules.costNormal), shown(rules.costHigh));
    model.planCards.append(
        {PlanTier::free, texts.freePlan(), QString(),
         texts.freePlanDescription(shown(rules.registerGift), creditName, shown(rules.dailyGift))});
    // Set by market alone, so a US market without PayPal gets the checkout wording but no checkout
    // entries.
    model.paysByCheckout = us;
    const std::array<std::pair<QString, PlanTier>, 2> paidPlans{
        {{standardKey, PlanTier::standard}, {premiumKey, PlanTier::premium}}};
    for (const auto& [key, tier] : paidPlans) {
        const SubscriptionPlan* plan = config ? config->plan(key) : nullptr;
        if (!plan)
            continue;
        model.planCards.append(
            {tier, plan->name,
             us ? texts.priceUsdPer30Days(plan->priceUsd) : texts.priceRmbPerMonth(plan->priceRmb),
             texts.paidPlanDescription(shown(plan->creditGranted), creditName)});
        // config is non-null here, since plan was found through it.
        if (us && config->paymentProvider == payPalProvider)
            model.checkouts.append({key, plan->name});
    }
    model.manualPaymentInstruction = texts.manualPaymentInstruction(creditName);
    model.standardUsage = texts.standardTranslationUsage(shown(rules.costNormal), creditName);
    model.highDetailUsage = texts.highDetailTranslationUsage(shown(rules.costHigh), creditName);
    model.learningUsage =
        topicLearning ? texts.learningUsage(rules, creditName)
                      : texts.dictionaryOnlyUsage(shown(rules.learningCostLight), creditName);
    model.refundNote = texts.refundNote(creditName);
    return model;
}
