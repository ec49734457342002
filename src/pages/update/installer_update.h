#pragma once

#include "services/update/installer_downloader.h"

#include <QCoro/QCoroTask>

#include <memory>

class InstallerHandOff;

// Downloads the installer at `url` into the temporary folder, checks its code signature and
// starts it detached. Throws std::runtime_error when any step fails; a file whose signature
// does not verify is deleted first, so it can never be started later.
QCoro::Task<> downloadAndLaunchWindowsInstaller(std::shared_ptr<InstallerDownloader> downloader,
                                                std::shared_ptr<InstallerHandOff> handOff,
                                                QString url, DownloadProgress progress);
