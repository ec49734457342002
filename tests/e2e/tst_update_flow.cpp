/*
 * End-to-end test of the app's update path over https, using certificates, Windows installers and
 * a desktop opener all made at test time in a temporary home. initTestCase must run first: it
 * builds a test CA and leaf certificates with openssl, compiles and signs installers, registers a
 * shell script as the handler for Windows executables, starts the dev server with TLS, and writes
 * an appcast pointing at one installer URL. updateOverHttps then swaps the file behind that URL
 * before each press on the update dialog. It checks that three bad installers are refused and that
 * the signed one goes to the opener, after which the app exits with code 0.
 */
#include "app_process.h"
#include "config/market_config.h"
#include "dev_server_process.h"
#include "l10n/app_localizations.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The one file name the appcast links to; its contents are rewritten per attempt while the URL
// stays the same.
const QString installerName = QStringLiteral("Quelm-Setup-99.0.0.exe");

// Runs a program in workDir and waits up to 60 seconds; false on timeout, crash or a nonzero exit
// code, with the merged output logged as a warning.
bool run(const QString& program, const QStringList& arguments, const QString& workDir)
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAll().constData());
        return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // False if the file cannot be opened or fewer bytes were written than given; Truncate makes
    // each rewrite replace the old contents entirely.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file gives empty bytes rather than an error, which later size and content
    // comparisons then catch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The dialog's title in the market's interface language.
QString dialogTitle()
{
    // AppLocalizations::of reads a widget's locale, so a throwaway widget carries the market's
    // locale to look up the same title the app uses.
    QWidget holder;
    holder.setLocale(QLocale(MarketConfig::locale()));
    return AppLocalizations::of(holder).updateAvailable();
}

// A real key press (not one sent to the window only, which toolkits may ignore) on `window`.
bool pressSpaceOn(const QString& window)
{
    // --sync waits until the window is really active, because the second call types space into
    // whichever window has focus.
    return AppProcess::runTool(QStringLiteral("xdotool"), {"windowactivate", "--sync", window}) &&
           AppProcess::runTool(QStringLiteral("xdotool"), {"key", "space"});
}

} // namespace

// A real release over https: a test CA signs the server's certificate and two code-signing
// certificates; a tiny Windows program is built with the MinGW cross compiler and signed. The
// app trusts the test CA and expects this build's publisher; its desktop hands .exe files to
// a fake opener that only records them.
class TestUpdateFlow : public QObject {
    Q_OBJECT

private slots:
    // Order matters: the certificates must exist before the installers are signed and before the
    // server starts with server.pem and server.key.
    void initTestCase()
    {
        QVERIFY(_home.isValid());
        _work = _home.filePath(QStringLiteral("pki"));
        QVERIFY(QDir().mkpath(_work));
        makeCertificates();
        makeInstallers();
        registerFakeOpener();
        QVERIFY(_server.start({QStringLiteral("--tls-cert"), _home.filePath("pki/server.pem"),
                               QStringLiteral("--tls-key"), _home.filePath("pki/server.key")}));
        _updates = _home.filePath(QStringLiteral("server/updates"));
        // The enclosure URL uses the server's https origin, so the app downloads the installer
        // over TLS and must trust the test CA.
        const QString url = _server.httpsOrigin().toString() + "/updates/" + installerName;
        QVERIFY(writeFile(_updates + "/appcast.xml",
                          QStringLiteral("<rss><channel><item><description><![CDATA[<p>Signed test "
                                         "release</p>]]></description><enclosure url=\"%1\" "
                                         "sparkle:version=\"99.0.0\" sparkle:os=\"windows\" /></item>"
                                         "</channel></rss>")
                              .arg(url)
                              .toUtf8()));
    }

