/*
 * Checks SystemConfigProvider, which fetches /system/config through an API client and emits
 * changed when an answer is applied. Its getters give loaded values or market-dependent fallbacks.
 * The tests cover fallbacks before any answer, trimming and blank values, and answers that must be
 * rejected while the previous configuration stays. They also cover refetching on a timer and
 * reloading once the server answers again. Each test drives the provider only through a local HTTP
 * server, queuing one-shot answers ahead of the standing one.
 */
#include "await_task.h"
#include "config/market_config.h"
#include "memory_token_store.h"
#include "providers/system_config_provider.h"
#include "services/net/api_client.h"
#include "test_http_server.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Expected fallback texts differ by market, chosen at run time from MarketConfig::isUS(): us
// applies in the US market and cn otherwise.
QString byMarket(const char* us, const char* cn)
{
    return QString::fromUtf8(MarketConfig::isUS() ? us : cn);
}

// Display name, support email and locale carry surrounding spaces so that the getters' trimming is
// checked. Premium has an empty name and the light cost is absent, so both test what a loaded
// configuration leaves unset.
const QByteArray loaded = R"({"code":200,"data":{
    "credit_rules":{"cost_high":20},
    "subscription_plans":{"standard":{"name":"Gold","credit_granted":1000},"premium":{"name":""}},
    "credit_display_name":"  Gems  ","support_email":" help@example.com ",
    "tts_locale":" en-GB "}})";

struct Fixture {
    Fixture()
        : client({store, server.url().toString(), {2s, std::nullopt, 2s}})
    {
    }

    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
};

} // namespace

class TestSystemConfigProvider : public QObject {
    Q_OBJECT

private slots:
    void fallbacksBeforeTheFirstAnswer()
    {
        Fixture f;
        // The answer is held back 5 seconds, so every check below runs before any configuration
        // arrives.
        f.server.answer("GET", "/system/config", TestHttpServer::json("{}").delayedBy(5s));
        SystemConfigProvider provider(f.client);

        QVERIFY(!provider.config());
        QCOMPARE(provider.creditDisplayName(), byMarket("Credits", "岚露"));
        QCOMPARE(provider.learningCostLight(), 5);
        QCOMPARE(provider.learningCostHeavy(), 15);
        // With no configuration a batch of 5 costs 15, the same as the heavy fallback.
        QCOMPARE(provider.wordBatchCost(5), 15);
        QCOMPARE(provider.supportEmail(), QString());
        QCOMPARE(provider.phoneticScheme(), byMarket("pinyin", "ipa"));
        QCOMPARE(provider.ttsLocale(), byMarket("zh-CN", "en-US"));
        QCOMPARE(provider.getPlanName(QStringLiteral("standard")), byMarket("Standard", "黄金版"));
    }

    void loadedConfigurationAnswersTheGetters()
    {
        Fixture f;
        f.server.answer("GET", "/system/config", TestHttpServer::json(loaded));
        SystemConfigProvider provider(f.client);
        QSignalSpy changed(&provider, &SystemConfigProvider::changed);

        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(provider.creditDisplayName(), QStringLiteral("Gems"));
        QCOMPARE(provider.learningCostLight(), 5);
        QCOMPARE(provider.learningCostHeavy(), 20);
        // Once loaded, a batch of 5 costs 5 and a batch of 25 costs 20, which is the loaded
        // cost_high.
        QCOMPARE(provider.wordBatchCost(5), 5);
        QCOMPARE(provider.wordBatchCost(25), 20);
        QCOMPARE(provider.supportEmail(), QStringLiteral("help@example.com"));
        QCOMPARE(provider.ttsLocale(), QStringLiteral("en-GB"));
        // The record's own default, the same in both markets.
        QCOMPARE(provider.phoneticScheme(), QStringLiteral("ipa"));
        QCOMPARE(provider.getPlanName(QStringLiteral("standard")), QStringLiteral("Gold"));
        // Lookups are case-sensitive. An empty loaded name stays empty, while Standard and the
        // absent free plan fall back to market names.
        QCOMPARE(provider.getPlanName(QStringLiteral("premium")), QString());
        QCOMPARE(provider.getPlanName(QStringLiteral("Standard")), byMarket("Standard", "黄金版"));
        QCOMPARE(provider.getPlanName(QStringLiteral("free")), byMarket("Free", "基础版"));
    }

