/*
 * Tests UpdateCheck against an appcast feed served by a local test HTTP server. Each Fixture roots
 * a page in a Navigator window and builds the check for installed version 1.4.0+12, with a
 * callback that counts window shows. It then runs one manual check to completion. The table case
 * asserts that, among its rows, only a newer version or build yields a MandatoryUpdateDialog and a
 * window show. Other cases check the release notes text and that repeated checks keep one dialog
 * open through a close-all.
 */
#include "await_task.h"
#include "fake_installer_downloader.h"
#include "fake_installer_hand_off.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/update/mandatory_update_dialog.h"
#include "pages/update/update_check.h"
#include "test_http_server.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QTest>

namespace {

const QString feedPath = QStringLiteral("/updates/appcast.xml");

QByteArray feedOf(const QString& version, const QString& notes = QString())
{
    const QString description =
        notes.isEmpty() ? QString() : QStringLiteral("<description><![CDATA[%1]]></description>").arg(notes);
    return QStringLiteral("<rss><channel><item>%1<enclosure url=\"https://example.com/Setup-%2.exe\" "
                          "sparkle:version=\"%2\" sparkle:os=\"windows\" /></item></channel></rss>")
        .arg(description, version)
        .toUtf8();
}

// The translate page stands in a window's navigator, as in the app; the check reads its feed
// from a test server.
struct Fixture {
    Fixture()
    {
        navigator.setRoot(page);
        navigator.resize(430, 800);
        navigator.show();
        // The check compares feed versions with 1.4.0+12. The window callback only counts calls,
        // so windowShown shows how often the check asked to raise the window. The int callback is
        // ignored.
        check = new UpdateCheck(*page, {server.url(feedPath), QStringLiteral("1.4.0+12"),
                                        std::make_shared<QNetworkAccessManager>(),
                                        std::make_shared<FakeInstallerDownloader>(),
                                        std::make_shared<FakeInstallerHandOff>(), [this] { ++windowShown; },
                                        [](int) {}});
    }

    // Blocks until the manual check's task ends, so the asserts that follow see its full result.
    void runCheck() { awaitTask(check->_checkUpdateManually()); }
    QList<MandatoryUpdateDialog*> dialogs() const
    {
        // Searches from the navigator's top window, so a dialog counts wherever it is parented
        // below it.
        return navigator.window()->findChildren<MandatoryUpdateDialog*>();
    }

    TestHttpServer server;
    Navigator navigator;
    QWidget* page = new QWidget;
    UpdateCheck* check;
    int windowShown = 0;
};

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale to zh for every case, so localized texts do not vary with the
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void feedDecides_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("feed");
        QTest::addColumn<bool>("dialog");
        // Equal version and build with 1.4.0+12 is not an update.
        QTest::newRow("same version and build") << TestHttpServer::text(feedOf("1.4.0+12")) << false;
        QTest::newRow("newer build") << TestHttpServer::text(feedOf("1.4.0+13")) << true;
        QTest::newRow("older version") << TestHttpServer::text(feedOf("1.3.9")) << false;
        // 1.4.0 without a build is not newer than 1.4.0+12.
        QTest::newRow("same version without build") << TestHttpServer::text(feedOf("1.4.0")) << false;
        // Twenty digits exceed a 64-bit integer, and the check must still treat this version as
        // newer and not fail on it.
        QTest::newRow("huge version") << TestHttpServer::text(feedOf("99999999999999999999")) << true;
        QTest::newRow("empty version pieces") << TestHttpServer::text(feedOf("1..2")) << false;
        QTest::newRow("plus alone") << TestHttpServer::text(feedOf("+")) << false;
        QTest::newRow("not found") << TestHttpServer::text(feedOf("9.0"), 404) << false;
        // A trailing 0xff byte makes the body invalid UTF-8, so even version 9.0 must be rejected.
        QTest::newRow("not UTF-8") << TestHttpServer::text(feedOf("9.0") + "\xff") << false;
        // The replace turns sparkle:os into macos, leaving the feed with no Windows entry.
        QTest::newRow("no windows release")
            << TestHttpServer::text(feedOf("9.0").replace("windows", "macos")) << false;
    }
    void feedDecides()
    {
        QFETCH(TestHttpServer::Answer, feed);
        QFETCH(bool, dialog);
        Fixture fixture;
        fixture.server.answer("GET", feedPath, feed);
        fixture.runCheck();
        QCOMPARE(fixture.dialogs().size(), dialog ? 1 : 0);
        QCOMPARE(fixture.windowShown, dialog ? 1 : 0);
        // The dialog may be shown after the check returns, so visibility is polled.
        if (dialog)
            QTRY_VERIFY(fixture.dialogs().first()->isVisible());
    }

    void notesFromTheFeedOrTheDefault_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::newRow("given") << "<ul><li>Faster start</li></ul>";
        QTest::newRow("empty") << "";
    }
    void notesFromTheFeedOrTheDefault()
    {
        QFETCH(QString, notes);
        Fixture fixture;
        fixture.server.answer("GET", feedPath, TestHttpServer::text(feedOf("2.0", notes)));
        fixture.runCheck();
        QCOMPARE(fixture.dialogs().size(), 1);
        // With empty notes the dialog must fall back to the localized default text. Given notes
        // must appear as the bare item text, without the HTML list markup.
        const QString expected =
            notes.isEmpty() ? AppLocalizations::of(*fixture.page).updateDefaultNotes() : "Faster start";
        bool found = false;
        for (const QLabel* label : fixture.dialogs().first()->findChildren<QLabel*>())
            found = found || label->text() == expected;
        QVERIFY2(found, qPrintable(expected));
    }

    // At most one dialog per page life, and closing everything above home, as a hotkey press
    // does, leaves it open.
    void oneDialogThatStays()
    {
        Fixture fixture;
        fixture.server.answer("GET", feedPath, TestHttpServer::text(feedOf("2.0")));
        fixture.runCheck();
        QCOMPARE(fixture.dialogs().size(), 1);
        MandatoryUpdateDialog* dialog = fixture.dialogs().first();
        QTRY_VERIFY(dialog->isVisible());

        // Three checks in total: a repeat of 2.0 and then a newer 3.0. Neither may add or replace
        // the dialog, though each still fetches the feed.
        fixture.runCheck();
        fixture.server.answer("GET", feedPath, TestHttpServer::text(feedOf("3.0")));
        fixture.runCheck();
        QCOMPARE(fixture.dialogs(), QList<MandatoryUpdateDialog*>{dialog});
        QCOMPARE(fixture.server.requests("GET", feedPath).size(), 3); // the checks go on

        fixture.navigator.closeAllAboveRoot();
        // The wait lets any deferred closing run before the dialog's visibility is checked.
        QTest::qWait(50);
        QVERIFY(dialog->isVisible());
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"
