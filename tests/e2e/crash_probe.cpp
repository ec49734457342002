// The app's own storage paths in an endless loop, each step announced on stdout before it starts
// ("begin <step>") and once it is done, for a test that kills this process with SIGKILL at random
// moments: a token renewal, a history insert, a settings change and an export. It runs in the
// app's folders and credential store, with the app's configuration (QUELM_APP_CONFIG).
//   quelm-crash-probe <run>    loops until killed
//   quelm-crash-probe --check  renews once and exits: 0 while the session is good
#include "config/app_config.h"
#include "core/async.h"
#include "providers/settings_provider.h"
#include "services/auth/stored_session.h"
#include "services/auth/token_store.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "services/net/api_response.h"
#include "services/net/server_api.h"
#include "services/privacy/privacy_export.h"

#include <QCoro/QCoroTimer>

#include <QCoreApplication>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

enum ExitCode { signedIn = 0, signedOut = 3, renewalFailed = 4, stepFailed = 5 };

void announce(const char* what, const QString& detail = {})
{
    std::printf("%s %s\n", what, qPrintable(detail));
    std::fflush(stdout);
}

// Renews the session before a call, as the app does once its access token has aged.
QCoro::Task<ExitCode> renew(ApiClient& client)
{
    co_await client.tokenStore().write(QString::fromLatin1(TokenStore::issuedAtKey),
                                       QStringLiteral("0"));
    announce("begin", QStringLiteral("renewal"));
    std::optional<QString> failure;
    try {
        co_await client.get(QString::fromLatin1(ServerApi::userProfile));
    } catch (const TransportFailure& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (failure) {
        const bool kept = co_await hasStoredSession(client.tokenStore());
        announce(kept ? "renewal-failed" : "signed-out", *failure);
        co_return kept ? renewalFailed : signedOut;
    }
    announce("done", QStringLiteral("renewal"));
    co_return signedIn;
}

QCoro::Task<> insertRow(DatabaseService& history, const QString& marker)
{
    announce("begin", QStringLiteral("insert"));
    const QString json = QStringLiteral(R"({"code":200,"probe":"%1"})").arg(marker);
    co_await history.insertHistory(HistoryItem(std::nullopt, QString(), json,
                                               QDateTime::currentDateTime()));
    announce("row", marker);
}

QCoro::Task<> changeSetting(SettingsProvider& settings, int step)
{
    const QString level = step % 2 ? QStringLiteral("simple") : QStringLiteral("none");
    announce("begin", QStringLiteral("setting"));
    settings.setFilterLevel(level);
    // The preferences reach the disk at the next turn of the event loop, as in the app.
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    announce("done", QStringLiteral("setting"));
}

QCoro::Task<> exportData(int run, int step)
{
    Json entries = Json::array();
    for (int i = 0; i < 2000; ++i)
        entries.push_back({{"id", i}, {"text", "an entry of the exported history, number " + std::to_string(i)}});
    const Json data{{"run", run}, {"step", step}, {"entries", std::move(entries)}};
    announce("begin", QStringLiteral("export"));
    co_await savePrivacyExport(privacyExportFolder(), data, QDateTime::currentDateTime());
    announce("done", QStringLiteral("export"));
}

QCoro::Task<int> loop(int run)
{
    ApiClient& client = ApiClient::instance();
    DatabaseService& history = DatabaseService::instance();
    QSettings preferences;
    SettingsProvider settings(preferences);
    co_await history.database();
    announce("ready");
    for (int step = 0;; ++step) {
        if (const ExitCode renewal = co_await renew(client); renewal != signedIn)
            co_return renewal;
        co_await insertRow(history, QStringLiteral("%1-%2").arg(run).arg(step));
        co_await changeSetting(settings, step);
        co_await exportData(run, step);
    }
}

QCoro::Task<int> check()
{
    co_return co_await renew(ApiClient::instance());
}

QCoro::Task<> finish(QCoro::Task<int> work)
{
    int code = stepFailed;
    try {
        code = co_await std::move(work);
    } catch (const std::exception& error) {
        announce("failed", QString::fromUtf8(error.what()));
    }
    QCoreApplication::exit(code);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quelm"));
    QCoreApplication::setApplicationName(QStringLiteral("quelm"));
    AppConfig::load(qEnvironmentVariable("QUELM_APP_CONFIG"));

    const QString argument = app.arguments().value(1);
    QTimer::singleShot(0, &app, [argument] {
        QCoro::Task<int> work = argument == QLatin1String("--check") ? check() : loop(argument.toInt());
        fireAndForget(finish(std::move(work)), QStringLiteral("Crash probe: "));
    });
    return app.exec();
}
