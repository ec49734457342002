/*
 * Assembles the real update environment from the app context. It supplies the configured feed URL,
 * this build's version string, one network manager shared by the feed fetch and the installer
 * downloader, the platform hand-off, and callbacks to raise the main window and end the program.
 */
#include "pages/update/update_environment.h"

#include "app/app_context.h"
#include "config/app_config.h"
#include "platform/installer_hand_off.h"
#include "services/update/http_installer_downloader.h"
#include "shell/main_window.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace {

// "1.4.0+12": the version, and the build number when the build has one.
QString installedVersion()
{
    const QString version = QStringLiteral(QUELM_VERSION);
    const QString build = QStringLiteral(QUELM_BUILD_NUMBER);
    return build.isEmpty() ? version : version + u'+' + build;
}

} // namespace

UpdateEnvironment updateEnvironment(AppContext& context)
{
    auto network = std::make_shared<QNetworkAccessManager>();
    MainWindow& window = context.mainWindow();
    return {
        QUrl(AppConfig::instance().appcastUrl()),
        installedVersion(),
        network,
        std::make_shared<HttpInstallerDownloader>(network),
        createInstallerHandOff(),
        [&window] { window.showAndFocus(); },
        [](int exitCode) { QCoreApplication::exit(exitCode); },
    };
}
