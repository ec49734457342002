/*
 * Tests the account profile page against a local HTTP server: the fallbacks for a bare account,
 * how the credit answer fills the asset rows, and signing out. Each Fixture stores an access
 * token, serves canned answers for the profile and credit endpoints, then pushes the page. The
 * page then loads both answers while the test waits with QTRY.
 */
#include "page_fixture.h"
#include "pages/account/profile_page.h"
#include "providers/system_config_provider.h"
#include "services/auth/token_store.h"

#include <QLabel>
#include <QAbstractButton>

#include <ctime>

namespace {

struct Fixture : PageFixture<ProfilePage> {
    Fixture(const QByteArray& user, const QByteArray& credit)
    {
        // A stored access token lets the page's requests go out as a signed-in user.
        store.set(QString::fromLatin1(TokenStore::accessTokenKey), QStringLiteral("t1"));
        server.answer("GET", QStringLiteral("/user/profile"), TestHttpServer::json(user));
        server.answer("GET", QStringLiteral("/auth/credit/info"), TestHttpServer::json(credit));
        push();
    }

    // Returns empty when no label has that object name.
    QString label(const char* name) const
    {
        const auto* found = page->findChild<QLabel*>(QString::fromLatin1(name));
        return found ? found->text() : QString();
    }
    // The value at the end of an asset row, or empty when the row is absent.
    QString rowValue(const char* name) const
    {
        const auto* row = page->findChild<QWidget*>(QString::fromLatin1(name));
        // A row hidden from the page counts as absent, the same as one that was never created.
        if (!row || !row->isVisibleTo(page))
            return QString();
        return row->findChildren<QLabel*>().constLast()->text();
    }
};

} // namespace

class TestProfilePage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Chinese locale and Shanghai time (UTC+8) fix the shown texts and dates, and tzset makes
        // the C library reread TZ. For example, 2025-03-07T08:05:00Z is shown as 2025-03-07 16:05.
        QLocale::setDefault(QLocale(QStringLiteral("zh")));
        qputenv("TZ", "Asia/Shanghai");
        tzset();
    }

    void aBareAccountShowsTheFallbacks()
    {
        // The credit endpoint answers code 500, so balance, plan and expiry fall back to 0, the
        // free plan's name and no expiry row.
        Fixture f(R"({"code":200,"data":{"id":7}})", R"({"code":500})");

        QTRY_COMPARE(f.label("profileName"), QStringLiteral("Quelm User"));
        QCOMPARE(f.label("profileEmail"), QStringLiteral("未绑定邮箱"));
        QCOMPARE(f.rowValue("balanceRow"), QStringLiteral("0"));
        QCOMPARE(f.rowValue("planRow"), f.context.systemConfigProvider().getPlanName(QStringLiteral("free")));
        QCOMPARE(f.rowValue("expiryRow"), QString());
    }

    void theCreditInformationIsReloadedAndShown_data()
    {
        QTest::addColumn<QByteArray>("endDate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a date") << QByteArray(R"("2025-03-07T08:05:00Z")")
                                << QStringLiteral("2025-03-07 16:05");
        // A value that is not a date is shown as given, and null shows no expiry row.
        QTest::newRow("not a date") << QByteArray(R"("soon")") << QStringLiteral("soon");
        QTest::newRow("null") << QByteArray("null") << QString();
    }
    void theCreditInformationIsReloadedAndShown()
    {
        QFETCH(QByteArray, endDate);
        QFETCH(QString, shown);
        // The credit JSON is pieced together so each row can insert its own subscription_end_date
        // value.
        Fixture f(R"({"data":{"nickname":"Kai","email":"kai@example.com"}})",
                  R"({"data":{"credit_balance":1250,"subscription_plan":"premium",)"
                  R"("subscription_end_date":)" + endDate + "}}");

        QTRY_COMPARE(f.rowValue("balanceRow"), QStringLiteral("1250"));
        QCOMPARE(f.label("profileName"), QStringLiteral("Kai"));
        QCOMPARE(f.label("profileEmail"), QStringLiteral("kai@example.com"));
        QCOMPARE(f.rowValue("planRow"), QStringLiteral("白金版"));
        QCOMPARE(f.rowValue("expiryRow"), shown);
    }

    void signingOutTakesOnePressAndClosesThePage()
    {
        Fixture f(R"({"data":{"id":7}})", R"({"data":{}})");
        QTRY_VERIFY(f.page->findChild<QAbstractButton*>(QStringLiteral("signOutButton")));

        f.page->findChild<QAbstractButton*>(QStringLiteral("signOutButton"))->click();

        // Signing out closes the page with an empty result; the token is cleared afterwards, so
        // the check waits for it.
        QCOMPARE(f.pageResult(), QVariant());
        QTRY_VERIFY(!f.store.value(QString::fromLatin1(TokenStore::accessTokenKey)));
    }
};

QTEST_MAIN(TestProfilePage)
#include "tst_profile_page.moc"
