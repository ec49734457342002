#include "coroutine_watchdog.h"
#include "services/history/database_service.h"
#include "temp_home.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <sys/stat.h>

namespace {

// Switches main() into child mode for committedRowsSurviveAKill; the database path follows it.
const char* const childArgument = "--insert-until-killed";

// A connection of the test's own, opened only while no service holds the file.
class RawDatabase {
public:
    explicit RawDatabase(const QString& path)
    {
        // Each instance uses its own connection name, so it does not collide with other
        // connections in the process.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _name);
        db.setDatabaseName(path);
        // qFatal ends the whole run: a test that cannot open its file has nothing to check.
        if (!db.open())
            qFatal("cannot open the test database");
    }
    // The local QSqlDatabase handles are gone by now, so the named connection can be removed and
    // the name reused.
    ~RawDatabase() { QSqlDatabase::removeDatabase(_name); }

    void exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(_name));
        if (!query.exec(sql))
            qFatal("%s", qPrintable(sql));
    }
    // Returns the first column of the first row; a failed query or an empty result aborts the run.
    QVariant value(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(_name));
        if (!query.exec(sql) || !query.next())
            qFatal("%s", qPrintable(sql));
        return query.value(0);
    }
    QStringList tables()
    {
        QSqlQuery query(QSqlDatabase::database(_name));
        // SQLite's internal tables are left out and names are sorted, so the list can be compared
        // with a literal.
        query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                  "NOT LIKE 'sqlite_%' ORDER BY name"));
        QStringList names;
        while (query.next())
            names << query.value(0).toString();
        return names;
    }

private:
    // The object's address keeps names distinct among instances alive at the same time.
    QString _name = QStringLiteral("test_raw_%1").arg(quintptr(this));
};

HistoryItem entry(const QString& json, const QDateTime& time, const QString& imagePath = {})
{
    // No id, so the database assigns one on insert.
    return HistoryItem(std::nullopt, imagePath, json, time);
}

QStringList jsonsOf(const QList<HistoryItem>& items)
{
    QStringList jsons;
    for (const HistoryItem& item : items)
        jsons << item.translationJson();
    return jsons;
}

