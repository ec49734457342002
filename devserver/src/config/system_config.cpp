/*
 * Loads one market's object from a configuration file that holds one object per market, checks its
 * shape once, then answers lookups from it. load parses the file without exceptions, requires the
 * market key, and runs checkShape, prefixing any shape error with the file and market. A
 * SystemConfig is built only after that, so creditRule and plan can read values without type
 * checks. creditRule falls back to built-in defaults for rules the file omits.
 */
#include "config/system_config.h"

#include <fstream>
#include <map>
#include <stdexcept>

namespace devserver {

namespace {

// These values are used when credit_rules omits a key; the map is a function-local static, so it
// is built on first use.
const std::map<std::string, std::int64_t>& ruleDefaults()
{
    static const std::map<std::string, std::int64_t> defaults{
        {"register_gift", 200},          {"daily_gift", 10},
        {"cost_normal", 5},              {"cost_high", 15},
        {"learning_cost_turn", 2},       {"learning_cost_passage", 20},
        {"learning_cost_essay_short", 10}, {"learning_cost_words_medium", 25},
        {"learning_cost_words_long", 40}, {"learning_cost_essay_long", 25},
        {"learning_cost_essay_max", 40},
    };
    return defaults;
}

void checkShape(const Json& config)
{
    // A missing section counts as an empty object and only sections that are present are checked,
    // so an object with none of them passes.
    if (!config.is_object())
        throw std::runtime_error("the market's configuration must be an object");
    const Json rules = config.value("credit_rules", Json::object());
    if (!rules.is_object())
        throw std::runtime_error("\"credit_rules\" must be an object");
    for (const auto& [key, value] : rules.items()) {
        // Rejects values such as 2.5 or -1, which lets creditRule read every present rule with
        // get<std::int64_t> without a check.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0)
            throw std::runtime_error("credit rule \"" + key + "\" must be a whole number >= 0");
    }
    const Json plans = config.value("subscription_plans", Json::object());
    if (!plans.is_object())
        throw std::runtime_error("\"subscription_plans\" must be an object");
    for (const auto& [key, plan] : plans.items()) {
        // A plan that omits credit_granted passes, since the default 0 is an integer;
        // markOrderPaid reads the same 0.
        if (!plan.is_object() || !plan.value("credit_granted", Json(0)).is_number_integer())
            throw std::runtime_error("plan \"" + key + "\" must be an object with an integer credit_granted");
    }
    if (config.contains("features") && !config["features"].is_object())
        throw std::runtime_error("\"features\" must be an object");
}

} // namespace

SystemConfig::SystemConfig(std::string market, Json config)
    : _market(std::move(market))
    , _config(std::move(config))
{
}

SystemConfig SystemConfig::load(const std::filesystem::path& file, const std::string& market)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot read the system configuration " + file.string());
    // The nullptr callback and false turn off parse exceptions, so malformed text yields a
    // discarded value, which is turned here into one runtime_error message.
    Json all = Json::parse(stream, nullptr, false);
    if (all.is_discarded() || !all.is_object())
        throw std::runtime_error(file.string() + " is not a JSON object");
    if (!all.contains(market))
        throw std::runtime_error(file.string() + " has no configuration for the market " + market);
    try {
        checkShape(all[market]);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + " (" + market + "): " + error.what());
    }
    return SystemConfig(market, all[market]);
}

std::int64_t SystemConfig::creditRule(const std::string& key) const
{
    const Json rules = _config.value("credit_rules", Json::object());
    // A key set in the file wins over every fallback. For learning_cost_light, with neither it nor
    // cost_normal set, the result is cost_normal's default of 5.
    if (rules.contains(key))
        return rules[key].get<std::int64_t>();
    // The learning costs follow the translation costs unless set, as clients read them.
    if (key == "learning_cost_light")
        return creditRule("cost_normal");
    if (key == "learning_cost_heavy")
        return creditRule("cost_high");
    const auto found = ruleDefaults().find(key);
    // Asking for a rule that has no default is reported as std::out_of_range rather than answered
    // with a value.
    if (found == ruleDefaults().end())
        throw std::out_of_range("unknown credit rule " + key);
    return found->second;
}

std::optional<Json> SystemConfig::plan(const std::string& sku) const
{
    const Json plans = _config.value("subscription_plans", Json::object());
    if (!plans.contains(sku))
        return std::nullopt;
    // The plan object is returned by value inside the optional.
    return plans[sku];
}

std::string SystemConfig::supportEmail() const
{
    const auto found = _config.find("support_email");
    // An absent or non-string support_email gives an empty string.
    return found != _config.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace devserver
