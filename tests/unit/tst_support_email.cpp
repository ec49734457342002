/*
 * Checks resolveSupportEmail. The trimmed server address wins when it is a plain address;
 * otherwise the trimmed app-configured one is used, and with neither usable the result is a null
 * string. Per the rows, a plain address has one '@' and a dotted domain, and may contain dots, '+'
 * and '-'. Any query, comma, percent escape or display name makes an address unusable.
 */
#include "services/support/support_email.h"

#include <QTest>

// Registered so an optional string can be a data column.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestSupportEmail : public QObject {
    Q_OBJECT

private slots:
    void serverAddressFirstThenAppConfiguration_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<std::optional<QString>>("appConfig");
        QTest::addColumn<QString>("resolved");
        // The app value carries spaces on both sides, and they are trimmed from the result.
        const auto app = std::optional<QString>(QStringLiteral(" help@app.example "));
        QTest::newRow("server wins") << QStringLiteral("help@server.example") << app
                                     << QStringLiteral("help@server.example");
        QTest::newRow("server trimmed") << QStringLiteral("  help@server.example\t") << app
                                        << QStringLiteral("help@server.example");
        QTest::newRow("blank server falls back")
            << QStringLiteral("   ") << app << QStringLiteral("help@app.example");
        QTest::newRow("no server falls back")
            << QString() << app << QStringLiteral("help@app.example");
        QTest::newRow("no address anywhere") << QString() << std::optional<QString>() << QString();
        QTest::newRow("blank app address")
            << QString() << std::optional<QString>(QStringLiteral(" ")) << QString();
        // The address becomes a mailto: link; only a plain one is used.
        QTest::newRow("server address with a query falls back")
            << QStringLiteral("help@server.example?attach=/home/u/.ssh/id_rsa") << app
            << QStringLiteral("help@app.example");
        QTest::newRow("server address adding recipients falls back")
            << QStringLiteral("help@server.example,all@server.example") << app
            << QStringLiteral("help@app.example");
        QTest::newRow("server address with an escape falls back")
            << QStringLiteral("help%3Fbody=x@server.example") << app
            << QStringLiteral("help@app.example");
        QTest::newRow("server name and address falls back")
            << QStringLiteral("Help <help@server.example>") << app
            << QStringLiteral("help@app.example");
        QTest::newRow("no at sign falls back")
            << QStringLiteral("help.server.example") << app << QStringLiteral("help@app.example");
        QTest::newRow("plain with dots and plus")
            << QStringLiteral("first.last+cn@mail.server-1.example") << app
            << QStringLiteral("first.last+cn@mail.server-1.example");
        // The app address is held to the same rule, and with no server value nothing usable is
        // left.
        QTest::newRow("app address with a body is none")
            << QString() << std::optional<QString>(QStringLiteral("help@app.example?body=hi"))
            << QString();
        // "localhost" has no dot, so the domain does not count.
        QTest::newRow("app address without a domain is none")
            << QString() << std::optional<QString>(QStringLiteral("help@localhost")) << QString();
    }
    void serverAddressFirstThenAppConfiguration()
    {
        QFETCH(QString, server);
        QFETCH(std::optional<QString>, appConfig);
        QFETCH(QString, resolved);
        QCOMPARE(resolveSupportEmail(server, appConfig), resolved);
    }
};

QTEST_APPLESS_MAIN(TestSupportEmail)
#include "tst_support_email.moc"
