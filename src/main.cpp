/*
 * Starts the application: the command line is read once before Qt exists so --help and --version
 * need no display, then again after QApplication has taken its own options. Startup then checks
 * for a running instance and loads the configuration and the SQLite driver, failing with exit code
 * 1 and a message on stderr, before the main window, platform services, AppContext and MyApp are
 * built and the event loop runs. The window's closed signal, not the last window closing, ends the
 * loop.
 */
#include "app/app_context.h"
#include "shell/main_window.h"
#include "app/my_app.h"
#include "app/single_instance_guard.h"
#include "config/app_config.h"
#include "config/command_line.h"
#include "config/market_config.h"
#include "core/async.h"
#include "core/log.h"
#include "platform/platform_services.h"
#include "services/net/api_client.h"
#include "services/history/database_service.h"
#include "services/auth/token_store.h"

#include <QApplication>
#include <QNetworkProxyFactory>
#include <QSqlDatabase>

#include <cstdio>

namespace {

// Development and tests may load another configuration file, validated the same way.
QString appConfigPath(const CommandLine& commandLine)
{
    // A configuration file named on the command line wins, then QUELM_APP_CONFIG, then the
    // built-in resource; an empty variable counts as unset.
    if (commandLine.appConfigFile)
        return *commandLine.appConfigFile;
    const QString fromEnvironment = qEnvironmentVariable("QUELM_APP_CONFIG");
    return fromEnvironment.isEmpty() ? QString::fromLatin1(AppConfig::resourcePath)
                                     : fromEnvironment;
}

// The arguments as given, before QApplication takes out its own.
QStringList givenArguments(int argc, char* argv[])
{
    QStringList arguments;
    // argv[0] is kept too, each argument decoded in the local 8-bit encoding.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool prepareSqlite()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return false;
    const QString probeName = QStringLiteral("quelm_sqlite_probe");
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), probeName);
        // An in-memory database opens without creating a file, so this tests the driver alone.
        probe.setDatabaseName(QStringLiteral(":memory:"));
        if (!probe.open())
            return false;
        probe.close();
    }
    QSqlDatabase::removeDatabase(probeName);
    return true;
}

void printLine(std::FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", qPrintable(line));
}

void stopStartUp(const QString& message)
{
    printLine(stderr, message);
}

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer before anything needs a display.
    const CommandLine given = parseCommandLine(givenArguments(argc, argv));
    if (given.request == CommandLine::Request::showHelp) {
        std::fputs(qPrintable(given.helpText), stdout);
        return 0;
    }
    if (given.request == CommandLine::Request::showVersion) {
        // QUELM_VERSION is joined to the literal at compile time, so it must be a string literal.
        printLine(stdout, QStringLiteral("quelm " QUELM_VERSION));
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quelm"));
    QApplication::setApplicationName(QStringLiteral("quelm"));
    QApplication::setApplicationVersion(QStringLiteral(QUELM_VERSION));
    // Desktops match the windows to the installed desktop entry by this name (X11 also by the
    // window class, which is the application name).
    QApplication::setDesktopFileName(QStringLiteral(QUELM_APP_ID));
    const CommandLine commandLine = parseCommandLine(QApplication::arguments());
    // Only this second parse reports ignored arguments, so each is printed once.
    for (const QString& message : commandLine.ignored)
        printLine(stderr, message);
    QApplication::setQuitOnLastWindowClosed(false);
    // The API, the release feed and downloads go through the system's proxy settings (on Linux
    // the desktop's, or http_proxy / https_proxy / no_proxy).
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    SingleInstanceGuard guard;
    // forwarded means another instance took the arguments, so this one exits; unguarded runs on
    // without a listener.
    switch (guard.start(QApplication::arguments())) {
    case SingleInstanceGuard::Start::forwarded:
        return 0;
    case SingleInstanceGuard::Start::unguarded:
        debugLog(QStringLiteral("Single-instance listener could not start"));
        break;
    case SingleInstanceGuard::Start::listening:
        break;
    }

    try {
        AppConfig::load(appConfigPath(commandLine));
    } catch (const AppConfigFormatError& error) {
        stopStartUp(QString::fromUtf8(error.what()));
        return 1;
    }

    if (!prepareSqlite()) {
        stopStartUp(QStringLiteral("SQLite is not available: the Qt SQLite driver is missing"));
        return 1;
    }

    MainWindow window;
    window.prepareAndShowWhenReady(MarketConfig::appTitle());
    ApiClient::instance().tokenStore().holdUntil(window.firstFrame());
    // Needed because quitting on the last window closed is turned off above.
    QObject::connect(&window, &MainWindow::closed, &app, &QApplication::quit);

    PlatformServices platform = createPlatformServices();
    if (const auto error = platform.hotkeys->unregisterAll())
        debugLog(QStringLiteral("启动时清理快捷键失败: ") + *error);

    AppContext context(window, std::move(platform), ApiClient::instance(),
                       DatabaseService::instance());
    QObject::connect(&guard, &SingleInstanceGuard::argumentsReceived, &window, [&window] {
        fireAndForget(window._showExistingWindow(), QStringLiteral("唤起已有窗口失败: "));
    });
    MyApp root(context);
    return app.exec();
}
