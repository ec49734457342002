/*
 * Exercises KeychainTokenStore against the desktop session's Secret Service. Each store is built
 * over an INI preferences file, the test's service name and a 10-second timeout. Its read, write
 * and remove tasks are run to completion with awaitTask. Checks through fresh stores over the same
 * file show that a value lives in the credential store and not in the preferences file, and that a
 * refresh token left in plain preferences is moved out on its first read while other settings
 * stay.
 */
#include "await_task.h"
#include "services/auth/keychain_token_store.h"
#include "temp_home.h"

#include <QSettings>
#include <QTest>
#include <QUuid>

using namespace std::chrono_literals;

// The real credential store of the desktop session (an unlocked Secret Service).
class TestKeychainTokenStoreOnDesktop : public QObject {
    Q_OBJECT

    std::unique_ptr<KeychainTokenStore> storeOver(const QString& preferencesPath) const
    {
        return std::make_unique<KeychainTokenStore>(
            std::make_unique<QSettings>(preferencesPath, QSettings::IniFormat), _service, 10s);
    }

    TempHome _home;
    // A service name of its own, so the test never touches real tokens.
    const QString _service =
        QStringLiteral("QuelmTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString _key = QString::fromLatin1(TokenStore::refreshTokenKey);

private slots:
    // Runs before each test: without a session bus address the Secret Service cannot be reached,
    // so the test stops here.
    void init() { QVERIFY(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")); }

    void valuesRoundTripThroughTheCredentialStore()
    {
        const QString preferences = _home.filePath(QStringLiteral("roundtrip.conf"));
        auto store = storeOver(preferences);
        // No reason means the store reports itself usable.
        QCOMPARE(awaitTask(store->unavailableReason()), std::nullopt);

        awaitTask(store->write(_key, QStringLiteral("r-1")));
        // A second store has no cache: the value comes from the credential store itself.
        QCOMPARE(awaitTask(storeOver(preferences)->read(_key)), QStringLiteral("r-1"));
        // The written token must not have landed in the preferences file.
        QVERIFY(!QSettings(preferences, QSettings::IniFormat).contains(_key));

        awaitTask(store->remove(_key));
        QCOMPARE(awaitTask(storeOver(preferences)->read(_key)), std::nullopt);
    }

    void plainPreferenceValueMovesIntoTheCredentialStore()
    {
        const QString preferences = _home.filePath(QStringLiteral("legacy.conf"));
        {
            QSettings legacy(preferences, QSettings::IniFormat);
            legacy.setValue(_key, QStringLiteral("legacy-refresh"));
            legacy.setValue(QStringLiteral("detail_level"), QStringLiteral("high"));
        }

        // This first read finds the plain value in the file and moves it.
        QCOMPARE(awaitTask(storeOver(preferences)->read(_key)), QStringLiteral("legacy-refresh"));

        const QSettings after(preferences, QSettings::IniFormat);
        QVERIFY(!after.contains(_key));
        // Settings other than the token are left as they were.
        QCOMPARE(after.value(QStringLiteral("detail_level")).toString(), QStringLiteral("high"));
        // A new store reads the moved value from the credential store, since the file no longer
        // has it.
        QCOMPARE(awaitTask(storeOver(preferences)->read(_key)), QStringLiteral("legacy-refresh"));
        // Removes the moved entry so it does not outlive the test.
        awaitTask(storeOver(preferences)->remove(_key));
    }
};

QTEST_GUILESS_MAIN(TestKeychainTokenStoreOnDesktop)
#include "tst_keychain_token_store_on_desktop.moc"
