/*
 * Opens SettingsPage in a test window backed by a local HTTP server and checks it against stored
 * preferences and the server's configuration. A fixture answers the configuration request, waits
 * for the sign-in state and configuration to settle, then opens the page and waits for its
 * content. Rows are found by object name among visible widgets, because each redraw replaces the
 * content and leaves old rows hidden. Tests cover the detail and filter radio rows, cost
 * subtitles, the signed-out data rows, the legal card's order, data export and the deletion
 * request dialog.
 */
#include "config/market_config.h"
#include "l10n/app_localizations.h"
#include "page_fixture.h"
#include "page_test_window.h"
#include "pages/account/account_panel.h"
#include "pages/privacy/deletion_request_dialog.h"
#include "pages/settings/settings_page.h"
#include "pages/settings/settings_radio_row.h"
#include "pages/settings/shortcut_row.h"
#include "providers/settings_provider.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "services/privacy/privacy_export.h"
#include "widgets/legal_policy_links.h"
#include "widgets/list_tile.h"

#include <QFile>
#include <QLayout>
#include <QTest>

// Built once per market: the detail level nobody chose and the filter's wording differ.
namespace {

// The market macro is fixed at build time, so each build checks one market's defaults and wording.
const bool isUS = QStringLiteral(QUELM_TEST_MARKET) == QLatin1String("US");

// A hot-key callback that reports failure for any key; it is passed for both callbacks the page
// takes.
QCoro::Task<bool> refuse(HotKey)
{
    co_return false;
}

// The radio rows shown selected; a redraw's old rows are hidden until they go.
QStringList selectedRowsOf(const QWidget* page)
{
    QStringList names;
    for (const SettingsRadioRow* radio : page->findChildren<SettingsRadioRow*>()) {
        if (radio->isVisible() && radio->isSelected())
            names.append(radio->objectName());
    }
    // Sorting makes the comparison independent of the order in which rows were created.
    names.sort();
    return names;
}

struct Fixture {
    // The default configuration is an empty success envelope, so the page falls back to its
    // built-in values.
    explicit Fixture(bool signedIn, const QByteArray& config = R"({"code":200,"data":{}})")
        : window(signedIn)
    {
        // The answer is registered first because the configuration wait below can only succeed
        // once this request has been answered.
        window.server.answer("GET", "/system/config", TestHttpServer::json(config));
        QTRY_COMPARE(window.context.userProvider().isLoggedIn(), signedIn);
        QTRY_VERIFY(window.context.systemConfigProvider().config());
        // Waiting for the clipboard shortcut row to show its default text means the page has drawn
        // content that later lookups can find.
        page = window.open(new SettingsPage(window.context, refuse, refuse));
        QTRY_COMPARE(row<ShortcutRow>("clipboardShortcut")->shortcutText(),
                     QStringLiteral("Ctrl+Alt+Shift+C"));
    }

    // The page redraws by replacing its content (the new one shows once the event loop runs),
    // so rows are looked up each time.
    template<typename Row> Row* row(const char* name) const
    {
        Row* shown = nullptr;
        // qWaitFor polls while processing events, and the last visible match wins; if none appears
        // before its timeout, qFatal ends the whole test run, not just this test.
        const bool found = QTest::qWaitFor([&] {
            for (Row* candidate : page->findChildren<Row*>(QLatin1String(name))) {
                if (candidate->isVisible())
                    shown = candidate;
            }
            return shown != nullptr;
        });
        if (!found)
            qFatal("no %s shown", name);
        return shown;
    }
    QStringList selectedRows() const { return selectedRowsOf(page); }
    QString snackBar() { return shownSnackBarText(&window.window); }

    PageTestWindow window;
    SettingsPage* page = nullptr;
};

} // namespace

class TestSettingsPage : public QObject {
    Q_OBJECT

private slots:
    // The interface speaks the market's language, as the app root sets it.
    void initTestCase() { QLocale::setDefault(QLocale(MarketConfig::locale())); }

