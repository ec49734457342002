/*
 * Checks SystemConfig::fromJson. An empty object fills every default, and the learning costs fall
 * back to cost_normal and cost_high. Integer and object fields are strictly typed and throw
 * JsonFieldError. Only a literal false turns topic learning off, and text fields take the text
 * form of any scalar. Plans keep the server's order and exact keys. Rows are written with
 * single-quoted strings and go through jsonLiteral and lenient parsing.
 */
#include "json_literal.h"
#include "core/json_fields.h"
#include "services/system/system_config.h"

#include <QTest>

namespace {

SystemConfig parsed(const char* singleQuoted)
{
    return SystemConfig::fromJson(parseJsonLenient(jsonLiteral(singleQuoted)));
}

} // namespace

class TestSystemConfig : public QObject {
    Q_OBJECT

private slots:
    void emptyObjectGivesEveryDefault()
    {
        const SystemConfig config = parsed("{}");
        const CreditRules& rules = config.creditRules;
        QCOMPARE(rules.registerGift, 200);
        QCOMPARE(rules.dailyGift, 10);
        QCOMPARE(rules.costNormal, 5);
        QCOMPARE(rules.costHigh, 15);
        // The light, passage and essay-short learning defaults are the general normal cost of 5,
        // and the heavy default is the general high cost of 15; the next test shows the light and
        // heavy ones following those fields.
        QCOMPARE(rules.learningCostLight, 5);
        QCOMPARE(rules.learningCostTurn, 2);
        QCOMPARE(rules.learningCostHeavy, 15);
        QCOMPARE(rules.learningCostPassage, 20);
        QCOMPARE(rules.learningCostEssayShort, 10);
        QCOMPARE(rules.learningCostWordsMedium, 25);
        QCOMPARE(rules.learningCostWordsLong, 40);
        QCOMPARE(rules.learningCostEssayLong, 25);
        QCOMPARE(rules.learningCostEssayMax, 40);
        QVERIFY(config.subscriptionPlans.isEmpty());
        QCOMPARE(config.creditDisplayName, QString());
        // With no payment_provider sent, "wechat_manual" is used.
        QCOMPARE(config.paymentProvider, QStringLiteral("wechat_manual"));
        QCOMPARE(config.phoneticScheme, QStringLiteral("ipa"));
        QCOMPARE(config.ttsLocale, QStringLiteral("en-US"));
        QVERIFY(config.topicLearningEnabled);
        QCOMPARE(config.supportEmail, QString());
        QCOMPARE(config.privacyPolicyUrl, QString());
        QCOMPARE(config.termsOfServiceUrl, QString());
        QCOMPARE(config.refundPolicyUrl, QString());
        QCOMPARE(config.copyrightPolicyUrl, QString());
    }

