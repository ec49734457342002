/*
 * Checks how ScopedTokenStore keys tokens by server origin on top of a shared credential store,
 * with values stored under the key plus @ and the origin. Tokens saved without an origin are taken
 * over only when adoption is asked for. A sign-out that the credential store refuses must still
 * keep the user signed out. Each store is built fresh, so what a test sees through a later store
 * is only what persisted in the shared fixture.
 */
#include "await_task.h"
#include "memory_token_store.h"
#include "services/auth/scoped_token_store.h"
#include "temp_home.h"

#include <QSettings>
#include <QTest>

namespace {

const QString accessKey = QString::fromLatin1(TokenStore::accessTokenKey);
const QString builtIn = QStringLiteral("https://api.quelm.example");
const QString elsewhere = QStringLiteral("http://203.0.113.7:8080");

// One credential store and one preferences file, seen by stores for different servers and by
// later starts.
struct Fixture {
    // Every call opens prefs.ini in the same temporary home with a new QSettings, so a second
    // store reads what the first one wrote, as a later start would.
    std::unique_ptr<ScopedTokenStore> storeFor(const QString& origin, bool adoptUnscoped = false)
    {
        return std::make_unique<ScopedTokenStore>(
            credentials,
            std::make_unique<QSettings>(home.filePath(QStringLiteral("prefs.ini")),
                                        QSettings::IniFormat),
            origin, adoptUnscoped);
    }

    TempHome home;
    MemoryTokenStore credentials;
};

} // namespace

class TestScopedTokenStore : public QObject {
    Q_OBJECT

private slots:
    void tokensOfOneServerStayWithIt()
    {
        Fixture f;
        awaitTask(f.storeFor(builtIn)->write(accessKey, QStringLiteral("a1")));

        QCOMPARE(f.credentials.value(accessKey + "@" + builtIn), QStringLiteral("a1"));
        QCOMPARE(awaitTask(f.storeFor(builtIn)->read(accessKey)), QStringLiteral("a1"));
        QCOMPARE(awaitTask(f.storeFor(elsewhere)->read(accessKey)), std::nullopt);
    }

    void tokensWithoutAnOriginGoOnlyToTheirOwnServer()
    {
        Fixture f;
        f.credentials.set(accessKey, QStringLiteral("old"));

        QCOMPARE(awaitTask(f.storeFor(elsewhere)->read(accessKey)), std::nullopt);
        QCOMPARE(f.credentials.value(accessKey), QStringLiteral("old"));

        // With adoption on, reading moves the bare token under the scoped key and deletes the bare
        // one.
        QCOMPARE(awaitTask(f.storeFor(builtIn, true)->read(accessKey)), QStringLiteral("old"));
        QCOMPARE(f.credentials.value(accessKey + "@" + builtIn), QStringLiteral("old"));
        QCOMPARE(f.credentials.value(accessKey), std::nullopt);
    }

    void signOutWinsUntilTheCredentialStoreConfirmsIt()
    {
        Fixture f;
        awaitTask(f.storeFor(builtIn)->write(accessKey, QStringLiteral("a1")));
        f.credentials.refuseRemovals(true);

        // remove reports false when the credential store refuses, yet the value stays, as the next
        // line shows.
        QVERIFY(!awaitTask(f.storeFor(builtIn)->remove(accessKey)));
        QVERIFY(f.credentials.value(accessKey + "@" + builtIn));
        // The next start does not sign the user in with what the store kept.
        QCOMPARE(awaitTask(f.storeFor(builtIn)->read(accessKey)), std::nullopt);

        f.credentials.refuseRemovals(false);
        // Once removals are allowed again, a plain read finishes the pending removal and deletes
        // the leftover token.
        QCOMPARE(awaitTask(f.storeFor(builtIn)->read(accessKey)), std::nullopt);
        QCOMPARE(f.credentials.value(accessKey + "@" + builtIn), std::nullopt);

        // Signing in again is not held back by the old sign-out.
        awaitTask(f.storeFor(builtIn)->write(accessKey, QStringLiteral("a2")));
        QCOMPARE(awaitTask(f.storeFor(builtIn)->read(accessKey)), QStringLiteral("a2"));
    }

    void signOutRemovesTokensWithoutAnOriginToo()
    {
        Fixture f;
        f.credentials.set(accessKey, QStringLiteral("old"));
        // With adoption on, sign-out clears a bare token as well and reports success.
        QVERIFY(awaitTask(f.storeFor(builtIn, true)->remove(accessKey)));
        QCOMPARE(f.credentials.value(accessKey), std::nullopt);
        QCOMPARE(awaitTask(f.storeFor(builtIn, true)->read(accessKey)), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestScopedTokenStore)
#include "tst_scoped_token_store.moc"
