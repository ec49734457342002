/*
 * Tests that the translation service sends text and images with the detail and filter levels from
 * settings, and that it turns every server outcome into a result with a code and a message. Each
 * test builds its own Fixture, which joins a temporary home, a local HTTP server, an in-memory
 * token store, an ini settings file, an API client and the service. The server is given its answer
 * first. awaitTask then runs the service coroutine to its end. Finally the test checks the result
 * and the requests the server recorded.
 */
#include "await_task.h"
#include "config/market_config.h"
#include "memory_token_store.h"
#include "providers/settings_provider.h"
#include "services/net/api_client.h"
#include "services/translate/translation_service.h"
#include "temp_home.h"
#include "test_http_server.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The client's base URL ends in /api (see Fixture), so these are the full paths as the server
// records them.
const QString textPath = QStringLiteral("/api/translate/text");
const QString imagePath = QStringLiteral("/api/translate/");

// Nothing stored: the detail level the settings page shows for the market is the one sent.
QByteArray defaultDetailLevel()
{
    // The expected default follows the market, so the same assertions hold for a US build and for
    // any other build.
    return MarketConfig::isUS() ? "medium" : "low";
}

// Members are built in declaration order, and that order is needed. home must exist before
// preferences takes a file path from it. server and store must exist before client. client and
// settings must exist before service.
struct Fixture {
    // The "timed out" row depends on a limit here being shorter than its 4s delay, and awaitTask's
    // 10s watchdog only fires if the client never gives up.
    Fixture()
        : preferences(home.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat)
        , client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , settings(preferences)
        , service(client, settings)
    {
    }

    TempHome home;
    TestHttpServer server;
    MemoryTokenStore store;
    QSettings preferences;
    ApiClient client;
    SettingsProvider settings;
    TranslationService service;
};

} // namespace

class TestTranslationService : public QObject {
    Q_OBJECT

private slots:
    void textRequestCarriesTheTextAsGivenAndTheDetailLevel()
    {
        Fixture fixture;
        fixture.server.answer("POST", textPath,
                               TestHttpServer::json(R"({"code":200,"message":"ok","data":{"words":[{"original":"hi","translation":"你好"}]}})"));
        auto result = awaitTask(fixture.service.translateText(QStringLiteral("  hi \n")));
        QCOMPARE(result.code(), 200);
        QCOMPARE(result.words()->size(), 1);

        // The level is changed after the first call, so the second request shows that the setting
        // is read at each call and not kept from construction.
        fixture.settings.setDetailLevel(QStringLiteral("high"));
        awaitTask(fixture.service.translateText(QStringLiteral("x")));
        const auto requests = fixture.server.requests("POST", textPath);
        QCOMPARE(requests.size(), 2);
        const Json first = Json::parse(requests[0].body.toStdString());
        QCOMPARE(first["text"].get<std::string>(), std::string("  hi \n"));
        QCOMPARE(first["detail_level"].get<std::string>(), defaultDetailLevel().toStdString());
        QCOMPARE(Json::parse(requests[1].body.toStdString())["detail_level"].get<std::string>(),
                 std::string("high"));
    }

    // Each row pairs a server answer with the code and the message prefix the result must carry. A
    // JSON error body gives its message or detail. A non-JSON error gives "Connection failed: HTTP
    // <status> <reason>". A body that can't be read gives 500.
    void everyOutcomeBecomesAResult_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("messageStart");
        QTest::newRow("402 with envelope")
            << TestHttpServer::json(R"({"message":"no credits","data":{"required":5,"balance":1}})", 402)
            << 402 << "no credits";
        QTest::newRow("500 with detail") << TestHttpServer::json(R"({"detail":"boom"})", 500)
                                         << 500 << "boom";
        QTest::newRow("503 not json") << TestHttpServer::text("down", 503) << 503
                                      << "Connection failed: HTTP 503 Service Unavailable";
        QTest::newRow("413 html") << TestHttpServer::text("<html>too big</html>", 413) << 413
                                  << "Connection failed: HTTP 413 Payload Too Large";
        QTest::newRow("502 from a proxy")
            << TestHttpServer::text("<html>Bad Gateway</html>", 502) << 502
            << "Connection failed: HTTP 502 Bad Gateway";
        // Words holding a string instead of objects can't be read, so the result is 500 and not
        // the 401 the server sent.
        QTest::newRow("401 with malformed words")
            << TestHttpServer::json(R"({"code":401,"data":{"words":["oops"]}})", 401) << 500
            << "Unknown error: ";
        QTest::newRow("200 not an object") << TestHttpServer::json("[1,2]") << 500
                                           << "Unknown error: ";
        QTest::newRow("200 not json") << TestHttpServer::text("<html>") << 500
                                      << "Unknown error: ";
        // The status 201 is kept even though no envelope can be read from the empty body.
        QTest::newRow("201 empty body") << TestHttpServer::text("", 201) << 201
                                        << "Unknown error";
        // The connection closes before any answer, so there is no status at all and the result
        // falls back to 500.
        QTest::newRow("connection dropped")
            << TestHttpServer::json("{}").cutAt(TestHttpServer::Cut::beforeAnswer) << 500
            << "Connection failed: ";
        QTest::newRow("timed out") << TestHttpServer::json("{}").delayedBy(4s) << 500
                                   << "Connection failed: ";
    }
    void everyOutcomeBecomesAResult()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(int, code);
        QFETCH(QString, messageStart);
        Fixture fixture;
        fixture.server.answer("POST", textPath, answer);
        const auto result = awaitTask(fixture.service.translateText(QStringLiteral("x")));
        QCOMPARE(result.code(), code);
        // Only the prefix is checked because the rest carries transport or parser text; on failure
        // QVERIFY2 prints the whole message.
        QVERIFY2(result.message().startsWith(messageStart), qPrintable(result.message()));
    }

    void imageRequestIsAMultipartForm()
    {
        Fixture fixture;
        fixture.settings.setFilterLevel(QStringLiteral("simple"));
        const QString png = fixture.home.filePath(QStringLiteral("shot.png"));
        QFile file(png);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG-bytes");
        file.close();
        fixture.server.answer("POST", imagePath, TestHttpServer::json(R"({"code":200,"data":{"words":[]}})"));

        const auto result = awaitTask(fixture.service.translateImage(png));
        QCOMPARE(result.code(), 200);
        // constFirst assumes exactly one image request was recorded; an empty list would make this
        // test fail.
        const auto request = fixture.server.requests("POST", imagePath).constFirst();
        QVERIFY(request.header("content-type").startsWith("multipart/form-data"));
        // The form names the part "image" and gives only the file's base name, not its full
        // temporary path.
        QVERIFY(request.body.contains("name=\"image\"; filename=\"shot.png\""));
        QVERIFY(request.body.contains("\x89PNG-bytes"));
        // In multipart bodies a blank CRLF line separates a part's headers from its value, so this
        // matches the field name directly followed by its value.
        QVERIFY(request.body.contains("name=\"filter_level\"\r\n\r\nsimple"));
        QVERIFY(request.body.contains("name=\"detail_level\"\r\n\r\n" + defaultDetailLevel()));
    }

    void unreadableImageFailsBeforeSending()
    {
        Fixture fixture;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 awaitTask(fixture.service.translateImage(
                                     fixture.home.filePath(QStringLiteral("missing.png")))));
        QVERIFY(fixture.server.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTranslationService)
#include "tst_translation_service.moc"
