/*
 * Turns the server's configuration JSON into a SystemConfig, where every field starts at its
 * built-in default and is replaced only by a value the server sends. fromJson requires an object
 * at the top. It reads the nested credit rules, plans and features through optionalObject, so a
 * missing or null section leaves its defaults in place. It passes each text field's current value
 * to JsonFields as the fallback. plan() then finds a plan by key among the pairs fromJson
 * appended.
 */
#include "services/system/system_config.h"

#include "core/json_fields.h"

namespace {

// A member that must be an object when present; nullptr when missing or null.
const Json* optionalObject(const Json& object, const char* key)
{
    // A null member is treated like a missing one. Any other present value goes to
    // JsonFields::object under its key, which checks that it is an object.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &JsonFields::object(*it, key);
}

} // namespace

SubscriptionPlan SubscriptionPlan::fromJson(const Json& json)
{
    const Json& object = JsonFields::object(json, "a subscription plan");
    SubscriptionPlan plan;
    // Each fallback is the value the fresh plan already holds, so a plan without "name" or
    // "price_usd" keeps an empty name or 0.0.
    plan.name = JsonFields::text(object, "name", plan.name);
    plan.creditGranted = JsonFields::integer(object, "credit_granted", plan.creditGranted);
    plan.priceRmb = JsonFields::real(object, "price_rmb", plan.priceRmb);
    plan.priceUsd = JsonFields::real(object, "price_usd", plan.priceUsd);
    return plan;
}

const SubscriptionPlan* SystemConfig::plan(const QString& key) const
{
    // A linear scan that returns the first pair whose key matches exactly. The pointer refers into
    // subscriptionPlans, so it is only good while that list is not changed.
    for (const auto& [planKey, plan] : subscriptionPlans) {
        if (planKey == key)
            return &plan;
    }
    return nullptr;
}

SystemConfig SystemConfig::fromJson(const Json& json)
{
    using JsonFields::text;
    const Json& object = JsonFields::object(json, "the system configuration");
    SystemConfig config;
    // Without "credit_rules", creditRules stays as CreditRules constructs it.
    if (const Json* rules = optionalObject(object, "credit_rules"))
        config.creditRules = CreditRules::fromJson(*rules);
    if (const Json* plans = optionalObject(object, "subscription_plans")) {
        // Each member becomes a (key, plan) pair. A single plan that fails to parse throws out of
        // the whole fromJson, so no partial plan list is ever returned.
        for (const auto& [key, plan] : plans->items())
            config.subscriptionPlans.append(
                {QString::fromStdString(key), SubscriptionPlan::fromJson(plan)});
    }
    config.creditDisplayName = text(object, "credit_display_name", config.creditDisplayName);
    config.paymentProvider = text(object, "payment_provider", config.paymentProvider);
    config.phoneticScheme = text(object, "phonetic_scheme", config.phoneticScheme);
    config.ttsLocale = text(object, "tts_locale", config.ttsLocale);
    if (const Json* features = optionalObject(object, "features")) {
        // When "features" is absent, or present without "topic_learning", the flag keeps its
        // default of true.
        const auto topicLearning = features->find("topic_learning");
        // Only an explicit false turns it off; 0 or null do not.
        config.topicLearningEnabled = topicLearning == features->end()
            || !topicLearning->is_boolean() || topicLearning->get<bool>();
    }
    config.supportEmail = text(object, "support_email", config.supportEmail);
    config.privacyPolicyUrl = text(object, "privacy_policy_url", config.privacyPolicyUrl);
    config.termsOfServiceUrl = text(object, "terms_of_service_url", config.termsOfServiceUrl);
    config.refundPolicyUrl = text(object, "refund_policy_url", config.refundPolicyUrl);
    config.copyrightPolicyUrl = text(object, "copyright_policy_url", config.copyrightPolicyUrl);
    return config;
}