// A version-1 file as older releases left it: only the history table.
void writeVersion1File(const QString& path, bool withVocabulary = false)
{
    RawDatabase raw(path);
    raw.exec(QStringLiteral("CREATE TABLE history(id INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "imagePath TEXT, translationJson TEXT, createTime TEXT)"));
    // An existing vocabulary table makes the upgrade step that creates it fail.
    if (withVocabulary)
        raw.exec(QStringLiteral("CREATE TABLE vocabulary(id INTEGER PRIMARY KEY)"));
    // The first row has an image path and JSON text. The second has an empty path, text that is
    // not JSON, and a time with microseconds that the upgrade test reads back at millisecond
    // precision.
    raw.exec(QStringLiteral("INSERT INTO history VALUES (1, '/tmp/a.png', '{\"code\":200}', "
                            "'2023-05-01T10:00:00.000')"));
    raw.exec(QStringLiteral("INSERT INTO history VALUES (2, '', 'not json at all', "
                            "'2023-05-02T10:00:00.000123')"));
    // Version 1 is what makes the service run its upgrade to version 2.
    raw.exec(QStringLiteral("PRAGMA user_version = 1"));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template<typename Error, typename T>
QString failureOf(QCoro::Task<T> task)
{
    // Only Error is caught. A task that succeeds gives an empty string, which callers read as no
    // failure.
    try {
        awaitWithWatchdog(std::move(task));
    } catch (const Error& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

QCoro::Task<> insertUntilKilled(QString path)
{
    // The loop never ends, so this service lives until the process is killed.
    DatabaseService service(path);
    const QDateTime start = QDateTime::currentDateTime();
    for (int n = 0;; ++n) {
        // Each insert is awaited before its number is printed, so a printed number means that
        // insert finished. Entry times differ by one millisecond each.
        co_await service.insertHistory(entry(QString::number(n), start.addMSecs(n)));
        std::printf("%d\n", n);
        // stdout is a pipe to the parent, so each line is flushed at once for the parent to see
        // it.
        std::fflush(stdout);
    }
}

} // namespace

class TestDatabaseService : public QObject {
    Q_OBJECT

private:
    // Holds every test's file and is removed along with the test object.
    QTemporaryDir _dir;
    QString _path;

private slots:
    // init runs before every test function and every data row, so each gets a fresh file named
    // after both.
    void init()
    {
        const char* row = QTest::currentDataTag();
        _path = _dir.filePath(QStringLiteral("%1-%2.db")
                                  .arg(QLatin1String(QTest::currentTestFunction()),
                                       QLatin1String(row ? row : "")));
    }

    void firstStartCreatesBothTables()
    {
        {
            // Scoped so the service closes the file before RawDatabase opens it.
            DatabaseService service(_path);
            awaitWithWatchdog(service.database());
            QCOMPARE(awaitWithWatchdog(service.getHistories()).size(), 0);
        }
        RawDatabase raw(_path);
        QCOMPARE(raw.tables(), (QStringList{QStringLiteral("history"), QStringLiteral("vocabulary")}));
        // A fresh file ends at version 2, with both tables and WAL journaling.
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), 2);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(raw.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'vocabulary'")).toString(),
                 QStringLiteral("CREATE TABLE vocabulary(id INTEGER PRIMARY KEY AUTOINCREMENT, word "
                                "TEXT, translation TEXT, phonetic TEXT, createTime TEXT)"));
    }

    void processInstanceLivesInTheDataFolder()
    {
        const TempHome home;
        // Points AppDataLocation into a temporary home; the expected path also includes the
        // application name set in main.
        home.applyToCurrentProcess();
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                 + QStringLiteral("/translation_history.db");
        DatabaseService& service = DatabaseService::instance();
        QCOMPARE(&DatabaseService::instance(), &service);
        QCOMPARE(service.path(), expected);
        // The file is not created when the instance is made, only on the first awaited use.
        QVERIFY(!QFile::exists(expected)); // opened on first use only
        awaitWithWatchdog(service.database());
        QVERIFY(QFile::exists(expected));
        delete &service;
    }

    void historyFilesAreForTheOwnerOnly_data()
    {
        QTest::addColumn<bool>("leftReadable"); // by an earlier version
        QTest::newRow("new file") << false;
        QTest::newRow("file others could read") << true;
    }
    void historyFilesAreForTheOwnerOnly()
    {
        // Every translated text is in these files; the usual mask would let anyone read them.
        QFETCH(bool, leftReadable);
        // With mask 022 a plain new file would get group and other read bits, so only explicit
        // permissions set by the service can pass. The guard restores the mask even when a check
        // fails.
        const mode_t mask = ::umask(022);
        const auto restoreMask = qScopeGuard([mask] { ::umask(mask); });
        const QStringList files = {_path, _path + "-wal", _path + "-shm"};
        if (leftReadable) {
            writeVersion1File(_path);
            for (const QString& file : files) {
                // Append creates the -wal and -shm files when absent, without truncating the main
                // file written just above.
                QVERIFY(QFile(file).open(QIODevice::WriteOnly | QIODevice::Append));
                QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner
                                                        | QFile::ReadGroup | QFile::ReadOther));
            }
        }

        DatabaseService service(_path);
        awaitWithWatchdog(
            service.insertHistory(entry(QStringLiteral("private"), QDateTime::currentDateTime())));

        // Any group or other bit, whether read, write or execute, fails the check.
        constexpr QFile::Permissions groupOrOthers = QFile::ReadGroup | QFile::WriteGroup
                                                     | QFile::ExeGroup | QFile::ReadOther
                                                     | QFile::WriteOther | QFile::ExeOther;
        // Checked while the service is still alive, and the main file is included.
        for (const QString& file : files) {
            QVERIFY2(QFile::exists(file), qPrintable(file)); // the log and its index, while open
            QCOMPARE(QFile::permissions(file) & groupOrOthers, QFile::Permissions());
        }
    }

    void version1FileIsUpgradedKeepingRows()
    {
        writeVersion1File(_path);
        {
            DatabaseService service(_path);
            const QList<HistoryItem> items = awaitWithWatchdog(service.getHistories());
            // Rows come newest first: row 2, with the later time, comes before row 1, and its
            // non-JSON text is returned as stored.
            QCOMPARE(jsonsOf(items), (QStringList{QStringLiteral("not json at all"),
                                                  QStringLiteral("{\"code\":200}")}));
            QCOMPARE(items[0].id(), std::optional<qint64>(2));
            QCOMPARE(items[0].imagePath(), QString());
            QCOMPARE(items[1].imagePath(), QStringLiteral("/tmp/a.png"));
            // The stored time ends in ".000123" and reads back as 10:00 exactly, so digits past
            // the millisecond are dropped.
            QCOMPARE(items[0].createTime(), QDateTime(QDate(2023, 5, 2), QTime(10, 0)));
        }
        RawDatabase raw(_path);
        QCOMPARE(raw.tables(), (QStringList{QStringLiteral("history"), QStringLiteral("vocabulary")}));
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), 2);
    }

    void failedUpgradeIsRolledBack()
    {
        writeVersion1File(_path, /*withVocabulary=*/true);
        {
            DatabaseService service(_path);
            // The upgrade fails on the existing vocabulary table, and the error names it.
            QVERIFY(failureOf<DatabaseError>(service.database()).contains(QLatin1String("vocabulary")));
            // Still failing, still not changing anything, on the next use.
            QVERIFY(!failureOf<DatabaseError>(service.getHistories()).isEmpty());
        }
        RawDatabase raw(_path);
        // After both failures the file is still version 1 with both rows, so the failed upgrade
        // left nothing behind.
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM history")).toInt(), 2);
    }

    void newerFileKeepsItsTablesAndVersion()
    {
        {
            RawDatabase raw(_path);
            raw.exec(QStringLiteral("CREATE TABLE history(id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "imagePath TEXT, translationJson TEXT, createTime TEXT, "
                                    "tag TEXT)"));
            raw.exec(QStringLiteral("CREATE TABLE notes(body TEXT)"));
            raw.exec(QStringLiteral("INSERT INTO history VALUES (7, '', 'old', "
                                    "'2020-01-01T00:00:00.000', 'x')"));
            // A version above 2 is used as it is: no vocabulary table is added, the notes table
            // and the extra tag column stay, and inserts still work beside the unknown column.
            raw.exec(QStringLiteral("PRAGMA user_version = 5"));
        }
        {
            DatabaseService service(_path);
            awaitWithWatchdog(service.insertHistory(entry(QStringLiteral("new"),
                                                          QDateTime::currentDateTime())));
            QCOMPARE(jsonsOf(awaitWithWatchdog(service.getHistories())),
                     (QStringList{QStringLiteral("new"), QStringLiteral("old")}));
        }
        RawDatabase raw(_path);
        QCOMPARE(raw.tables(), (QStringList{QStringLiteral("history"), QStringLiteral("notes")}));
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), 5);
        QCOMPARE(raw.value(QStringLiteral("SELECT tag FROM history WHERE id = 7")).toString(),
                 QStringLiteral("x"));
    }

    void corruptFileIsReportedAndLeftAlone()
    {
        // 64 KiB of a fixed pattern that is not a database file; keeping it lets the end compare
        // the file byte for byte.
        QByteArray garbage(64 * 1024, '\0');
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 7919) % 251);
        {
            QFile file(_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        {
            DatabaseService service(_path);
            const QString failure = failureOf<DatabaseError>(service.getHistories());
            QVERIFY2(failure.startsWith(QLatin1String("History database error: ")), qPrintable(failure));
            // Writing fails as well as reading, and the end shows the file was neither rewritten
            // nor replaced.
            QVERIFY(!failureOf<DatabaseError>(
                         service.insertHistory(entry(QStringLiteral("x"), QDateTime::currentDateTime())))
                         .isEmpty());
        }
        QCOMPARE(fileBytes(_path), garbage);
    }

    void unreadableRowIsSkippedAndTheOthersListed_data()
    {
        QTest::addColumn<QString>("badRow");
        // Each bad row is id 2 and breaks one condition for a readable entry. It has either an
        // unparseable time or a NULL in the JSON, image path or time column.
        QTest::newRow("unreadable time") << "(2, '', '{}', 'last tuesday')";
        QTest::newRow("null json") << "(2, '', NULL, '2023-05-02T10:00:00.000')";
        QTest::newRow("null image path") << "(2, NULL, '{}', '2023-05-02T10:00:00.000')";
        QTest::newRow("null time") << "(2, '', '{}', NULL)";
    }
    void unreadableRowIsSkippedAndTheOthersListed()
    {
        QFETCH(QString, badRow);
        {
            DatabaseService service(_path);
            // Creates the current schema and closes again, so the raw inserts below go into a
            // version-2 file.
            awaitWithWatchdog(service.database());
        }
        {
            RawDatabase raw(_path);
            raw.exec(QStringLiteral("INSERT INTO history VALUES (1, '', 'older', "
                                    "'2023-05-01T10:00:00.000')"));
            raw.exec(QStringLiteral("INSERT INTO history VALUES ") + badRow);
            raw.exec(QStringLiteral("INSERT INTO history VALUES (3, '', 'newer', "
                                    "'2023-05-03T10:00:00.000')"));
        }
        DatabaseService service(_path);
        QCOMPARE(jsonsOf(awaitWithWatchdog(service.getHistories())),
                 (QStringList{QStringLiteral("newer"), QStringLiteral("older")}));
        // The damaged row is still there: nothing the user did not delete is lost.
        awaitWithWatchdog(service.deleteHistory(3));
        // The listing after the delete still skips row 2 without failing.
        QCOMPARE(jsonsOf(awaitWithWatchdog(service.getHistories())),
                 (QStringList{QStringLiteral("older")}));
    }

    void newestFirstWithDistinctIds()
    {
        // Order is by time, newest first. The two entries sharing a time come out in reverse
        // insertion order, and the oldest entry, stored last, comes out last, so insertion order
        // alone does not decide.
        DatabaseService service(_path);
        const QDateTime now = QDateTime::currentDateTime();
        awaitWithWatchdog(service.insertHistory(entry(QStringLiteral("older"), now.addSecs(-60), QStringLiteral("/p.png"))));
        awaitWithWatchdog(service.insertHistory(entry(QStringLiteral("first"), now)));
        awaitWithWatchdog(service.insertHistory(entry(QStringLiteral("second, same time"), now)));
        awaitWithWatchdog(service.insertHistory(entry(QStringLiteral("oldest, stored last"), now.addDays(-1))));

        const QList<HistoryItem> items = awaitWithWatchdog(service.getHistories());
        QCOMPARE(jsonsOf(items), (QStringList{QStringLiteral("second, same time"),
                                              QStringLiteral("first"), QStringLiteral("older"),
                                              QStringLiteral("oldest, stored last")}));
        // getNewestHistories(n) gives the first n of that same order.
        QCOMPARE(jsonsOf(awaitWithWatchdog(service.getNewestHistories(2))),
                 (QStringList{QStringLiteral("second, same time"), QStringLiteral("first")}));
        // The time read back equals the one stored, to the millisecond.
        QCOMPARE(items[1].createTime(), now);
        QCOMPARE(items[2].imagePath(), QStringLiteral("/p.png"));
        QCOMPARE(items[1].imagePath(), QString());
        QSet<qint64> ids;
        for (const HistoryItem& item : items)
            ids.insert(item.id().value());
        QCOMPARE(ids.size(), 4);
    }

    void clipboardEntryStoresAnEmptyText()
    {
        {
            DatabaseService service(_path);
            // Empty path and text must be stored as TEXT, not NULL. A NULL in those columns makes
            // a row unreadable, as the skipped-row test shows.
            awaitWithWatchdog(service.insertHistory(
                HistoryItem(std::nullopt, QString(), QString(), QDateTime::currentDateTime())));
        }
        RawDatabase raw(_path);
        QCOMPARE(raw.value(QStringLiteral("SELECT typeof(imagePath) || typeof(translationJson) "
                                          "FROM history")).toString(),
                 QStringLiteral("texttext"));
    }

    void insertReplacesAnEntryWithTheSameId()
    {
        DatabaseService service(_path);
        const QDateTime now = QDateTime::currentDateTime();
        awaitWithWatchdog(service.insertHistory(entry(QStringLiteral("a"), now)));
        const qint64 id = awaitWithWatchdog(service.getHistories()).first().id().value();
        // An item carrying an existing id replaces that row instead of adding a second one.
        awaitWithWatchdog(service.insertHistory(HistoryItem(id, QString(), QStringLiteral("b"), now)));
        QCOMPARE(jsonsOf(awaitWithWatchdog(service.getHistories())), QStringList{QStringLiteral("b")});
    }

    void deleteByIdAndMissingIds()
    {
        DatabaseService service(_path);
        const QDateTime now = QDateTime::currentDateTime();
        awaitWithWatchdog(service.insertHistory(entry(QStringLiteral("keep"), now)));
        awaitWithWatchdog(service.insertHistory(entry(QStringLiteral("drop"), now.addSecs(1))));
        // "drop" is one second newer, so it is first in the list.
        const qint64 dropId = awaitWithWatchdog(service.getHistories()).first().id().value();

        awaitWithWatchdog(service.deleteHistory(dropId));
        awaitWithWatchdog(service.deleteHistory(dropId)); // already gone: no error
        // An id that never existed is ignored as well.
        awaitWithWatchdog(service.deleteHistory(-1));
        QCOMPARE(jsonsOf(awaitWithWatchdog(service.getHistories())), QStringList{QStringLiteral("keep")});
    }

    void operationsAskedForBeforeShutdownAreKept()
    {
        {
            DatabaseService service(_path);
            // The tasks are dropped unawaited and no event loop runs before the service is
            // destroyed, so the test requires its destruction to complete all 50 inserts.
            for (int n = 0; n < 50; ++n)
                service.insertHistory(entry(QString::number(n), QDateTime::currentDateTime()));
        }
        DatabaseService service(_path);
        QCOMPARE(awaitWithWatchdog(service.getHistories()).size(), 50);
    }

    void committedRowsSurviveAKill()
    {
        QProcess child;
        // Runs this same executable in child mode on this test's file.
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childArgument), _path});
        QVERIFY(child.waitForStarted());
        QByteArray output;
        QDeadlineTimer deadline(30000);
        // Reads until 200 entries are reported or 30 seconds pass; the child must keep running the
        // whole time.
        while (output.count('\n') < 200 && !deadline.hasExpired()) {
            child.waitForReadyRead(1000);
            output += child.readAllStandardOutput();
            QCOMPARE(child.state(), QProcess::Running);
        }
        child.kill(); // SIGKILL: no chance to finish anything
        QVERIFY(child.waitForFinished(10000));
        output += child.readAllStandardOutput();

        // The last line may be cut off by the kill; every complete line is a committed entry.
        QList<QByteArray> lines = output.split('\n');
        // Drops the last piece, which is either empty after the final newline or a number cut off
        // mid-line.
        lines.removeLast();
        QVERIFY2(lines.size() >= 200, "the child reported too few entries");

        // Reopening the file after the kill must work and hold every reported entry; extra,
        // unreported entries are allowed.
        DatabaseService service(_path);
        const QStringList stored = jsonsOf(awaitWithWatchdog(service.getHistories()));
        const QSet<QString> storedSet(stored.cbegin(), stored.cend());
        for (const QByteArray& line : lines)
            QVERIFY2(storedSet.contains(QString::fromLatin1(line)), line.constData());
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Child mode needs exactly the switch and a path.
    if (argc == 3 && qstrcmp(argv[1], childArgument) == 0) {
        // The deferred call starts the coroutine once app.exec() runs the event loop; the path is
        // copied into the lambda.
        QTimer::singleShot(0, [path = QString::fromLocal8Bit(argv[2])] { insertUntilKilled(path); });
        return app.exec();
    }
    // AppDataLocation includes this name, which the expected path in
    // processInstanceLivesInTheDataFolder relies on.
    QCoreApplication::setApplicationName(QStringLiteral("quelm-test"));
    TestDatabaseService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_database_service.moc"