    // With only cost_high 20, light stays at the default normal cost of 5 and heavy becomes 20.
    // With only cost_normal 7, light is 7 and heavy 15. A null heavy counts as absent, so it
    // follows the default high cost of 15. The largest 64-bit value is accepted unchanged.
    void learningCostsFollowTheGeneralCosts_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<qint64>("light");
        QTest::addColumn<qint64>("heavy");
        QTest::newRow("only cost_high") << jsonLiteral("{'cost_high':20}") << qint64(5)
                                        << qint64(20);
        QTest::newRow("only cost_normal") << jsonLiteral("{'cost_normal':7}") << qint64(7)
                                          << qint64(15);
        QTest::newRow("own values win")
            << jsonLiteral("{'cost_normal':7,'cost_high':20,'learning_cost_light':1,"
                           "'learning_cost_heavy':2}")
            << qint64(1) << qint64(2);
        QTest::newRow("null takes the default") << jsonLiteral("{'learning_cost_heavy':null}")
                                                << qint64(5) << qint64(15);
        QTest::newRow("largest integer") << jsonLiteral("{'cost_high':9223372036854775807}")
                                         << qint64(5)
                                         << std::numeric_limits<qint64>::max();
    }
    void learningCostsFollowTheGeneralCosts()
    {
        QFETCH(QByteArray, rules);
        QFETCH(qint64, light);
        QFETCH(qint64, heavy);
        // The rule object is wrapped under "credit_rules", as fromJson expects.
        const SystemConfig config =
            SystemConfig::fromJson(Json{{"credit_rules", parseJsonLenient(rules)}});
        QCOMPARE(config.creditRules.learningCostLight, light);
        QCOMPARE(config.creditRules.learningCostHeavy, heavy);
    }

    // Costs must be JSON integers: 5.0 fails although it is whole, and so do text and booleans.
    // 9223372036854775808 is one past the largest qint64 and fails rather than wrapping. Plans
    // must be an object of objects, and the top level must be an object.
    void wrongTypesMakeTheAnswerUnusable_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("cost as real") << jsonLiteral("{'credit_rules':{'cost_normal':5.0}}");
        QTest::newRow("cost as text") << jsonLiteral("{'credit_rules':{'cost_normal':'5'}}");
        QTest::newRow("cost as bool") << jsonLiteral("{'credit_rules':{'daily_gift':true}}");
        QTest::newRow("cost beyond 64 bits")
            << jsonLiteral("{'credit_rules':{'cost_high':9223372036854775808}}");
        QTest::newRow("rules as list") << jsonLiteral("{'credit_rules':[5]}");
        QTest::newRow("plans as list") << jsonLiteral("{'subscription_plans':[{'name':'a'}]}");
        QTest::newRow("plan null") << jsonLiteral("{'subscription_plans':{'free':null}}");
        QTest::newRow("plan text") << jsonLiteral("{'subscription_plans':{'free':'Free'}}");
        QTest::newRow("credits granted real")
            << jsonLiteral("{'subscription_plans':{'free':{'credit_granted':1.5}}}");
        QTest::newRow("price as text")
            << jsonLiteral("{'subscription_plans':{'free':{'price_rmb':'30'}}}");
        QTest::newRow("features as text") << jsonLiteral("{'features':'topic_learning'}");
        QTest::newRow("not an object") << jsonLiteral("['credit_rules']");
    }
    void wrongTypesMakeTheAnswerUnusable()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(JsonFieldError, SystemConfig::fromJson(parseJsonLenient(json)));
    }

    // Only JSON false disables the feature; 0, null, the text "false" and a missing key all leave
    // it on.
    void topicLearning_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("false") << jsonLiteral("{'features':{'topic_learning':false}}") << false;
        QTest::newRow("true") << jsonLiteral("{'features':{'topic_learning':true}}") << true;
        QTest::newRow("zero") << jsonLiteral("{'features':{'topic_learning':0}}") << true;
        QTest::newRow("null") << jsonLiteral("{'features':{'topic_learning':null}}") << true;
        QTest::newRow("text false") << jsonLiteral("{'features':{'topic_learning':'false'}}")
                                    << true;
        QTest::newRow("features empty") << jsonLiteral("{'features':{}}") << true;
        QTest::newRow("features null") << jsonLiteral("{'features':null}") << true;
    }
    void topicLearning()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, enabled);
        QCOMPARE(SystemConfig::fromJson(parseJsonLenient(json)).topicLearningEnabled, enabled);
    }

    void textsTakeTheTextFormOfAnyValue()
    {
        // A number and a boolean become their text, while null takes the default, so tts_locale
        // stays "en-US".
        const SystemConfig config =
            parsed("{'credit_display_name':12,'tts_locale':null,'phonetic_scheme':true,"
                   "'support_email':' help@example.com '}");
        QCOMPARE(config.creditDisplayName, QStringLiteral("12"));
        QCOMPARE(config.ttsLocale, QStringLiteral("en-US"));
        QCOMPARE(config.phoneticScheme, QStringLiteral("true"));
        // Trimming is the getters' business; the record keeps what was sent.
        QCOMPARE(config.supportEmail, QStringLiteral(" help@example.com "));
    }

    // Plans are kept as key and plan pairs in the server's order rather than sorted, so zeta comes
    // before "Alpha ". plan() matches keys exactly, case and trailing space included, and gives a
    // null pointer when none match. An empty plan gets 0 credits, a null name becomes an empty
    // string, and the integer 30 is accepted as a price.
    void plansKeepTheServerOrderAndKeys()
    {
        const SystemConfig config =
            parsed("{'subscription_plans':{'zeta':{'name':'Z','credit_granted':100,"
                   "'price_rmb':30,'price_usd':4.99},'Alpha ':{},'mid':{'name':null}}}");
        QCOMPARE(config.subscriptionPlans.size(), 3);
        QCOMPARE(config.subscriptionPlans.at(0).first, QStringLiteral("zeta"));
        QCOMPARE(config.subscriptionPlans.at(1).first, QStringLiteral("Alpha "));
        QCOMPARE(config.subscriptionPlans.at(2).first, QStringLiteral("mid"));
        const SubscriptionPlan* zeta = config.plan(QStringLiteral("zeta"));
        QVERIFY(zeta);
        QCOMPARE(zeta->name, QStringLiteral("Z"));
        QCOMPARE(zeta->creditGranted, 100);
        QCOMPARE(zeta->priceRmb, 30.0);
        QCOMPARE(zeta->priceUsd, 4.99);
        QCOMPARE(config.plan(QStringLiteral("Alpha "))->creditGranted, 0);
        QCOMPARE(config.plan(QStringLiteral("mid"))->name, QString());
        QVERIFY(!config.plan(QStringLiteral("alpha")));
    }
};

QTEST_APPLESS_MAIN(TestSystemConfig)
#include "tst_system_config.moc"
