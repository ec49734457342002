/*
 * Tests the credit ledger page against replies to GET /auth/credit/ledger. Fixture serves the
 * reply, pushes the page and waits until loading ends. texts collects the texts of visible labels
 * with a given object name, in findChildren order. colourOf reads the text colour of the amount
 * label showing a given text. The time zone is fixed so that rendered times are stable.
 */
#include "label_fit.h"
#include "page_fixture.h"
#include "pages/credits/credit_ledger_page.h"

#include <QLabel>

#include <ctime>

namespace {

const QString ledgerPath = QStringLiteral("/auth/credit/ledger");

struct Fixture : PageFixture<CreditLedgerPage> {
    explicit Fixture(TestHttpServer::Answer ledger)
    {
        server.answer("GET", ledgerPath, std::move(ledger));
        push();
        QTRY_VERIFY(!page->isLoading());
    }

    QStringList texts(const char* name) const
    {
        QStringList found;
        for (const QLabel* label : page->findChildren<QLabel*>(QString::fromLatin1(name)))
            if (label->isVisibleTo(page))
                found << label->text();
        return found;
    }
    QColor colourOf(const QString& amount) const
    {
        for (const QLabel* label : page->findChildren<QLabel*>(QStringLiteral("ledgerAmount")))
            if (label->text() == amount)
                return label->palette().color(QPalette::WindowText);
        // Returns an invalid QColor when no amount label has that text, so the comparison then
        // fails.
        return {};
    }
};

} // namespace

class TestCreditLedgerPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QStringLiteral("zh")));
        qputenv("TZ", "Asia/Shanghai");
        // tzset makes the C library take the new TZ. Shanghai is UTC+8, so 08:05Z shows as 16:05,
        // and an entry with no created_at shows the epoch as 1970-01-01 08:00.
        tzset();
    }

    void entriesShowTheirSignedAmountTitleAndTime()
    {
        Fixture f(TestHttpServer::json(
            R"({"data":{"items":[{"id":1,"amount":0,"transaction_type":"refund","description":"",)"
            R"("created_at":"2025-03-07T08:05:00Z"},{"id":2,"amount":-3,"description":"翻译"}]}})"));

        // Loaded content shows once the event loop turns: it joins a shown layout.
        QTRY_COMPARE(f.texts("ledgerTitle"),
                     (QStringList{QStringLiteral("refund"), QStringLiteral("翻译")}));
        QCOMPARE(f.texts("ledgerTime"), (QStringList{QStringLiteral("2025-03-07 16:05"),
                                                     QStringLiteral("1970-01-01 08:00")}));
        const QString gain = QStringLiteral("+0 岚露");
        const QString spend = QStringLiteral("-3 岚露");
        QCOMPARE(f.texts("ledgerAmount"), (QStringList{gain, spend}));
        QCOMPARE(f.colourOf(gain), QColor(0xFF6D4C41));
        QCOMPARE(f.colourOf(spend), QColor(0xFFFF5252));
    }

    void emptyAndFailedLoadsSayWhy_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("message");
        // A data value that is a plain string reads as no entries, not as a failure.
        QTest::newRow("no entries") << TestHttpServer::json(R"({"data":"none"})")
                                    << QStringLiteral("暂无积分变动。");
        QTest::newRow("no content") << TestHttpServer::text("", 204)
                                    << QStringLiteral("无法加载积分流水: Could not load credit history");
        // A 204 with no body and an entry missing its amount both fail the load, each with its own
        // reason after the prefix.
        QTest::newRow("entry without amount")
            << TestHttpServer::json(R"({"data":[{"id":1}]})")
            << QStringLiteral("无法加载积分流水: a credit ledger entry needs an integer \"amount\"");
    }
    void emptyAndFailedLoadsSayWhy()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, message);
        Fixture f(answer);
        QTRY_COMPARE(f.texts("ledgerMessage"), QStringList{message});
        // A message of two lines gets the height of two.
        QCOMPARE(labelsThatDoNotFit(f.page->window()), QStringList());
    }
};

QTEST_MAIN(TestCreditLedgerPage)
#include "tst_credit_ledger_page.moc"
