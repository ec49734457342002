/*
 * Helpers that drive the real app process against a development server. SignedInApp::start starts
 * the server, signs in the demo account, launches the app with the config the server writes, and
 * waits for its window. historyRows reads the app's local history database out of the temporary
 * home afterwards. The free functions act on the desktop from outside the app: setClipboard uses
 * xclip, pressKeys uses xdotool, and screenshotRowMismatch checks a history row against an
 * expected word.
 */
#include "signed_in_app.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace std::chrono_literals;

bool SignedInApp::start()
{
    // The server and sign-in come before the app launch. Any failure returns false without
    // starting the app.
    if (!server.start() || !server.signInDemoAccount())
        return false;
    app.start({QStringLiteral("--app-config"), server.writeAppConfig()});
    // Returns false if no visible window with the app's title appears within 20 seconds.
    if (!AppProcess::waitForVisibleWindow(appWindowTitle(), 20s))
        return false;
    // The hotkeys are registered right after the first frame.
    QTest::qWait(1500);
    return true;
}

QList<QPair<QString, QString>> SignedInApp::historyRows() const
{
    QList<QPair<QString, QString>> rows;
    // A named connection keeps this probe apart from the default connection. The inner scope ends
    // the QSqlDatabase handle and query before removeDatabase, which Qt needs in order to release
    // the connection cleanly.
    const QString connection = QStringLiteral("history_probe");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(home.filePath(QStringLiteral("data/Quelm/quelm/translation_history.db")));
        // Opened read-only, so probing the file cannot change what the app wrote.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // A missing file or one that fails to open gives an empty list.
        if (database.open()) {
            QSqlQuery query(QStringLiteral("SELECT imagePath, translationJson FROM history"), database);
            while (query.next())
                rows.append({query.value(0).toString(), query.value(1).toString()});
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

QString screenshotRowMismatch(const QPair<QString, QString>& row, const QString& word)
{
    // A row passes only when the image path ends in .png, that file still exists, and the
    // translation JSON text contains the word in any case. Otherwise the message of the first
    // failing check is returned.
    if (!row.first.endsWith(QStringLiteral(".png")) || !QFile::exists(row.first))
        return QStringLiteral("no kept picture: ") + row.first;
    if (!row.second.contains(word, Qt::CaseInsensitive))
        return QStringLiteral("no \"%1\" in: %2").arg(word, row.second);
    return {};
}

QString appWindowTitle()
{
    return QStringLiteral("青岚");
}

void setClipboard(const QString& text)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
    xclip.waitForStarted();
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    xclip.waitForFinished(5000);
}

bool pressKeys(const QString& keys)
{
    return AppProcess::runTool(QStringLiteral("xdotool"),
                               QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' ')));
}
