/*
 * Checks the privacy data export end to end. It covers naming the file by the local calendar day,
 * writing indented UTF-8 JSON that only the owner may read, replacing a same-day export, and
 * keeping the earlier file when a write fails. It also checks that the asynchronous save reports
 * results and failures through awaitTask, and that the default folder is the user's Downloads.
 * Each test makes its own TempHome, so no file carries over between cases.
 */
#include "await_task.h"
#include "services/net/service_failure.h"
#include "services/privacy/privacy_export.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// Runs with the local time zone set to Asia/Shanghai (UTC+8), so local and UTC days differ.
namespace {

// The trailing Z in every row yields a UTC moment, so each row fixes an instant rather than a
// wall-clock time, and the expected name shows which local day that instant falls on.
QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// An unreadable or missing file gives an empty array, so it shows up as a content mismatch rather
// than an error.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files larger than `bytes` cannot be written while it lives, as on a full disk.
class FileSizeLimit {
public:
    // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise it
    // back without privileges. SIGXFSZ is ignored because crossing the limit would otherwise end
    // the process; with it ignored, the oversized write simply fails.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &_previous);
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = _previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is restored before the handler, so the default SIGXFSZ action is never back in
    // force while the reduced limit still applies.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    rlimit _previous{};
    // Saved so the destructor can put back whatever handler was there before, not just the
    // default.
    void (*_previousHandler)(int);
};

} // namespace

class TestPrivacyExport : public QObject {
    Q_OBJECT

private slots:
    // With local time at UTC+8, 2025-03-06T16:05Z is 00:05 on the 7th locally, so the name carries
    // 20250307 although the UTC date is the 6th. 15:59Z on 31 December is 23:59 local; one minute
    // later would already roll over to 20260101.
    void fileNameCarriesTheLocalDay_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("name");
        QTest::newRow("midday") << utc("2025-03-07T04:00:00Z") << "quelm-data-export-20250307.json";
        QTest::newRow("just after local midnight, still the day before in UTC")
            << utc("2025-03-06T16:05:00Z") << "quelm-data-export-20250307.json";
        QTest::newRow("last local minute of the year")
            << utc("2025-12-31T15:59:00Z") << "quelm-data-export-20251231.json";
    }
    void fileNameCarriesTheLocalDay()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, name);
        QCOMPARE(privacyExportFileName(moment), name);
    }

    // The target folder is three missing levels deep, so the write has to create the whole path.
    // The expected text shows keys kept in their parsed order rather than sorted, two-space
    // indentation, the non-ASCII word written as raw UTF-8 and not escaped, and no trailing
    // newline.
    void writesIndentedUtf8ThatOnlyTheOwnerReads()
    {
        TempHome home;
        const QString folder = home.filePath(QStringLiteral("not/yet/there"));
        const Json data = Json::parse(R"({"zeta":{"word":"你好","n":[1,2.5]},"alpha":null})");

        const QString path = writePrivacyExport(folder, data, utc("2025-03-07T04:00:00Z"));

        QCOMPARE(path, folder + QStringLiteral("/quelm-data-export-20250307.json"));
        QCOMPARE(QString::fromUtf8(readAll(path)),
                 QStringLiteral("{\n  \"zeta\": {\n    \"word\": \"你好\",\n    \"n\": [\n      1,\n"
                                "      2.5\n    ]\n  },\n  \"alpha\": null\n}"));
        // Only owner read and write bits are expected; no group, other or execute bit may be set.
        QCOMPARE(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    // 01:00Z and 09:00Z are 09:00 and 17:00 on the same local day, so both writes map to one name;
    // one matching entry must remain, holding the second payload.
    void aSecondExportOfTheDayReplacesTheFirst()
    {
        TempHome home;
        writePrivacyExport(home.path(), Json{{"n", 1}}, utc("2025-03-07T01:00:00Z"));
        const QString path =
            writePrivacyExport(home.path(), Json{{"n", 2}}, utc("2025-03-07T09:00:00Z"));
        QCOMPARE(QDir(home.path()).entryList({QStringLiteral("quelm-data-export-*")}),
                 QStringList{QStringLiteral("quelm-data-export-20250307.json")});
        QCOMPARE(readAll(path), QByteArray("{\n  \"n\": 2\n}"));
    }

    // The 64 KiB payload cannot fit under the 4096-byte cap, so the second write fails part way.
    // The earlier bytes must be unchanged, and the folder must hold no file besides the export, so
    // no partial or leftover file may remain.
    void aFailedWriteKeepsTheEarlierFile()
    {
        TempHome home;
        const QDateTime today = utc("2025-03-07T04:00:00Z");
        const QString path = writePrivacyExport(home.path(), Json{{"n", 1}}, today);
        const QByteArray earlier = readAll(path);

        const Json large{{"history", std::string(64 * 1024, 'x')}};
        {
            // The cap lives only in this block, so the later reads and the TempHome cleanup run
            // without it.
            FileSizeLimit diskFull(4096);
            QVERIFY_THROWS_EXCEPTION(ServiceFailure,
                                     writePrivacyExport(home.path(), large, today));
        }
        QCOMPARE(readAll(path), earlier);
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{path.section('/', -1)});
    }

    // A folder that cannot be made (a file stands in its way) is reported like a failed write.
    void savesOnAWorkerAndReportsFailuresToTheCaller()
    {
        TempHome home;
        const QDateTime now = QDateTime::currentDateTime();
        const QString path =
            awaitTask(savePrivacyExport(home.path(), Json{{"account", {{"id", 7}}}}, now));
        // The expected name comes from the same `now`, so the check holds whichever day the test
        // runs on.
        QCOMPARE(path, home.filePath(privacyExportFileName(now)));
        QCOMPARE(readAll(path), QByteArray("{\n  \"account\": {\n    \"id\": 7\n  }\n}"));
        // The first export's path is a regular file, so creating a "sub" folder under it must
        // fail, and that failure has to surface as ServiceFailure from awaiting the task.
        QVERIFY_THROWS_EXCEPTION(ServiceFailure,
                                 awaitTask(savePrivacyExport(path + QStringLiteral("/sub"),
                                                             Json::object(), now)));
    }

    void theFolderIsTheUsersDownloads()
    {
        TempHome home;
        // Makes the temporary home the process's home, so the folder lookup resolves inside it.
        home.applyToCurrentProcess();
        QCOMPARE(privacyExportFolder(), home.filePath(QStringLiteral("home/Downloads")));
    }
};

QTEST_GUILESS_MAIN(TestPrivacyExport)
#include "tst_privacy_export.moc"
