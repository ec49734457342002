#include "config/market_config.h"

#include "config/build_market_setting.h"

QString toString(AppMarket market)
{
    return market == AppMarket::us ? QStringLiteral("AppMarket.us")
                                   : QStringLiteral("AppMarket.cn");
}

namespace MarketConfig {

namespace {

QString byMarket(AppMarket market, const char* us, const char* cn)
{
    return QString::fromUtf8(market == AppMarket::us ? us : cn);
}

} // namespace

AppMarket parseMarket(const QString& setting)
{
    return setting.trimmed().toUpper() == QLatin1String("US") ? AppMarket::us : AppMarket::cn;
}

AppMarket market()
{
    return parseMarket(QString::fromUtf8(buildMarketSetting()));
}

bool isUS(AppMarket market) { return market == AppMarket::us; }

bool isCN(AppMarket market) { return market == AppMarket::cn; }

QString appTitle(AppMarket market) { return byMarket(market, "Quelm", "青岚"); }

QString appFullName(AppMarket market) { return byMarket(market, "Quelm", "青岚翻译"); }

QString locale(AppMarket market) { return byMarket(market, "en", "zh"); }

QString fallbackCreditName(AppMarket market) { return byMarket(market, "Credits", "岚露"); }

QString fallbackPlanName(const QString& planKey, AppMarket market)
{
    const QString key = planKey.toLower();
    if (key == QLatin1String("standard"))
        return byMarket(market, "Standard", "黄金版");
    if (key == QLatin1String("premium"))
        return byMarket(market, "Premium", "白金版");
    return byMarket(market, "Free", "基础版");
}

QString phoneticSchemeFor(AppMarket market, const std::optional<QString>& configuredScheme)
{
    const QString scheme = configuredScheme.value_or(QString()).trimmed();
    if (!scheme.isEmpty())
        return scheme;
    return byMarket(market, "pinyin", "ipa");
}

QString ttsLanguage(AppMarket market) { return byMarket(market, "zh-CN", "en-US"); }

QString defaultDictionaryDirection(AppMarket market) { return byMarket(market, "cn2en", "en2cn"); }

} // namespace MarketConfig
