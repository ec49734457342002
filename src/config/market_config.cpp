/*
 * Answers per-market questions from two sources: fixed settings held in settingsOf(), and texts
 * taken from that market's localizations. The built market comes from buildMarketSetting() through
 * parseMarket(), so any setting other than "US" selects the CN market.
 */
#include "config/market_config.h"

#include "config/build_market_setting.h"
#include "l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

QString toString(AppMarket market)
{
    return market == AppMarket::us ? QStringLiteral("AppMarket.us")
                                   : QStringLiteral("AppMarket.cn");
}

namespace MarketConfig {

namespace {

// The settings (not texts) that differ between the markets.
struct MarketSettings {
    QString locale;
    QString phoneticScheme;
    QString ttsLanguage;
    QString dictionaryDirection;
};

const MarketSettings& settingsOf(AppMarket market)
{
    // Built once, on the first call; the fields follow MarketSettings order: locale, phonetic
    // scheme, speech language, dictionary direction.
    static const MarketSettings us{u"en"_s, u"pinyin"_s, u"zh-CN"_s, u"cn2en"_s};
    static const MarketSettings cn{u"zh"_s, u"ipa"_s, u"en-US"_s, u"en2cn"_s};
    return market == AppMarket::us ? us : cn;
}

const AppLocalizations& textsOf(AppMarket market) { return AppLocalizations::forMarket(market); }

} // namespace

AppMarket parseMarket(const QString& setting)
{
    // Case and surrounding spaces are ignored: " us " gives us, while "U.S.", "EN" or empty text
    // all give cn.
    return setting.trimmed().toUpper() == QLatin1String("US") ? AppMarket::us : AppMarket::cn;
}

AppMarket market()
{
    return parseMarket(QString::fromUtf8(buildMarketSetting()));
}

bool isUS(AppMarket market) { return market == AppMarket::us; }

bool isCN(AppMarket market) { return market == AppMarket::cn; }

QString appTitle(AppMarket market) { return textsOf(market).appTitle(); }

QString appFullName(AppMarket market) { return textsOf(market).appFullName(); }

QString locale(AppMarket market) { return settingsOf(market).locale; }

QString fallbackCreditName(AppMarket market) { return textsOf(market).fallbackCreditName(); }

QString fallbackPlanName(const QString& planKey, AppMarket market)
{
    // Plan keys compare without regard to case. Any unknown key, an empty one included, falls back
    // to the free plan's name; for example, "Premium" gives premiumPlanName().
    const QString key = planKey.toLower();
    if (key == QLatin1String("standard"))
        return textsOf(market).standardPlanName();
    if (key == QLatin1String("premium"))
        return textsOf(market).premiumPlanName();
    return textsOf(market).freePlanName();
}

QString phoneticSchemeFor(AppMarket market, const std::optional<QString>& configuredScheme)
{
    // A configured scheme wins unless it is absent or blank after trimming; in that case the
    // market's default applies.
    const QString scheme = configuredScheme.value_or(QString()).trimmed();
    if (!scheme.isEmpty())
        return scheme;
    return settingsOf(market).phoneticScheme;
}

QString ttsLanguage(AppMarket market) { return settingsOf(market).ttsLanguage; }

QString defaultDictionaryDirection(AppMarket market)
{
    return settingsOf(market).dictionaryDirection;
}

} // namespace MarketConfig