    void selectedRowsFollowTheSettings_data()
    {
        QTest::addColumn<QVariant>("filter"); // invalid: nothing stored
        QTest::addColumn<QVariant>("detail");
        QTest::addColumn<QStringList>("selected");
        // With nothing stored, the US build selects the medium detail level and other markets the
        // low one; the filter starts at none in both.
        QTest::newRow("first start")
            << QVariant() << QVariant()
            << QStringList{isUS ? "detailLevel_medium" : "detailLevel_low", "filterLevel_none"};
        QTest::newRow("stored") << QVariant("simple") << QVariant("high")
                                << QStringList{"detailLevel_high", "filterLevel_simple"};
        // Stored values that match no row leave both groups with nothing selected instead of a
        // default.
        QTest::newRow("unknown values select nothing")
            << QVariant("everything") << QVariant("max") << QStringList();
    }
    void selectedRowsFollowTheSettings()
    {
        QFETCH(QVariant, filter);
        QFETCH(QVariant, detail);
        QFETCH(QStringList, selected);
        PageTestWindow window(false);
        // Stored before the settings provider is first looked up, as on a start.
        QSettings& preferences = window.context.preferences();
        // Only valid variants are written, so an invalid one leaves the key absent, as on a first
        // start.
        if (filter.isValid())
            preferences.setValue(SettingsProvider::filterLevelKey, filter);
        if (detail.isValid())
            preferences.setValue(SettingsProvider::detailLevelKey, detail);
        auto* page = window.open(new SettingsPage(window.context, refuse, refuse));
        QTRY_COMPARE(selectedRowsOf(page), selected);
    }

    void choosingARowStoresItAndRedraws()
    {
        Fixture f(false);
        QTest::mouseClick(f.row<SettingsRadioRow>("detailLevel_high"), Qt::LeftButton);
        QTest::mouseClick(f.row<SettingsRadioRow>("filterLevel_simple"), Qt::LeftButton);
        QTRY_COMPARE(f.selectedRows(),
                     (QStringList{QStringLiteral("detailLevel_high"),
                                  QStringLiteral("filterLevel_simple")}));
        // The choices are stored as the short strings that the stored data row reads back.
        QCOMPARE(f.window.context.preferences().value(SettingsProvider::detailLevelKey).toString(),
                 QStringLiteral("high"));
        QCOMPARE(f.window.context.preferences().value(SettingsProvider::filterLevelKey).toString(),
                 QStringLiteral("simple"));
    }

