/*
 * Tests AppConfig. parse() turns JSON bytes into checked addresses or throws an
 * AppConfigFormatError with a fixed message. serverOrigin() is derived from apiBaseUrl. load()
 * fills the one process-wide instance, and instance() reads it. Each data-driven slot reads the
 * columns of its _data table by name. QtTest runs the slots in declaration order, so the slot that
 * needs no loaded configuration comes first and the loading slots come last.
 */
#include "config/app_config.h"
#include "core/json.h"
#include "json_literal.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the message parse() throws when the address under key is neither https nor http to this
// machine. The value appears as it was read from the configuration, e.g. insecure("apiBaseUrl",
// "42") for a numeric value.
QString insecure(const char* key, const QString& value)
{
    return QStringLiteral("app_config.json: %1 must use https (plain http only for 127.0.0.1, ::1 "
                          "or localhost): %2")
        .arg(QLatin1String(key), value);
}

} // namespace

class TestAppConfig : public QObject {
    Q_OBJECT

private slots:
    // Runs first: nothing has loaded a configuration in this process yet.
    void instanceBeforeLoadIsAStateError()
    {
        // Must hold before the call below, or instance() would return instead of throwing.
        // loadStoresTheInstance and compiledInConfigurationIsValid load a configuration, so they
        // must stay below this slot.
        QVERIFY(!AppConfig::isLoaded());
        try {
            AppConfig::instance();
            QFAIL("instance() did not throw");
        } catch (const std::logic_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("AppConfig not loaded. Call AppConfig.load() in main() first."));
        }
    }

    void parse_data()
    {
        // These columns fix the order of the values streamed into every newRow below. In an error
        // row the three value columns are never read, because parse() throws first.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("apiBaseUrl");
        QTest::addColumn<QString>("appcastUrl");
        QTest::addColumn<QString>("supportEmail"); // "<absent>" when absent

        // An empty error means the row must parse. In the value columns of an error row it is only
        // a placeholder.
        const QString none;
        // Equals the value_or fallback in parse(), so an unset optional supportEmail compares
        // equal to this text.
        const QString absent = QStringLiteral("<absent>");
        const QString apiMissing = QStringLiteral("app_config.json: missing or empty apiBaseUrl");
        const QString feedMissing = QStringLiteral("app_config.json: missing or empty appcastUrl");

        // Leading and trailing blanks are stripped from both addresses and from supportEmail.
        QTest::newRow("complete, trimmed")
            << jsonLiteral("{'apiBaseUrl':' https://a.example/api ','appcastUrl':'https://a.example/feed','supportEmail':' help@a.example '}")
            << none << "https://a.example/api" << "https://a.example/feed" << "help@a.example";
        QTest::newRow("extra keys ignored")
            << jsonLiteral("{'apiBaseUrl':'https://a.example/api','appcastUrl':'https://a.example/feed','other':[1,2]}")
            << none << "https://a.example/api" << "https://a.example/feed" << absent;
        // A numeric supportEmail is accepted and kept as its JSON text, so 42 becomes "42".
        QTest::newRow("numbers use their text form")
            << jsonLiteral("{'apiBaseUrl':'https://a.example/api','appcastUrl':'https://a.example/feed','supportEmail':42}")
            << none << "https://a.example/api" << "https://a.example/feed" << "42";
        // A numeric apiBaseUrl becomes text the same way and then fails the https rule rather than
        // the missing check.
        QTest::newRow("a number is no address")
            << jsonLiteral("{'apiBaseUrl':42,'appcastUrl':'https://a.example/feed'}")
            << insecure("apiBaseUrl", "42") << none << none << none;
        QTest::newRow("blank support address is absent")
            << jsonLiteral("{'apiBaseUrl':'https://a.example/api','appcastUrl':'https://a.example/feed','supportEmail':'   '}")
            << none << "https://a.example/api" << "https://a.example/feed" << absent;
        QTest::newRow("null support address is absent")
            << jsonLiteral("{'apiBaseUrl':'https://a.example/api','appcastUrl':'https://a.example/feed','supportEmail':null}")
            << none << "https://a.example/api" << "https://a.example/feed" << absent;
        // For the two required addresses, blanks and null are reported as missing, not as
        // insecure.
        QTest::newRow("apiBaseUrl only blanks")
            << jsonLiteral("{'apiBaseUrl':'   ','appcastUrl':'https://a.example/feed'}") << apiMissing
            << none << none << none;
        QTest::newRow("apiBaseUrl null")
            << jsonLiteral("{'apiBaseUrl':null,'appcastUrl':'https://a.example/feed'}") << apiMissing
            << none << none << none;
        // apiBaseUrl is checked before appcastUrl, so with both absent only its message appears.
        QTest::newRow("both missing reports apiBaseUrl") << QByteArray("{}") << apiMissing
                                                         << none << none << none;
        QTest::newRow("appcastUrl empty")
            << jsonLiteral("{'apiBaseUrl':'https://a.example/api','appcastUrl':''}") << feedMissing
            << none << none << none;
        QTest::newRow("not JSON") << QByteArray("{apiBaseUrl:") << "app_config.json: not valid JSON"
                                  << none << none << none;
        QTest::newRow("empty file") << QByteArray() << "app_config.json: not valid JSON" << none
                                    << none << none;
        // Valid JSON whose top level is an array gets its own message instead of a missing-key
        // report.
        QTest::newRow("a list") << jsonLiteral("['apiBaseUrl']")
                                << "app_config.json: the top level must be a JSON object" << none
                                << none << none;
    }
    // Both outcomes are checked. A parse that succeeds fails the row if an error was expected, and
    // a thrown AppConfigFormatError must carry exactly the row's message, which cannot match the
    // empty error of a row meant to parse.
    void parse()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QFETCH(QString, apiBaseUrl);
        QFETCH(QString, appcastUrl);
        QFETCH(QString, supportEmail);
        try {
            const AppConfig config = AppConfig::parse(json);
            QVERIFY2(error.isEmpty(), "parse() accepted a bad configuration");
            QCOMPARE(config.apiBaseUrl(), apiBaseUrl);
            QCOMPARE(config.appcastUrl(), appcastUrl);
            QCOMPARE(config.supportEmail().value_or(QStringLiteral("<absent>")), supportEmail);
        } catch (const AppConfigFormatError& caught) {
            QCOMPARE(QString::fromUtf8(caught.what()), error);
        }
    }

    void onlyThisMachineIsReachedWithoutTls_data()
    {
        QTest::addColumn<QString>("apiBaseUrl");
        QTest::addColumn<QString>("appcastUrl");
        QTest::addColumn<QString>("error"); // empty: accepted

        const QString api = QStringLiteral("https://api.example.com/api");
        const QString feed = QStringLiteral("https://api.example.com/appcast.xml");
        const QString none;
        QTest::newRow("https anywhere") << api << feed << none;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8787/api"
                                           << "http://127.0.0.1:8787/updates/appcast.xml" << none;
        QTest::newRow("http to elsewhere in 127/8") << "http://127.8.9.10/api" << feed << none;
        QTest::newRow("http to ::1") << "http://[::1]:8787/api" << feed << none;
        QTest::newRow("http to localhost") << "http://LocalHost:8787/api" << feed << none;
        QTest::newRow("http api elsewhere") << "http://api.example.com/api" << feed
                                            << insecure("apiBaseUrl", "http://api.example.com/api");
        QTest::newRow("http feed elsewhere")
            << api << "http://api.example.com/appcast.xml"
            << insecure("appcastUrl", "http://api.example.com/appcast.xml");
        QTest::newRow("http to a private address") << "http://192.168.1.2/api" << feed
                                                   << insecure("apiBaseUrl", "http://192.168.1.2/api");
        // The host must be loopback or localhost as a whole. A longer name that merely starts with
        // either is rejected, as is a private network address.
        QTest::newRow("localhost as a subdomain")
            << "http://localhost.evil.example/api" << feed
            << insecure("apiBaseUrl", "http://localhost.evil.example/api");
        QTest::newRow("loopback digits as a subdomain")
            << api << "http://127.0.0.1.evil.example/feed"
            << insecure("appcastUrl", "http://127.0.0.1.evil.example/feed");
        // Another scheme, no scheme, or https without a host all fail with the same insecure
        // message.
        QTest::newRow("another scheme") << "ftp://api.example.com/api" << feed
                                        << insecure("apiBaseUrl", "ftp://api.example.com/api");
        QTest::newRow("no scheme") << "api.example.com/api" << feed
                                   << insecure("apiBaseUrl", "api.example.com/api");
        QTest::newRow("no host") << "https:///api" << feed << insecure("apiBaseUrl", "https:///api");
    }
    void onlyThisMachineIsReachedWithoutTls()
    {
        QFETCH(QString, apiBaseUrl);
        QFETCH(QString, appcastUrl);
        QFETCH(QString, error);
        // The document is built with Json rather than spliced text, so each address is embedded as
        // a quoted JSON string.
        const QByteArray json = QByteArray::fromStdString(
            Json{{"apiBaseUrl", apiBaseUrl.toStdString()}, {"appcastUrl", appcastUrl.toStdString()}}
                .dump());
        try {
            const AppConfig config = AppConfig::parse(json);
            QVERIFY2(error.isEmpty(), "parse() accepted an address reached without TLS");
            QCOMPARE(config.apiBaseUrl(), apiBaseUrl);
        } catch (const AppConfigFormatError& caught) {
            QCOMPARE(QString::fromUtf8(caught.what()), error);
        }
    }

    void serverOrigin_data()
    {
        QTest::addColumn<QString>("apiBaseUrl");
        QTest::addColumn<QString>("origin");
        QTest::newRow("port and path") << "https://api.example.com:8443/v1/api?x=1#top"
                                       << "https://api.example.com:8443";
        QTest::newRow("no port") << "http://127.0.0.1/api" << "http://127.0.0.1";
        QTest::newRow("no path") << "https://api.example.com" << "https://api.example.com";
        QTest::newRow("user info dropped") << "https://u:p@api.example.com/x"
                                           << "https://api.example.com";
    }
    void serverOrigin()
    {
        QFETCH(QString, apiBaseUrl);
        QFETCH(QString, origin);
        const QByteArray json =
            jsonLiteral("{'apiBaseUrl':'%1','appcastUrl':'https://a.example/feed'}").replace("%1", apiBaseUrl.toUtf8());
        QCOMPARE(AppConfig::parse(json).serverOrigin(), origin);
    }

    void loadStoresTheInstance()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(jsonLiteral("{'apiBaseUrl':'https://h:1/api','appcastUrl':'https://h:1/feed'}"));
        file.close();

        // A missing file is reported as AppConfigFormatError, and the failed load leaves no
        // instance behind.
        QVERIFY_THROWS_EXCEPTION(AppConfigFormatError,
                                 AppConfig::load(dir.filePath(QStringLiteral("missing.json"))));
        QVERIFY(!AppConfig::isLoaded());
        AppConfig::load(path);
        QCOMPARE(AppConfig::instance().apiBaseUrl(), QStringLiteral("https://h:1/api"));
    }

    // load() without a path reads the configuration built into the application. This slot runs
    // after loadStoresTheInstance has already set an instance, so it also relies on load()
    // accepting a second call.
    void compiledInConfigurationIsValid()
    {
        AppConfig::load();
        QVERIFY(!AppConfig::instance().apiBaseUrl().isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestAppConfig)
#include "tst_app_config.moc"
