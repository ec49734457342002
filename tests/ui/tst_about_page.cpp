/*
 * Checks the about page's legal and support blocks against a server configuration. Each Fixture
 * answers GET /system/config with the given members inside a code-200 envelope, waits for the
 * provider's fetch to finish and only then pushes the page, so the configuration is already held
 * when the page is created. Helpers find the named blocks, the policy row titles and the bare
 * divider frames. A LinkRecorder's opened list shows which URLs a click led to.
 */
#include "link_recorder.h"
#include "page_fixture.h"
#include "pages/about/about_page.h"
#include "providers/system_config_provider.h"
#include "widgets/legal_policy_links.h"
#include "widgets/list_tile.h"
#include "widgets/mailto_support_tile.h"

#include <QFrame>

#include <algorithm>

namespace {

struct Fixture : PageFixture<AboutPage> {
    // `config`: the members of the server configuration's data object.
    explicit Fixture(const QByteArray& config)
    {
        // `config` is pasted raw between the braces, so it must be comma-separated JSON members,
        // for example "\"support_email\":\"  \"".
        server.answer("GET", QStringLiteral("/system/config"),
                      TestHttpServer::json("{\"code\":200,\"data\":{" + config + "}}"));
        // The fetch completes before push(), so the provider already holds this configuration when
        // the page is built.
        awaitTask(context.systemConfigProvider().fetchConfig());
        push();
    }

    QWidget* block(const char* name) const
    {
        return page->findChild<QWidget*>(QString::fromLatin1(name));
    }
    LegalPolicyLinks* policyLinks() const { return page->findChild<LegalPolicyLinks*>(); }
    // The plain lines between the policy rows.
    qsizetype dividerCount() const
    {
        const auto frames = policyLinks()->findChildren<QFrame*>();
        // Only frames whose exact class is QFrame count. Subclasses such as QLabel carry their own
        // meta-object and are left out. Two policies give one divider, and one policy gives none.
        return std::count_if(frames.cbegin(), frames.cend(), [](const QFrame* frame) {
            return frame->metaObject() == &QFrame::staticMetaObject;
        });
    }
    QStringList policyTitles() const
    {
        QStringList titles;
        for (const ListTile* row : policyLinks()->findChildren<ListTile*>())
            titles << row->title();
        return titles;
    }
};

} // namespace

class TestAboutPage : public QObject {
    Q_OBJECT

private slots:
    // The default locale is Chinese, so the expected titles and subtitles are Chinese.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void theLegalBlockListsTheConfiguredPoliciesInOrder_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<qsizetype>("dividers");
        QTest::newRow("refund only")
            << QByteArray("\"refund_policy_url\":\"https://quelm.example/refund\"")
            << QStringList{QStringLiteral("退款政策")} << qsizetype(0);
        QTest::newRow("privacy and copyright")
            << QByteArray("\"copyright_policy_url\":\"https://quelm.example/dmca\","
                          "\"privacy_policy_url\":\"https://quelm.example/privacy\"")
            << QStringList{QStringLiteral("隐私政策"), QStringLiteral("版权投诉")} << qsizetype(1);
    }
    void theLegalBlockListsTheConfiguredPoliciesInOrder()
    {
        QFETCH(QByteArray, config);
        QFETCH(QStringList, titles);
        QFETCH(qsizetype, dividers);
        Fixture f(config);

        QVERIFY(f.block("legalBlock"));
        QCOMPARE(f.policyTitles(), titles);
        QCOMPARE(f.dividerCount(), dividers);
    }

    void withoutPoliciesOrSupportThePageEndsAfterTheNameCard()
    {
        // A support address of spaces only counts as absent, and no policy address is configured,
        // so neither block exists.
        Fixture f("\"support_email\":\"  \"");

        QVERIFY(!f.block("legalBlock"));
        QVERIFY(!f.block("supportBlock"));
    }

    // A link with characters that mean something to a shell reaches the opener as it came.
    void aPolicyRowOpensItsAddressWhole()
    {
        const QString address = QStringLiteral("https://quelm.example/terms?a=1&b=$(x)");
        // The address has no quote or backslash, so it can be pasted into the JSON string as it
        // is.
        Fixture f("\"terms_of_service_url\":\"" + address.toUtf8() + '"');
        LinkRecorder links;

        f.policyLinks()->findChild<ListTile*>()->click();

        // QTRY is used because the opening may happen after the click returns. Comparing QUrl
        // values checks that the query with & and $( ) arrived unchanged.
        QTRY_COMPARE(links.opened, QList<QUrl>{QUrl(address)});
    }

    void signedOutTheSupportBlockKeepsMailButNoTicket()
    {
        Fixture f("\"support_email\":\"help@quelm.example\"");
        LinkRecorder mail(QStringLiteral("mailto"));
        QWidget* support = f.block("supportBlock");
        QVERIFY(support);
        auto* ticket = support->findChild<ListTile*>(QStringLiteral("supportTicketTile"));
        QCOMPARE(ticket->subtitle(), QStringLiteral("请先登录后再提交客服工单。"));

        // Clicking the ticket row while signed out must not navigate; the last check shows the
        // about page is still current.
        ticket->click();
        support->findChild<MailtoSupportTile*>()->click();

        QTRY_COMPARE(mail.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:help@quelm.example"))});
        QCOMPARE(f.window.navigator().currentWidget(), f.page.data());
    }
};

QTEST_MAIN(TestAboutPage)
#include "tst_about_page.moc"
