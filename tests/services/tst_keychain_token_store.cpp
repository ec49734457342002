#include "await_task.h"
#include "services/auth/keychain_token_store.h"
#include "temp_home.h"

#include <QElapsedTimer>
#include <QPromise>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

// Without any reachable credential store, storing a token fails with a message for the user
// and nothing is written to a plain file instead.
class TestKeychainTokenStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the first D-Bus use: no session bus can be found.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quelm-test-bus");
        qunsetenv("DISPLAY");
    }

    void storingFailsClearlyAndNothingFallsBackToAFile()
    {
        TempHome home;
        const QString preferences = home.filePath(QStringLiteral("prefs.conf"));
        KeychainTokenStore store(std::make_unique<QSettings>(preferences, QSettings::IniFormat),
                                 QStringLiteral("QuelmTest"), 5s);

        const auto reason = awaitTask(store.unavailableReason(), 20s);
        QVERIFY(reason);
        QVERIFY2(reason->startsWith(QStringLiteral("无法使用系统凭据存储")), qPrintable(*reason));
        try {
            awaitTask(store.write(QStringLiteral("jwt_token"), QStringLiteral("secret-token")),
                      20s);
            QFAIL("the write did not fail");
        } catch (const TokenStoreError& error) {
            QVERIFY(error.message().startsWith(QStringLiteral("无法使用系统凭据存储")));
            QVERIFY(!error.message().contains(QStringLiteral("secret-token")));
        }
        QCOMPARE(awaitTask(store.read(QStringLiteral("jwt_token")), 20s), std::nullopt);
        const QSettings plain(preferences, QSettings::IniFormat);
        QVERIFY(!plain.contains(QStringLiteral("jwt_token")));
    }

    // Start-up holds the store until the first frame: nothing reaches the store before that.
    void heldStoreWaitsUntilReleased()
    {
        TempHome home;
        KeychainTokenStore store(
            std::make_unique<QSettings>(home.filePath(QStringLiteral("prefs.conf")),
                                        QSettings::IniFormat),
            QStringLiteral("QuelmTest"), 5s);
        QPromise<void> firstFrame;
        firstFrame.start();
        store.holdUntil(firstFrame.future());
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(300ms, [&firstFrame] { firstFrame.finish(); });

        QCOMPARE(awaitTask(store.read(QStringLiteral("jwt_token")), 20s), std::nullopt);
        QCOMPARE_GE(clock.elapsed(), 300);
    }
};

QTEST_GUILESS_MAIN(TestKeychainTokenStore)
#include "tst_keychain_token_store.moc"
