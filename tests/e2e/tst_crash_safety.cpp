// SIGKILL at random moments of a token renewal, a history insert, a settings change and an export
// (run by the crash probe on the app's own code, folders and credential store) never leaves the
// app unable to start, never loses a committed history row and never signs the user out.
#include "signed_in_app.h"

#include "core/json.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Every other kill lands in a renewal, whose window between the server's commit and the
// credential store's write is the narrowest.
const QStringList steps{QStringLiteral("renewal"), QStringLiteral("insert"),
                        QStringLiteral("renewal"), QStringLiteral("setting"),
                        QStringLiteral("renewal"), QStringLiteral("export")};

// One probe run killed shortly after it announced `target`, with what it reported as done.
struct KilledRun {
    // Set when the probe printed the begin line for the target. The test fails any run where it
    // stays false, because the kill would then have landed elsewhere.
    bool reachedTarget = false;
    // Text after the "row " prefix of each line the probe printed as committed.
    QStringList committedRows;
    QString output;
};

// The probe runs with the session's home environment plus QUELM_APP_CONFIG, so it uses the same
// folders and server as the app. The caller owns the returned process.
QProcess* startProbe(const SignedInApp& session, const QString& appConfig, const QString& argument)
{
    auto* probe = new QProcess;
    QProcessEnvironment environment = session.home.environment();
    environment.insert(QStringLiteral("QUELM_APP_CONFIG"), appConfig);
    probe->setProcessEnvironment(environment);
    probe->start(QStringLiteral(QUELM_CRASH_PROBE_PATH), {argument});
    return probe;
}

KilledRun killDuring(const SignedInApp& session, const QString& appConfig, int run,
                     const QString& target, std::chrono::milliseconds delay)
{
    KilledRun result;
    // The run number is the probe's only argument.
    std::unique_ptr<QProcess> probe(startProbe(session, appConfig, QString::number(run)));
    QObject::connect(probe.get(), &QProcess::readyReadStandardOutput, probe.get(), [&] {
        while (probe->canReadLine()) {
            const QString line = QString::fromUtf8(probe->readLine()).trimmed();
            result.output += line + QLatin1Char('\n');
            if (line.startsWith(QLatin1String("row ")))
                result.committedRows.append(line.mid(4));
            // Only the first begin line for the target arms the kill, so a repeated line schedules
            // no second timer. For example, with a delay of 12 ms the probe is killed 12 ms after
            // this process reads "begin insert".
            if (line == QLatin1String("begin ") + target && !result.reachedTarget) {
                result.reachedTarget = true;
                QTimer::singleShot(delay, probe.get(), [&probe] { probe->kill(); });
            }
        }
    });
    // Waits with the event loop running, for the kill's timer.
    if (!QTest::qWaitFor([&] { return probe->state() == QProcess::NotRunning; }, 20000))
        probe->kill();
    // Reaps the killed process and appends its standard error, so a failing check shows both
    // streams.
    probe->waitForFinished(2000);
    result.output += QString::fromUtf8(probe->readAllStandardError());
    return result;
}

