/*
 * Checks the texts and checkout list that PlansPageModel::build makes from an optional
 * SystemConfig, a credit name and a market, using the strings for that market's locale. Each row
 * compares the billing note, each plan card joined as title|price|description, the plan keys
 * offered for checkout, and paysByCheckout. A second test shows the learning text changing with
 * the topic-learning switch.
 */
#include "l10n/app_localizations.h"
#include "pages/billing/plans_page_model.h"
#include "services/system/system_config.h"

#include <QTest>

namespace {

using Tier = PlansPageModel::PlanTier;

// Costs 6 and 18 and gifts 300 and 12 differ from the 5, 15, 200 and 10 shown without a
// configuration, so each row reveals whether the configured values were used. The provider
// defaults to paypal, which the US rows need for checkouts.
SystemConfig configWith(QList<std::pair<QString, SubscriptionPlan>> plans,
                        const QString& provider = QStringLiteral("paypal"))
{
    SystemConfig config;
    config.creditRules.costNormal = 6;
    config.creditRules.costHigh = 18;
    config.creditRules.registerGift = 300;
    config.creditRules.dailyGift = 12;
    config.subscriptionPlans = std::move(plans);
    config.paymentProvider = provider;
    return config;
}

// The third number is the yuan price and the fourth the dollar price: Gold shows ¥30 in the CN row
// and $9.90 in the US rows. The enterprise plan exists only to be left out.
const std::pair<QString, SubscriptionPlan> standard{QStringLiteral("standard"),
                                                    {QStringLiteral("Gold"), 3000, 29.5, 9.9}};
const std::pair<QString, SubscriptionPlan> premium{QStringLiteral("premium"),
                                                   {QStringLiteral("Platinum"), 10000, 79, 12.99}};
const std::pair<QString, SubscriptionPlan> other{QStringLiteral("enterprise"),
                                                 {QStringLiteral("Big"), 1, 1, 1}};

} // namespace

// Registered so both types can be test data columns.
Q_DECLARE_METATYPE(std::optional<SystemConfig>)
Q_DECLARE_METATYPE(AppMarket)

