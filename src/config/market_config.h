#pragma once

#include <QString>

#include <optional>

enum class AppMarket { cn, us };

// "AppMarket.cn" / "AppMarket.us".
QString toString(AppMarket market);

// Every per-market answer that more than one screen needs. Each operation defaults to the
// market the program was built for; passing a market explicitly serves tests and previews.
namespace MarketConfig {

AppMarket parseMarket(const QString& setting);
AppMarket market();

bool isUS(AppMarket market = MarketConfig::market());
bool isCN(AppMarket market = MarketConfig::market());
QString appTitle(AppMarket market = MarketConfig::market());
QString appFullName(AppMarket market = MarketConfig::market());
// Interface language code: "en" or "zh".
QString locale(AppMarket market = MarketConfig::market());
QString fallbackCreditName(AppMarket market = MarketConfig::market());
QString fallbackPlanName(const QString& planKey, AppMarket market = MarketConfig::market());
QString phoneticSchemeFor(AppMarket market, const std::optional<QString>& configuredScheme);
QString ttsLanguage(AppMarket market = MarketConfig::market());
QString defaultDictionaryDirection(AppMarket market = MarketConfig::market());

} // namespace MarketConfig