    // The medium level costs the standard rate, like the basic one.
    void detailSubtitlesQuoteTheServersCosts()
    {
        // With cost_normal 7 and cost_high 21, the low and medium rows both quote 7 and the high
        // row quotes 21, each with the configured credit name.
        Fixture f(false, R"({"code":200,"data":{"credit_rules":{"cost_normal":7,"cost_high":21},
                             "credit_display_name":"Gems"}})");
        const AppLocalizations& texts = AppLocalizations::of(*f.page);
        QCOMPARE(f.row<SettingsRadioRow>("detailLevel_low")->subtitle(),
                 texts.basicTranslationSubtitle(7, QStringLiteral("Gems")));
        QCOMPARE(f.row<SettingsRadioRow>("detailLevel_medium")->subtitle(),
                 texts.pinyinAndPartOfSpeechSubtitle(7, QStringLiteral("Gems")));
        QCOMPARE(f.row<SettingsRadioRow>("detailLevel_high")->subtitle(),
                 texts.pinyinPartOfSpeechAndExamplesSubtitle(21, QStringLiteral("Gems")));
        // The filter wording depends on the build's market: particles for the US, stopwords
        // elsewhere.
        QCOMPARE(f.row<SettingsRadioRow>("filterLevel_simple")->subtitle(),
                 isUS ? texts.skipChineseParticles() : texts.skipEnglishStopwords());
    }

    void signedOutTheDataRowsAskToSignInAndDoNothing()
    {
        Fixture f(false);
        const AppLocalizations& texts = AppLocalizations::of(*f.page);
        ListTile* exportRow = f.row<ListTile>("exportData");
        ListTile* deletionRow = f.row<ListTile>("requestDeletion");
        QCOMPARE(exportRow->subtitle(), texts.downloadMyDataSignedOut());
        QCOMPARE(deletionRow->subtitle(), texts.requestDataDeletionSignedOut());
        // After both clicks, the pause gives any dialog, request or message time to appear before
        // checking that none did.
        QTest::mouseClick(exportRow, Qt::LeftButton);
        QTest::mouseClick(deletionRow, Qt::LeftButton);
        QTest::qWait(100);
        QVERIFY(!f.window.window.findChild<DeletionRequestDialog*>());
        QVERIFY(f.window.server.requests("GET", "/privacy/export").isEmpty());
        QVERIFY(f.snackBar().isEmpty());
    }

    void theLegalCardStartsWithThePoliciesOnlyWhenThereAreAny_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("policiesFirst");
        // An empty configuration names no policy, so the export row must come first.
        QTest::newRow("no policy address") << QByteArray(R"({"code":200,"data":{}})") << false;
        // Not a raw string: moc reads the "//" of an address in one as a comment.
        QTest::newRow("a refund policy") << QByteArray(
            "{\"code\":200,\"data\":{\"refund_policy_url\":\"https://quelm.example/refund\"}}")
                                         << true;
    }
    void theLegalCardStartsWithThePoliciesOnlyWhenThereAreAny()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, policiesFirst);
        Fixture f(true, config);
        // Waiting for the signed-in export subtitle ensures the page has redrawn after sign-in
        // before the legal card's layout is read.
        QTRY_COMPARE(f.row<ListTile>("exportData")->subtitle(),
                     AppLocalizations::of(*f.page).downloadMyDataSubtitle());
        auto* legal = f.row<AccountPanel>("legal");
        // The first widget in the legal panel's column is the policy links when the configuration
        // names a refund policy, and the export row otherwise.
        QWidget* first = legal->column()->itemAt(0)->widget();
        QVERIFY(first);
        if (policiesFirst)
            QVERIFY(qobject_cast<LegalPolicyLinks*>(first));
        else
            QCOMPARE(first->objectName(), QStringLiteral("exportData"));
    }

    void exportSavesTheFileOrSaysWhyNot_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("failure"); // empty: saved
        QTest::newRow("export object")
            << QByteArray(R"({"code":200,"data":{"account":{"email":"demo@quelm.example"}}})")
            << QString();
        // A data field that is a list or is missing gives the same failure text, and no file is
        // written.
        QTest::newRow("data is a list") << QByteArray(R"({"code":200,"data":[]})")
                                        << "Exception: Export payload missing";
        QTest::newRow("data missing")
            << QByteArray(R"({"code":200})") << "Exception: Export payload missing";
    }
    void exportSavesTheFileOrSaysWhyNot()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, failure);
        Fixture f(true);
        f.window.server.answer("GET", "/privacy/export", TestHttpServer::json(answer));
        const AppLocalizations& texts = AppLocalizations::of(*f.page);
        QTest::mouseClick(f.row<ListTile>("exportData"), Qt::LeftButton);

        // The expected path is built from the export folder and the file name for the current
        // time.
        const QString path = privacyExportFolder() + QLatin1Char('/')
            + privacyExportFileName(QDateTime::currentDateTime());
        QTRY_COMPARE(f.snackBar(), failure.isEmpty() ? texts.savedTo(path)
                                                     : texts.couldNotExportData(failure));
        // The file exists exactly when the export succeeded.
        QCOMPARE(QFile::exists(path), failure.isEmpty());
    }

    void deletionRequest_data()
    {
        QTest::addColumn<bool>("submit");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("address"); // empty: nothing sent
        QTest::newRow("cancelled") << false << QByteArray("{}") << QString();
        QTest::newRow("the server names the address")
            << true << QByteArray(R"({"code":200,"data":{"support_email":"privacy@quelm.example"}})")
            << "privacy@quelm.example";
        QTest::newRow("the configured address")
            << true << QByteArray(R"({"code":200,"data":{"id":3}})") << "help@quelm.example";
    }
    void deletionRequest()
    {
        QFETCH(bool, submit);
        QFETCH(QByteArray, answer);
        QFETCH(QString, address);
        // The configured support address is shown in the row subtitle and is used in the
        // confirmation whenever the server's answer names none.
        Fixture f(true, R"({"code":200,"data":{"support_email":"help@quelm.example"}})");
        f.window.server.answer("POST", "/privacy/deletion-requests", TestHttpServer::json(answer));
        const AppLocalizations& texts = AppLocalizations::of(*f.page);
        QTRY_COMPARE(f.row<ListTile>("requestDeletion")->subtitle(),
                     texts.requestDataDeletionSubtitle(QStringLiteral("help@quelm.example")));
        QTest::mouseClick(f.row<ListTile>("requestDeletion"), Qt::LeftButton);
        DeletionRequestDialog* dialog = nullptr;
        // The double parentheses keep the assignment inside the retried condition, so dialog holds
        // the found dialog afterwards.
        QTRY_VERIFY((dialog = f.window.window.findChild<DeletionRequestDialog*>()));
        // Accepting submits the request; declinedCode closes the dialog as a refusal, which must
        // send nothing.
        if (submit)
            dialog->accept();
        else
            dialog->done(PromptDialog::declinedCode);

        if (address.isEmpty()) {
            QTRY_VERIFY(!f.window.window.findChild<DeletionRequestDialog*>());
            // After the dialog closes, the pause leaves time for a request to arrive before
            // checking that none did.
            QTest::qWait(100);
            QVERIFY(f.window.server.requests("POST", "/privacy/deletion-requests").isEmpty());
            return;
        }
        QTRY_COMPARE(f.snackBar(), texts.deletionRequestRecorded(address));
        // Exactly one POST is sent for an accepted dialog.
        QCOMPARE(f.window.server.requests("POST", "/privacy/deletion-requests").size(), 1);
    }
};

QTEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