class TestPlansPageModel : public QObject {
    Q_OBJECT

private slots:
    void textsFollowTheConfiguration_data()
    {
        QTest::addColumn<std::optional<SystemConfig>>("config");
        QTest::addColumn<AppMarket>("market");
        QTest::addColumn<QString>("billingNote");
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QStringList>("checkouts");

        // Without a configuration only the free card appears and there is no checkout. Its empty
        // price leaves two bars side by side.
        QTest::newRow("US without configuration")
            << std::optional<SystemConfig>() << AppMarket::us
            << QStringLiteral("This app uses Credits to pay for AI translation and learning. A "
                              "standard translation uses 5 credits. A high-detail translation uses "
                              "15 credits. Learning prices are listed below.")
            << QStringList{QStringLiteral("Free||New accounts receive 200 Credits. The first login "
                                          "each day adds 10 more.")}
            << QStringList();
        QTest::newRow("CN without configuration")
            << std::optional<SystemConfig>() << AppMarket::cn
            << QStringLiteral("本平台使用 Credits 支付翻译和学习的 AI 消耗。标准翻译每次 5 "
                              "点，高精度翻译每次 15 点。学习功能按下方分档计费。")
            << QStringList{QStringLiteral(
                   "基础版 (免费)||新用户注册即送 200 点Credits "
                   "(平台算力积分)；每日首次登录自动发放 10 点。适合轻度体验用户。")}
            << QStringList();
        // Plans are passed as premium, enterprise, standard, but cards and checkouts come out as
        // standard then premium, and the enterprise key is dropped.
        QTest::newRow("US with both plans, other keys left out")
            << std::optional<SystemConfig>(configWith({premium, other, standard})) << AppMarket::us
            << QStringLiteral("This app uses Credits to pay for AI translation and learning. A "
                              "standard translation uses 6 credits. A high-detail translation uses "
                              "18 credits. Learning prices are listed below.")
            << QStringList{QStringLiteral("Free||New accounts receive 300 Credits. The first login "
                                          "each day adds 12 more."),
                           QStringLiteral("Gold|$9.90 / 30 days|Purchasing this plan adds 3000 "
                                          "Credits and 30 days of access."),
                           QStringLiteral("Platinum|$12.99 / 30 days|Purchasing this plan adds "
                                          "10000 Credits and 30 days of access.")}
            << QStringList{QStringLiteral("standard"), QStringLiteral("premium")};
        QTest::newRow("US with premium only")
            << std::optional<SystemConfig>(configWith({premium})) << AppMarket::us
            << QStringLiteral("This app uses Credits to pay for AI translation and learning. A "
                              "standard translation uses 6 credits. A high-detail translation uses "
                              "18 credits. Learning prices are listed below.")
            << QStringList{QStringLiteral("Free||New accounts receive 300 Credits. The first login "
                                          "each day adds 12 more."),
                           QStringLiteral("Platinum|$12.99 / 30 days|Purchasing this plan adds "
                                          "10000 Credits and 30 days of access.")}
            << QStringList{QStringLiteral("premium")};
        // A provider other than paypal keeps the cards but offers no checkout.
        QTest::newRow("US paying through support has no checkout")
            << std::optional<SystemConfig>(configWith({standard}, QStringLiteral("wechat_manual")))
            << AppMarket::us
            << QStringLiteral("This app uses Credits to pay for AI translation and learning. A "
                              "standard translation uses 6 credits. A high-detail translation uses "
                              "18 credits. Learning prices are listed below.")
            << QStringList{QStringLiteral("Free||New accounts receive 300 Credits. The first login "
                                          "each day adds 12 more."),
                           QStringLiteral("Gold|$9.90 / 30 days|Purchasing this plan adds 3000 "
                                          "Credits and 30 days of access.")}
            << QStringList();
        // 29.5 yuan rounds up to ¥30, and the CN market gets no checkout even with paypal
        // configured.
        QTest::newRow("CN rounds the yuan price half away from zero")
            << std::optional<SystemConfig>(configWith({standard})) << AppMarket::cn
            << QStringLiteral("本平台使用 Credits 支付翻译和学习的 AI 消耗。标准翻译每次 6 "
                              "点，高精度翻译每次 18 点。学习功能按下方分档计费。")
            << QStringList{QStringLiteral(
                               "基础版 (免费)||新用户注册即送 300 点Credits "
                               "(平台算力积分)；每日首次登录自动发放 12 点。适合轻度体验用户。"),
                           QStringLiteral("Gold|¥30 / 月|开通或续费后，立即发放 3000 点Credits "
                                          "(算力积分)。提供长达 30 天的标准服务。")}
            << QStringList();
    }
    void textsFollowTheConfiguration()
    {
        QFETCH(std::optional<SystemConfig>, config);
        QFETCH(AppMarket, market);
        QFETCH(QString, billingNote);
        QFETCH(QStringList, cards);
        QFETCH(QStringList, checkouts);
        // Texts come from the market's locale, so CN rows expect Chinese strings and US rows
        // English ones.
        const AppLocalizations& texts = lookupAppLocalizations(MarketConfig::locale(market));

        const PlansPageModel model =
            PlansPageModel::build(config, QStringLiteral("Credits"), market, texts);

        QCOMPARE(model.billingNote, billingNote);
        QStringList shownCards;
        for (const PlansPageModel::PlanCard& card : model.planCards)
            shownCards << card.title + u'|' + card.price + u'|' + card.description;
        QCOMPARE(shownCards, cards);
        QStringList shownCheckouts;
        for (const PlansPageModel::Checkout& checkout : model.checkouts)
            shownCheckouts << checkout.planKey;
        QCOMPARE(shownCheckouts, checkouts);
        // paysByCheckout depends only on the market: it is true for US even when no checkout is
        // listed.
        QCOMPARE(model.paysByCheckout, market == AppMarket::us);
    }

    void learningTextFollowsTheTopicFeature()
    {
        const AppLocalizations& english = lookupAppLocalizations(QStringLiteral("en"));
        // An empty plan list still builds. learningCostLight feeds the learning text, and the
        // topic switch keeps its default, which the first check shows is on.
        SystemConfig config = configWith({});
        config.creditRules.learningCostLight = 7;
        const PlansPageModel on =
            PlansPageModel::build(config, QStringLiteral("Credits"), AppMarket::us, english);
        QVERIFY(on.learningUsage.startsWith(QStringLiteral(
            "Dictionary lookup, writing prompts, and a speaking opener each use 7 Credits.")));
        QVERIFY(on.learningUsage.contains(QStringLiteral("11–25 words 15")));

        // Turning the topic feature off cuts the text down to the dictionary line alone, still
        // priced from learningCostLight.
        config.topicLearningEnabled = false;
        const PlansPageModel off =
            PlansPageModel::build(config, QStringLiteral("Credits"), AppMarket::us, english);
        QCOMPARE(off.learningUsage, QStringLiteral("Each dictionary lookup uses 7 Credits."));
    }
};

QTEST_MAIN(TestPlansPageModel)
#include "tst_plans_page_model.moc"