    // Each bad installer is deleted and never started, the dialog stays and says so; the
    // signed one is handed to the desktop and the app ends with code 0.
    void updateOverHttps()
    {
        AppProcess app(_home);
        QProcessEnvironment environment = _home.environment();
        environment.insert(QStringLiteral("SSL_CERT_FILE"), _home.filePath("pki/ca.pem"));
        app.process().setProcessEnvironment(environment);
        // Standard error is kept apart so logLines reads the app's log from it alone.
        app.process().setProcessChannelMode(QProcess::SeparateChannels);
        QByteArray log;
        // Appends whatever stderr the app has written so far and returns the whole log, so counts
        // of failure lines grow across attempts.
        const auto logLines = [&] {
            app.process().setReadChannel(QProcess::StandardError);
            app.process().waitForReadyRead(50); // the polling loop runs no events of its own
            log += app.process().readAllStandardError();
            return QString::fromUtf8(log);
        };
        app.start({QStringLiteral("--app-config"), _server.writeAppConfig(_server.httpsOrigin())});

        const QString title = dialogTitle();
        QVERIFY2(AppProcess::waitForVisibleWindow(title, 20s), qPrintable(logLines()));
        const QString dialog = AppProcess::visibleWindows(title).first();
        const QString downloaded = _home.filePath("tmp/" + installerName);

        // Counts the attempts so far; each attempt waits until the log holds exactly that many
        // download-failure lines, pairing one failure with one press.
        int failures = 0;
        for (const char* bad : {"unsigned.exe", "other-publisher.exe", "tampered.exe"}) {
            // The bad installer replaces the file behind the fixed URL before the press.
            QVERIFY(writeFile(_updates + "/" + installerName, readFile(_work + "/" + bad)));
            QVERIFY(pressSpaceOn(dialog));
            ++failures;
            QVERIFY2(AppProcess::waitUntil(30s, [&] { return logLines().count(QStringLiteral("下载安装包失败")) == failures; }),
                     qPrintable(bad + QStringLiteral(": ") + logLines()));
            // A refused installer must not remain in tmp or reach the opener, and the app keeps
            // running with its dialog open.
            QVERIFY2(!QFile::exists(downloaded), bad);
            QVERIFY2(!QFile::exists(openedRecord()), bad);
            QVERIFY(!AppProcess::visibleWindows(title).isEmpty());
            QCOMPARE(app.process().state(), QProcess::Running);
        }

        QVERIFY(writeFile(_updates + "/" + installerName, readFile(_work + "/signed.exe")));
        QVERIFY(pressSpaceOn(dialog));
        QVERIFY2(AppProcess::waitUntil(30s, [&] { return QFile::exists(openedRecord()); }), qPrintable(logLines()));
        // The opener writes the path it was given, which must be the downloaded file, whose bytes
        // must equal the signed build.
        QCOMPARE(QString::fromUtf8(readFile(openedRecord())).trimmed(), downloaded);
        QCOMPARE(readFile(downloaded), readFile(_work + "/signed.exe"));
        // The hand-off asks the app to end with code 0 at once; it may have ended already.
        QVERIFY2(app.process().state() == QProcess::NotRunning
                     || app.process().waitForFinished(15000),
                 qPrintable(logLines()));
        QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.process().exitCode(), 0);
    }

