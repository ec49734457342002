#include "app_process.h"
#include "dev_server_process.h"

#include <QLabel>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Rows of the app's local history, as {imagePath, translationJson}.
QList<QPair<QString, QString>> historyRows(const TempHome& home)
{
    QList<QPair<QString, QString>> rows;
    const QString connection = QStringLiteral("history_probe");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(home.filePath(QStringLiteral("data/Quelm/quelm/translation_history.db")));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery query(QStringLiteral("SELECT imagePath, translationJson FROM history"), database);
            while (query.next())
                rows.append({query.value(0).toString(), query.value(1).toString()});
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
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

void pressKeys(const QString& keys)
{
    QVERIFY(AppProcess::runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}));
}

bool dialogShown(const QString& title)
{
    return !AppProcess::visibleWindows(title).isEmpty();
}

// The real app against the real development server, signed in as the demo account.
struct Session {
    Session()
        : server(home)
        , app(home)
    {
    }

    bool start()
    {
        if (!server.start() || !server.signInDemoAccount())
            return false;
        app.start({QStringLiteral("--app-config"), server.writeAppConfig()});
        if (!AppProcess::waitForVisibleWindow(QStringLiteral("青岚"), 20s))
            return false;
        // The hotkeys are registered right after the first frame.
        QTest::qWait(1500);
        return true;
    }

    TempHome home;
    DevServerProcess server;
    AppProcess app;
};

} // namespace

class TestTranslateFlow : public QObject {
    Q_OBJECT

private slots:
    void clipboardHotkeyTranslatesAndKeepsHistory()
    {
        Session session;
        QVERIFY(session.start());
        setClipboard(QStringLiteral("The weather is nice today"));
        pressKeys(QStringLiteral("ctrl+alt+shift+c"));
        QTRY_COMPARE_WITH_TIMEOUT(historyRows(session.home).size(), 1, 20000);
        const auto row = historyRows(session.home).constFirst();
        QCOMPARE(row.first, QString());
        QVERIFY2(row.second.contains(QStringLiteral("\"original\":\"weather\"")),
                 qPrintable(row.second));
    }

    void screenshotHotkeyTranslatesTheSelectedRegion()
    {
        Session session;
        QVERIFY(session.start());
        // A window beside the app's, showing a known sentence.
        QLabel sentence(QStringLiteral("Good morning"));
        sentence.setWindowFlags(Qt::FramelessWindowHint);
        sentence.setStyleSheet(QStringLiteral("background: white; color: black; font-size: 48px;"));
        sentence.setGeometry(10, 100, 400, 120);
        sentence.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sentence));
        QTest::qWait(300);

        pressKeys(QStringLiteral("ctrl+alt+shift+m"));
        // The app hides, then freezes the screen under its selection overlay.
        QVERIFY(AppProcess::waitForNoVisibleWindow(QStringLiteral("青岚"), 10s));
        QTest::qWait(1500);
        QVERIFY(AppProcess::runTool(
            QStringLiteral("xdotool"),
            QStringLiteral("mousemove 12 102 sleep 0.2 mousedown 1 sleep 0.2 mousemove 200 160 "
                           "sleep 0.2 mousemove 405 215 sleep 0.2 mouseup 1")
                .split(QLatin1Char(' '))));
        QTRY_COMPARE_WITH_TIMEOUT(historyRows(session.home).size(), 1, 30000);
        const auto row = historyRows(session.home).constFirst();
        QVERIFY2(row.first.endsWith(QStringLiteral(".png")) && QFile::exists(row.first),
                 qPrintable(row.first));
        QVERIFY2(row.second.contains(QStringLiteral("morning"), Qt::CaseInsensitive),
                 qPrintable(row.second));
    }

    void refusedSessionOffersSignIn()
    {
        Session session;
        QVERIFY(session.start());
        // Every translation is refused, the repeat after the renewal too.
        session.server.post(QStringLiteral("/__dev/faults"),
                            R"({"path":"/api/translate/text","status":401,"message":"Invalid or expired token"})");
        setClipboard(QStringLiteral("hello"));
        pressKeys(QStringLiteral("ctrl+alt+shift+c"));
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("需要登录")), 20000);
        QVERIFY(historyRows(session.home).isEmpty());
    }

    void creditShortageOffersTopUpAndTheNextPressClosesIt()
    {
        Session session;
        QVERIFY(session.start());
        session.server.post(QStringLiteral("/__dev/credits"),
                            R"({"email":"demo@quelm.example","balance":0})");
        setClipboard(QStringLiteral("hello"));
        pressKeys(QStringLiteral("ctrl+alt+shift+c"));
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("岚露余额不足")), 20000);

        session.server.post(QStringLiteral("/__dev/credits"),
                            R"({"email":"demo@quelm.example","balance":100})");
        pressKeys(QStringLiteral("ctrl+alt+shift+c"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialogShown(QStringLiteral("岚露余额不足")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(historyRows(session.home).size(), 1, 20000);
    }
};

QTEST_MAIN(TestTranslateFlow)
#include "tst_translate_flow.moc"
