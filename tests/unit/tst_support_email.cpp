#include "services/support/support_email.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<QString>)

class TestSupportEmail : public QObject {
    Q_OBJECT

private slots:
    void serverAddressFirstThenAppConfiguration_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<std::optional<QString>>("appConfig");
        QTest::addColumn<QString>("resolved");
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