private:
    // Written by the fake opener; its existence shows that an installer was handed to the desktop.
    QString openedRecord() const { return _home.filePath(QStringLiteral("opened.txt")); }

    void makeCertificates()
    {
        const QString openssl = QStringLiteral("openssl");
        // A self-signed CA valid for two days with an unencrypted key, limited by its extensions
        // to signing certificates and revocation lists.
        QVERIFY(run(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out",
                              "ca.pem", "-days", "2", "-subj", "/CN=Quelm Test CA", "-addext",
                              "basicConstraints=critical,CA:TRUE", "-addext",
                              "keyUsage=critical,keyCertSign,cRLSign"},
                    _work));
        QVERIFY(writeFile(_work + "/server.ext", "subjectAltName=IP:127.0.0.1,DNS:localhost\n"));
        // Code-signing leaves are not CAs and may only sign code.
        QVERIFY(writeFile(_work + "/signing.ext", "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                                                  "extendedKeyUsage=codeSigning\n"));
        // The server, the publisher this build expects (QUELM_UPDATE_PUBLISHER), and a second
        // publisher that chains to the same CA but which the test expects the app to refuse.
        const QList<std::tuple<QString, QString, QString>> leaves{
            {"server", "/CN=127.0.0.1", "server.ext"},
            {"publisher", "/CN=" QUELM_UPDATE_PUBLISHER, "signing.ext"},
            {"other", "/CN=Someone Else", "signing.ext"},
        };
        for (const auto& [name, subject, extensions] : leaves) {
            QVERIFY(run(openssl, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", name + ".key", "-out",
                                  name + ".csr", "-subj", subject},
                        _work));
            // -CAcreateserial creates the serial file on the first pass and reuses it afterwards,
            // so the three leaves get distinct serial numbers.
            QVERIFY(run(openssl, {"x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                                  "-CAcreateserial", "-out", name + ".pem", "-days", "2", "-extfile", extensions},
                        _work));
        }
    }

    void makeInstallers()
    {
        QVERIFY(writeFile(_work + "/setup.c", "int main(void) { return 0; }\n"));
        // -Os and -s keep the executable small and stripped; the program only returns 0.
        QVERIFY(run(QStringLiteral("x86_64-w64-mingw32-gcc"), {"-Os", "-s", "-o", "unsigned.exe", "setup.c"}, _work));
        // Copies of the same unsigned build are signed with each certificate, giving the signed
        // and the other-publisher installers.
        for (const auto& [certificate, output] : {std::pair{"publisher", "signed.exe"}, {"other", "other-publisher.exe"}}) {
            QVERIFY(run(QStringLiteral("osslsigncode"),
                        {"sign", "-certs", QString(certificate) + ".pem", "-key", QString(certificate) + ".key",
                         "-n", "Quelm", "-in", "unsigned.exe", "-out", output},
                        _work));
        }
        // The signed program with one byte of its code changed afterwards.
        QByteArray tampered = readFile(_work + "/signed.exe");
        // The size check keeps offset 1100 inside the file; XOR with a nonzero value always
        // changes that byte, so the contents no longer match what was signed.
        QVERIFY(tampered.size() > 2048);
        tampered[1100] = char(tampered[1100] ^ 0x5a);
        QVERIFY(writeFile(_work + "/tampered.exe", tampered));
    }

    // A handler for Windows programs in the test's own desktop folders: it only writes down
    // which file it was given.
    void registerFakeOpener()
    {
        const QString script = _home.filePath(QStringLiteral("fake-opener.sh"));
        // The script writes its first argument to openedRecord(), overwriting any earlier record.
        QVERIFY(writeFile(script, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" > '%1'\n")
                                      .arg(openedRecord())
                                      .toUtf8()));
        // Owner-only read, write and execute, since the desktop entry's Exec runs the script
        // directly.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString applications = _home.filePath(QStringLiteral("data/applications"));
        QVERIFY(QDir().mkpath(applications));
        // The entry claims three MIME types a Windows executable may be detected as; NoDisplay
        // keeps it out of menus.
        QVERIFY(writeFile(applications + "/quelm-test-installer.desktop",
                          QStringLiteral("[Desktop Entry]\nType=Application\nName=Test installer runner\n"
                                         "Exec=%1 %f\nMimeType=application/vnd.microsoft.portable-executable;"
                                         "application/x-dosexec;application/x-msdownload;\nNoDisplay=true\n")
                              .arg(script)
                              .toUtf8()));
        // Makes that entry the default for each of those types, so opening a .exe runs the script.
        QVERIFY(writeFile(_home.filePath(QStringLiteral("config/mimeapps.list")),
                          "[Default Applications]\n"
                          "application/vnd.microsoft.portable-executable=quelm-test-installer.desktop\n"
                          "application/x-dosexec=quelm-test-installer.desktop\n"
                          "application/x-msdownload=quelm-test-installer.desktop\n"));
    }

    // Must be declared before _server, which is built from it; members are initialised in
    // declaration order.
    TempHome _home;
    DevServerProcess _server{_home};
    // Folder for certificates and installers, set in initTestCase.
    QString _work;
    // Files written here are the ones fetched from the /updates/ URLs.
    QString _updates;
};

QTEST_MAIN(TestUpdateFlow)
#include "tst_update_flow.moc"
