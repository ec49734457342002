/*
 * Runs the Windows installer update as one coroutine. It derives a file name from the URL,
 * downloads into the temp folder while reporting progress, verifies the signature through the
 * hand-off, then starts the installer detached. Each failure becomes a std::runtime_error that
 * reaches whoever awaits the task.
 */
#include "pages/update/installer_update.h"

#include "platform/installer_hand_off.h"
#include "services/update/appcast.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

QCoro::Task<> downloadAndLaunchWindowsInstaller(std::shared_ptr<InstallerDownloader> downloader,
                                                std::shared_ptr<InstallerHandOff> handOff,
                                                QString url, DownloadProgress progress)
{
    const std::optional<QString> fileName = windowsInstallerFileName(url);
    // A URL that yields no file name fails before anything is downloaded.
    if (!fileName)
        throw std::runtime_error(("invalid installer url: " + url).toStdString());
    const QString filePath = QDir(QDir::tempPath()).filePath(*fileName);
    const QUrl address(url.trimmed());
    co_await downloader->download(address, filePath, std::move(progress));
    const auto signatureProblem = co_await handOff->verifySignature(filePath);
    if (signatureProblem) {
        QFile::remove(filePath);
        throw std::runtime_error(("installer signature: " + *signatureProblem).toStdString());
    }
    if (const auto error = handOff->startDetached(filePath))
        throw std::runtime_error(error->toStdString());
}
