#include "config/app_config.h"
#include "json_literal.h"

#include <QTemporaryDir>
#include <QTest>

class TestAppConfig : public QObject {
    Q_OBJECT

private slots:
    // Runs first: nothing has loaded a configuration in this process yet.
    void instanceBeforeLoadIsAStateError()
    {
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
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("apiBaseUrl");
        QTest::addColumn<QString>("appcastUrl");
        QTest::addColumn<QString>("supportEmail"); // "<absent>" when absent

        const QString none;
        const QString absent = QStringLiteral("<absent>");
        const QString apiMissing = QStringLiteral("app_config.json: missing or empty apiBaseUrl");
        const QString feedMissing = QStringLiteral("app_config.json: missing or empty appcastUrl");

        QTest::newRow("complete, trimmed")
            << jsonLiteral("{'apiBaseUrl':' https://a.example/api ','appcastUrl':'https://a.example/feed','supportEmail':' help@a.example '}")
            << none << "https://a.example/api" << "https://a.example/feed" << "help@a.example";
        QTest::newRow("extra keys ignored")
            << jsonLiteral("{'apiBaseUrl':'a','appcastUrl':'b','other':[1,2]}") << none << "a"
            << "b" << absent;
        QTest::newRow("numbers use their text form")
            << jsonLiteral("{'apiBaseUrl':42,'appcastUrl':1.5,'supportEmail':true}") << none
            << "42" << "1.5" << "true";
        QTest::newRow("blank support address is absent")
            << jsonLiteral("{'apiBaseUrl':'a','appcastUrl':'b','supportEmail':'   '}") << none
            << "a" << "b" << absent;
        QTest::newRow("null support address is absent")
            << jsonLiteral("{'apiBaseUrl':'a','appcastUrl':'b','supportEmail':null}") << none
            << "a" << "b" << absent;
        QTest::newRow("apiBaseUrl only blanks")
            << jsonLiteral("{'apiBaseUrl':'   ','appcastUrl':'b'}") << apiMissing << none
            << none << none;
        QTest::newRow("apiBaseUrl null")
            << jsonLiteral("{'apiBaseUrl':null,'appcastUrl':'b'}") << apiMissing << none
            << none << none;
        QTest::newRow("both missing reports apiBaseUrl") << QByteArray("{}") << apiMissing
                                                         << none << none << none;
        QTest::newRow("appcastUrl empty") << jsonLiteral("{'apiBaseUrl':'a','appcastUrl':''}")
                                          << feedMissing << none << none << none;
        QTest::newRow("not JSON") << QByteArray("{apiBaseUrl:") << "app_config.json: not valid JSON"
                                  << none << none << none;
        QTest::newRow("empty file") << QByteArray() << "app_config.json: not valid JSON" << none
                                    << none << none;
        QTest::newRow("a list") << jsonLiteral("['apiBaseUrl']")
                                << "app_config.json: the top level must be a JSON object" << none
                                << none << none;
    }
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
            jsonLiteral("{'apiBaseUrl':'%1','appcastUrl':'b'}").replace("%1", apiBaseUrl.toUtf8());
        QCOMPARE(AppConfig::parse(json).serverOrigin(), origin);
    }

    void loadStoresTheInstance()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(jsonLiteral("{'apiBaseUrl':'http://h:1/api','appcastUrl':'http://h:1/feed'}"));
        file.close();

        QVERIFY_THROWS_EXCEPTION(AppConfigFormatError,
                                 AppConfig::load(dir.filePath(QStringLiteral("missing.json"))));
        QVERIFY(!AppConfig::isLoaded());
        AppConfig::load(path);
        QCOMPARE(AppConfig::instance().apiBaseUrl(), QStringLiteral("http://h:1/api"));
    }

    void compiledInConfigurationIsValid()
    {
        AppConfig::load();
        QVERIFY(!AppConfig::instance().apiBaseUrl().isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestAppConfig)
#include "tst_app_config.moc"
