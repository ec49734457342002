#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class AppContext;
class InstallerDownloader;
class InstallerHandOff;
class QNetworkAccessManager;

// What the update check and its dialog work with; tests hand in fakes. Shared, because a
// download in flight keeps what it uses alive.
struct UpdateEnvironment {
    QUrl appcastUrl;
    QString installedVersion;
    std::shared_ptr<QNetworkAccessManager> network; // fetches the release feed
    std::shared_ptr<InstallerDownloader> downloader;
    std::shared_ptr<InstallerHandOff> handOff;
    std::function<void()> showWindow;
    std::function<void(int exitCode)> exitProgram;
};

// The real environment: the feed address from the app configuration, this build's version,
// the platform's installer hand-off and the app's main window.
UpdateEnvironment updateEnvironment(AppContext& context);
