/*
 * Drives the mandatory update dialog through its own buttons, with scripted downloader and
 * hand-off objects behind "Update now" and a callback that records exit codes instead of ending
 * the process. Each test builds a Fixture, which opens the dialog window-modal over a shown
 * window. The tests then press a button and watch the dialog's button text and enabled state, its
 * snack bar, its visibility, the downloader's recorded URLs and file paths, and the installers the
 * hand-off started. A finished download must start the installer and exit with code 0. A failure
 * or a rejected address must leave the dialog open, with a later retry still possible.
 */
#include "fake_installer_downloader.h"
#include "fake_installer_hand_off.h"
#include "config/market_config.h"
#include "l10n/app_localizations.h"
#include "pages/update/mandatory_update_dialog.h"
#include "theme/quelm_button.h"
#include "theme/quelm_snack_bar.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Default address for every Fixture; its last path segment is the file name the tests expect the
// installer to be saved under in the temporary folder (see installerPath).
const QString installerUrl = QStringLiteral("https://updates.example.com/releases/Quelm-Setup-2.0.0.exe");

// A shown window covered by the dialog, with fakes behind "Update now" and "Quit".
struct Fixture {
    // The window is shown before the dialog opens so the window-modal dialog has a visible parent;
    // the exit callback only appends the code, so a quit never ends the test run.
    explicit Fixture(const QString& url = installerUrl, const QString& notes = QStringLiteral("Faster start"))
    {
        window.resize(430, 700);
        window.show();
        // The first argument packs version, release notes and installer address, in that order.
        dialog = new MandatoryUpdateDialog({QStringLiteral("2.0.0"), notes, url}, downloader, handOff,
                                           [this](int code) { exitCodes.append(code); }, &window);
        dialog->setWindowModality(Qt::WindowModal);
        // open() returns at once, unlike exec(), so the constructor returns and the test keeps
        // driving the event loop.
        dialog->open();
    }

    // Texts come from the dialog's own localization, so expected strings follow the market locale
    // set in initTestCase.
    const AppLocalizations& texts() const { return AppLocalizations::of(*dialog); }
    QString snackBarMessage() const
    {
        // With no bar shown this gives an empty string, which lets QTRY_COMPARE keep polling until
        // the error bar appears.
        const QuelmSnackBar* bar = QuelmSnackBarHost::of(dialog)->currentBar();
        return bar ? bar->message() : QString();
    }
    void pressUpdate() { QTest::mouseClick(&dialog->updateButton(), Qt::LeftButton); }
    // The temporary folder joined with the file name at the end of installerUrl; only valid for
    // the default address.
    QString installerPath() const { return QDir(QDir::tempPath()).filePath("Quelm-Setup-2.0.0.exe"); }

    QWidget window;
    std::shared_ptr<FakeInstallerDownloader> downloader = std::make_shared<FakeInstallerDownloader>();
    std::shared_ptr<FakeInstallerHandOff> handOff = std::make_shared<FakeInstallerHandOff>();
    QList<int> exitCodes;
    MandatoryUpdateDialog* dialog;
};

} // namespace

// Needed so QTest::addColumn can hold a list of download steps.
Q_DECLARE_METATYPE(QList<FakeInstallerDownloader::Step>)

class TestMandatoryUpdateDialog : public QObject {
    Q_OBJECT

private slots:
    // Each market's build shows the dialog in its own language.
    void initTestCase() { QLocale::setDefault(QLocale(MarketConfig::locale())); }

    // Each step is (received, total), and the last one decides the label: {424, 1000} gives 42.4,
    // shown as "42%"; {2, 3} gives 66.7, shown as "67%", so the value is rounded, not truncated;
    // an unknown total or no step at all keeps the generic downloading text.
    void progress_data()
    {
        QTest::addColumn<QList<FakeInstallerDownloader::Step>>("steps");
        QTest::addColumn<QString>("label"); // empty: "Downloading update…"
        QTest::newRow("before the first chunk") << QList<FakeInstallerDownloader::Step>{} << "";
        QTest::newRow("percentage of the total")
            << QList<FakeInstallerDownloader::Step>{{0, 1000}, {424, 1000}} << "42%";
        QTest::newRow("rounded to nearest") << QList<FakeInstallerDownloader::Step>{{2, 3}} << "67%";
        QTest::newRow("no total") << QList<FakeInstallerDownloader::Step>{{5000, std::nullopt}} << "";
    }
    // While downloading both buttons wait; the download's end starts the installer and quits.
    void progress()
    {
        QFETCH(QList<FakeInstallerDownloader::Step>, steps);
        QFETCH(QString, label);
        Fixture fixture;
        fixture.downloader->steps = steps;
        // Holding the download keeps it unfinished after the click, so the mid-download button
        // state can be inspected before release().
        fixture.downloader->held = true;
        fixture.pressUpdate();

        QCOMPARE(fixture.dialog->updateButtonText(),
                 label.isEmpty() ? fixture.texts().downloadingUpdate() : label);
        QVERIFY(fixture.dialog->downloading());
        QVERIFY(!fixture.dialog->updateButton().isEnabled());
        QVERIFY(!fixture.dialog->quitButton().isEnabled());
        QVERIFY(fixture.exitCodes.isEmpty());

        fixture.downloader->release();
        // Completion is asynchronous, so the test polls until the exit callback has fired exactly
        // once with 0.
        QTRY_COMPARE(fixture.exitCodes, QList<int>{0});
        QCOMPARE(fixture.downloader->urls, QList<QUrl>{QUrl(installerUrl)});
        QCOMPARE(fixture.downloader->filePaths, QStringList{fixture.installerPath()});
        // The hand-off must get the same path the downloader wrote to.
        QCOMPARE(fixture.handOff->started, QStringList{fixture.installerPath()});
    }

