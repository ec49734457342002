/*
 * Tests MarketConfig, which reports the market this executable was built for and gives per-market
 * values. parseMarket trims the setting and ignores case; only US selects the US market, and
 * everything else, empty text included, gives CN. The per-market getters are checked for both
 * markets and for the built one. The fallback plan and phonetic scheme rows pin how unknown keys
 * and configured overrides are handled. Markets are compared through toString.
 */
#include "config/market_config.h"

#include <QTest>

// Built once per market: each executable links that market's setting library.
class TestMarketConfig : public QObject {
    Q_OBJECT

private slots:
    void linkedMarketIsTheBuildSetting()
    {
        // The market the library reports must equal what parseMarket gives for the build's
        // setting, and isCN must be the exact opposite of isUS.
        QCOMPARE(toString(MarketConfig::market()),
                 toString(MarketConfig::parseMarket(QStringLiteral(QUELM_TEST_MARKET))));
        QCOMPARE(MarketConfig::isUS(), QStringLiteral(QUELM_TEST_MARKET) == QLatin1String("US"));
        QCOMPARE(MarketConfig::isCN(), !MarketConfig::isUS());
    }

    void parseMarket_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<AppMarket>("expected");
        QTest::newRow("US") << "US" << AppMarket::us;
        QTest::newRow("lower case with blanks") << " us " << AppMarket::us;
        QTest::newRow("mixed case") << "uS" << AppMarket::us;
        QTest::newRow("CN") << "CN" << AppMarket::cn;
        // Only the letters US, after trimming and case folding, select the US market; "USA" falls
        // to CN.
        QTest::newRow("USA") << "USA" << AppMarket::cn;
        QTest::newRow("empty") << "" << AppMarket::cn;
        QTest::newRow("unknown") << "fr" << AppMarket::cn;
    }
    void parseMarket()
    {
        QFETCH(QString, setting);
        QFETCH(AppMarket, expected);
        QCOMPARE(toString(MarketConfig::parseMarket(setting)), toString(expected));
    }

    void textForm()
    {
        // The text form is the enum's type name and value joined by a dot.
        QCOMPARE(toString(AppMarket::cn), QStringLiteral("AppMarket.cn"));
        QCOMPARE(toString(AppMarket::us), QStringLiteral("AppMarket.us"));
    }

    void perMarketValues_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("us");
        QTest::addColumn<QString>("cn");
        QTest::newRow("appTitle") << "appTitle" << "Quelm" << "青岚";
        QTest::newRow("appFullName") << "appFullName" << "Quelm" << "青岚翻译";
        QTest::newRow("locale") << "locale" << "en" << "zh";
        QTest::newRow("fallbackCreditName") << "fallbackCreditName" << "Credits" << "岚露";
        // The US market's speech language is Chinese and the CN market's is English, and the
        // default dictionary direction is reversed to match.
        QTest::newRow("ttsLanguage") << "ttsLanguage" << "zh-CN" << "en-US";
        QTest::newRow("defaultDictionaryDirection") << "defaultDictionaryDirection" << "cn2en"
                                                    << "en2cn";
    }
    void perMarketValues()
    {
        QFETCH(QString, operation);
        QFETCH(QString, us);
        QFETCH(QString, cn);
        // Dispatches on the row's operation name; any name not matched falls through to
        // defaultDictionaryDirection.
        const auto valueFor = [&](AppMarket market) {
            if (operation == QLatin1String("appTitle"))
                return MarketConfig::appTitle(market);
            if (operation == QLatin1String("appFullName"))
                return MarketConfig::appFullName(market);
            if (operation == QLatin1String("locale"))
                return MarketConfig::locale(market);
            if (operation == QLatin1String("fallbackCreditName"))
                return MarketConfig::fallbackCreditName(market);
            if (operation == QLatin1String("ttsLanguage"))
                return MarketConfig::ttsLanguage(market);
            return MarketConfig::defaultDictionaryDirection(market);
        };
        QCOMPARE(valueFor(AppMarket::us), us);
        QCOMPARE(valueFor(AppMarket::cn), cn);
        // The built market passed in must give the same value as the row for that market.
        QCOMPARE(valueFor(MarketConfig::market()), MarketConfig::isUS() ? us : cn);
    }

    void fallbackPlanName_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("us");
        QTest::addColumn<QString>("cn");
        QTest::newRow("standard") << "standard" << "Standard" << "黄金版";
        // A capitalised key still matches, but keys are not trimmed, so " premium" and any unknown
        // or empty key give the free plan's name.
        QTest::newRow("Premium capitalised") << "Premium" << "Premium" << "白金版";
        QTest::newRow("unknown") << "gold" << "Free" << "基础版";
        QTest::newRow("not trimmed") << " premium" << "Free" << "基础版";
        QTest::newRow("empty") << "" << "Free" << "基础版";
    }
    void fallbackPlanName()
    {
        QFETCH(QString, key);
        QFETCH(QString, us);
        QFETCH(QString, cn);
        QCOMPARE(MarketConfig::fallbackPlanName(key, AppMarket::us), us);
        QCOMPARE(MarketConfig::fallbackPlanName(key, AppMarket::cn), cn);
    }

    void phoneticSchemeFor_data()
    {
        QTest::addColumn<std::optional<QString>>("configured");
        QTest::addColumn<QString>("us");
        QTest::addColumn<QString>("cn");
        // An absent or blank setting gives the market default, pinyin for US and ipa for CN; any
        // other value is trimmed and used as given in both markets, keeping its case.
        QTest::newRow("absent") << std::optional<QString>() << "pinyin" << "ipa";
        QTest::newRow("blanks") << std::optional<QString>(QStringLiteral("   ")) << "pinyin"
                                << "ipa";
        QTest::newRow("ipa with blanks") << std::optional<QString>(QStringLiteral(" ipa "))
                                         << "ipa" << "ipa";
        QTest::newRow("case kept") << std::optional<QString>(QStringLiteral("Pinyin"))
                                   << "Pinyin" << "Pinyin";
    }
    void phoneticSchemeFor()
    {
        QFETCH(std::optional<QString>, configured);
        QFETCH(QString, us);
        QFETCH(QString, cn);
        QCOMPARE(MarketConfig::phoneticSchemeFor(AppMarket::us, configured), us);
        QCOMPARE(MarketConfig::phoneticSchemeFor(AppMarket::cn, configured), cn);
    }
};

QTEST_APPLESS_MAIN(TestMarketConfig)
#include "tst_market_config.moc"