// The probe markers of every history row, or absent when the file is damaged.
std::optional<QStringList> storedRowMarkers(const SignedInApp& session)
{
    // Stays empty unless the file opens and passes SQLite's integrity check. Damage is therefore
    // reported as absent, not as a shorter row list.
    std::optional<QStringList> markers;
    const QString connection = QStringLiteral("crash_check");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(session.home.filePath(QStringLiteral("data/Quelm/quelm/translation_history.db")));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery check(QStringLiteral("PRAGMA integrity_check"), database);
            // integrity_check answers with a single row reading ok when the database is sound.
            if (check.next() && check.value(0).toString() == QLatin1String("ok")) {
                markers.emplace();
                // Each row's translationJson is parsed and its probe member read. A row without it
                // gives an empty marker.
                QSqlQuery rows(QStringLiteral("SELECT translationJson FROM history"), database);
                while (rows.next())
                    markers->append(QString::fromStdString(
                        Json::parse(rows.value(0).toString().toStdString()).value("probe", "")));
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return markers;
}

// An export is either absent or whole.
bool exportsAreWhole(const SignedInApp& session)
{
    // Looks for exports in the temporary home's Downloads folder, by the data-export name pattern.
    const QDir downloads(session.home.filePath(QStringLiteral("home/Downloads")));
    for (const QString& name : downloads.entryList({QStringLiteral("quelm-data-export-*.json")})) {
        QFile file(downloads.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const Json data = Json::parse(file.readAll().toStdString(), nullptr, false);
        // A file counts as whole only if it parses and its entries array holds exactly 2000 items.
        // No matching file at all also counts as whole.
        if (data.is_discarded() || data.value("entries", Json::array()).size() != 2000)
            return false;
    }
    return true;
}

bool preferencesAreReadable(const SignedInApp& session)
{
    QSettings preferences(session.home.filePath(QStringLiteral("config/Quelm/quelm.conf")),
                          QSettings::IniFormat);
    // A missing filter_level reads as none. Any other value than none or simple, or a settings
    // status error, counts as unreadable.
    const QString level = preferences.value(QStringLiteral("filter_level"), QStringLiteral("none")).toString();
    return preferences.status() == QSettings::NoError
        && (level == QLatin1String("none") || level == QLatin1String("simple"));
}

} // namespace

class CrashSafety : public QObject {
    Q_OBJECT

private slots:
    void killsAtRandomMomentsLoseNothingTheUserOwns()
    {
        SignedInApp session;
        QVERIFY(session.server.start());
        QVERIFY(session.server.signInDemoAccount());
        const QString appConfig = session.server.writeAppConfig();

        // The seed comes from QUELM_CRASH_SEED when set and otherwise from the global generator.
        // It is logged so the same sequence of delays can be replayed.
        const quint32 seed = qEnvironmentVariableIsSet("QUELM_CRASH_SEED")
            ? quint32(qEnvironmentVariableIntValue("QUELM_CRASH_SEED"))
            : QRandomGenerator::global()->generate();
        qInfo("seed %u (set QUELM_CRASH_SEED to repeat)", seed);
        QRandomGenerator random(seed);

        QStringList committed;
        QMap<QString, int> killsDuring;
        // Sixty runs over the six-entry step list give ten kills per entry. That makes thirty
        // during renewal and ten each during insert, setting and export.
        constexpr int runs = 60;
        for (int run = 0; run < runs; ++run) {
            const QString target = steps[run % steps.size()];
            // The delay is drawn from 0 to 24 ms, since bounded excludes its upper limit.
            const auto delay = std::chrono::milliseconds(random.bounded(0, 25));
            const KilledRun killed = killDuring(session, appConfig, run, target, delay);
            // A signed-out line anywhere in the output fails the run before the target check.
            QVERIFY2(!killed.output.contains(QLatin1String("signed-out")), qPrintable(killed.output));
            QVERIFY2(killed.reachedTarget, qPrintable(killed.output));
            killsDuring[target] += 1;
            // Committed rows accumulate across runs, so each later check also proves that no later
            // kill lost an earlier row.
            committed += killed.committedRows;

            const auto stored = storedRowMarkers(session);
            QVERIFY2(stored, "the history file is damaged");
            for (const QString& row : std::as_const(committed))
                QVERIFY2(stored->contains(row), qPrintable(QStringLiteral("lost row ") + row));
            QVERIFY(preferencesAreReadable(session));
            QVERIFY(exportsAreWhole(session));
        }
        qInfo() << runs << "kills:" << killsDuring << "rows committed:" << committed.size();

        // After all the kills, the probe's --check mode must exit with 0, and then the real app
        // must still start and show its window with the same config.
        std::unique_ptr<QProcess> check(startProbe(session, appConfig, QStringLiteral("--check")));
        QVERIFY(check->waitForFinished(20000));
        QVERIFY2(check->exitCode() == 0, check->readAllStandardOutput().constData());

        session.app.start({QStringLiteral("--app-config"), appConfig});
        QVERIFY(AppProcess::waitForVisibleWindow(appWindowTitle(), 20s));
    }
};

QTEST_GUILESS_MAIN(CrashSafety)
#include "tst_crash_safety.moc"