    // A failed download, or an installer that does not verify, leaves the dialog as it was
    // with the error snack bar; nothing is started and a retry works.
    void failureThenRetry_data()
    {
        QTest::addColumn<bool>("badSignature");
        QTest::newRow("download fails") << false;
        QTest::newRow("signature does not verify") << true;
    }
    void failureThenRetry()
    {
        QFETCH(bool, badSignature);
        Fixture fixture;
        // The signature row lets the download succeed and fails only at the hand-off's check; the
        // other row fails the download itself.
        if (badSignature)
            fixture.handOff->signatureError = QStringLiteral("signed by someone else");
        else
            fixture.downloader->failure = QStringLiteral("HTTP 503");
        fixture.pressUpdate();

        QTRY_COMPARE(fixture.snackBarMessage(), fixture.texts().updateDownloadFailed());
        QVERIFY(!fixture.dialog->downloading());
        QCOMPARE(fixture.dialog->updateButtonText(), fixture.texts().updateNow());
        QVERIFY(fixture.dialog->updateButton().isEnabled());
        QVERIFY(fixture.dialog->quitButton().isEnabled());
        QVERIFY(fixture.dialog->isVisible());
        QVERIFY(fixture.handOff->started.isEmpty());
        QVERIFY(fixture.exitCodes.isEmpty());
        QCOMPARE(QFile::exists(fixture.installerPath()), !badSignature); // an unverified file is gone

        // Clearing both optionals is enough for the next press to succeed; resetting the one that
        // was never set does nothing.
        fixture.handOff->signatureError.reset();
        fixture.downloader->failure.reset();
        fixture.pressUpdate();
        QTRY_COMPARE(fixture.exitCodes, QList<int>{0});
        QCOMPARE(fixture.handOff->started.size(), 1);
        // The successful retry left the installer in the shared temporary folder; removing it
        // keeps later runs from finding it.
        QFile::remove(fixture.installerPath());
    }

    // Rows: plain http, a name that is not an .exe, a file name with "..", and no address at all;
    // each must be refused.
    void unacceptableAddressNeverDownloads_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("http") << "http://updates.example.com/Setup.exe";
        QTest::newRow("not an installer") << "https://updates.example.com/Setup.zip";
        QTest::newRow("dots") << "https://updates.example.com/..Setup.exe";
        QTest::newRow("empty") << "";
    }
    void unacceptableAddressNeverDownloads()
    {
        QFETCH(QString, url);
        Fixture fixture(url);
        fixture.pressUpdate();
        QTRY_COMPARE(fixture.snackBarMessage(), fixture.texts().updateDownloadFailed());
        // No recorded URL shows the address was refused before any download began.
        QVERIFY(fixture.downloader->urls.isEmpty());
        QVERIFY(fixture.dialog->isVisible());
    }

    void quitEndsTheProgramWithoutDownloading()
    {
        Fixture fixture;
        // The exit code is compared without polling, so Quit is expected to call the exit callback
        // synchronously.
        QTest::mouseClick(&fixture.dialog->quitButton(), Qt::LeftButton);
        QCOMPARE(fixture.exitCodes, QList<int>{0});
        QVERIFY(fixture.downloader->urls.isEmpty());
    }

    // Only its two buttons lead out.
    void backdropEscapeAndCloseRequestsAreIgnored()
    {
        Fixture fixture;
        // Waits until the dialog is actually shown, so the close attempts below hit a visible
        // dialog.
        QTRY_VERIFY(fixture.dialog->isVisible());
        // A click near the corner, Escape and close() are the usual ways a dialog is dismissed;
        // after all three it must still be visible and nothing may have exited.
        QTest::mouseClick(fixture.dialog, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::keyClick(fixture.dialog, Qt::Key_Escape);
        fixture.dialog->close();
        QVERIFY(fixture.dialog->isVisible());
        QVERIFY(fixture.exitCodes.isEmpty());
    }
};

QTEST_MAIN(TestMandatoryUpdateDialog)
#include "tst_mandatory_update_dialog.moc"