    void blankLoadedValuesFallBack()
    {
        Fixture f;
        f.server.answer("GET", "/system/config",
                        TestHttpServer::json(R"({"code":"200","data":{"credit_display_name":"   ",
                            "phonetic_scheme":"","tts_locale":" "}})"));
        SystemConfigProvider provider(f.client);
        QTRY_VERIFY(provider.config());

        QCOMPARE(provider.creditDisplayName(), byMarket("Credits", "岚露"));
        QCOMPARE(provider.phoneticScheme(), byMarket("pinyin", "ipa"));
        QCOMPARE(provider.ttsLocale(), byMarket("zh-CN", "en-US"));
    }

    void unusableAnswerKeepsThePreviousConfiguration_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::newRow("code 500") << TestHttpServer::json(R"({"code":500,"data":{}})");
        QTest::newRow("no code") << TestHttpServer::json(R"({"data":{}})");
        QTest::newRow("status 500") << TestHttpServer::json(R"({"code":200,"data":{}})", 500);
        QTest::newRow("data a list") << TestHttpServer::json(R"({"code":200,"data":[]})");
        QTest::newRow("no data") << TestHttpServer::json(R"({"code":200})");
        // A cost written as a real number rejects the whole answer, and so does a plan that is not
        // an object.
        QTest::newRow("cost as real")
            << TestHttpServer::json(R"({"code":200,"data":{"credit_rules":{"cost_high":5.0}}})");
        QTest::newRow("plan not an object")
            << TestHttpServer::json(R"({"code":200,"data":{"subscription_plans":{"a":1}}})");
        QTest::newRow("not JSON") << TestHttpServer::text("<html>");
        QTest::newRow("empty body") << TestHttpServer::json(QByteArray());
        QTest::newRow("cut mid-answer")
            << TestHttpServer::json(loaded).cutAt(TestHttpServer::Cut::midBody);
    }
    void unusableAnswerKeepsThePreviousConfiguration()
    {
        QFETCH(TestHttpServer::Answer, answer);
        Fixture f;
        // answerOnce serves the loaded configuration to the first request, and every later request
        // gets the row's answer.
        f.server.answerOnce("GET", "/system/config", TestHttpServer::json(loaded));
        f.server.answer("GET", "/system/config", answer);
        SystemConfigProvider provider(f.client);
        QSignalSpy changed(&provider, &SystemConfigProvider::changed);
        QTRY_COMPARE(changed.size(), 1);

        awaitTask(provider.fetchConfig());

        // Two requests prove that the second fetch reached the server, and changed staying at 1
        // shows that the rejected answer was not applied.
        QCOMPARE(f.server.requests().size(), 2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(provider.learningCostHeavy(), 20);
        QCOMPARE(provider.creditDisplayName(), QStringLiteral("Gems"));
    }

    void timerFetchesAgainAndTheLatestAnswerWins()
    {
        Fixture f;
        f.server.answerOnce("GET", "/system/config", TestHttpServer::json(loaded));
        f.server.answer("GET", "/system/config",
                        TestHttpServer::json(
                            R"({"code":200,"data":{"credit_rules":{"cost_high":30}}})"));
        // The refetch interval is 100 ms, and the QTRY waits until the standing answer's cost_high
        // of 30 replaces the first answer's 20.
        SystemConfigProvider provider(f.client, 100ms);

        QTRY_COMPARE(provider.learningCostHeavy(), 30);
        QVERIFY(f.server.requests().size() >= 2);
    }

    void configurationMissedWhileTheServerWasAwayLoadsWhenItAnswersAgain()
    {
        Fixture f;
        // Cut twice: the network layer sends a GET whose connection broke a second time.
        const auto cut = TestHttpServer::json(loaded).cutAt(TestHttpServer::Cut::beforeAnswer);
        f.server.answerOnce("GET", "/system/config", cut);
        f.server.answerOnce("GET", "/system/config", cut);
        f.server.answer("GET", "/system/config", TestHttpServer::json(loaded));
        f.server.answer("GET", "/other", TestHttpServer::json(R"({"code":200})"));
        SystemConfigProvider provider(f.client);
        QTRY_COMPARE(f.server.requests().size(), 2);
        // The short wait gives a late retry time to land, and the configuration must still be
        // empty after it.
        QTest::qWait(100);
        QVERIFY(!provider.config());

        // A successful request on another path is what lets the provider fetch again and load the
        // configuration.
        awaitTask(f.client.get(QStringLiteral("/other")));

        QTRY_VERIFY(provider.config());
        QCOMPARE(provider.learningCostHeavy(), 20);
    }
};

QTEST_GUILESS_MAIN(TestSystemConfigProvider)
#include "tst_system_config_provider.moc"
