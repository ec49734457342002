#pragma once

#include "services/update/installer_downloader.h"

#include <memory>

class QNetworkAccessManager;

// Streams the installer to its file as it arrives, so memory stays flat however large it is:
// 20 seconds to connect, then no time limit. A body shorter or longer than its announced
// length fails the download.
class HttpInstallerDownloader : public InstallerDownloader {
public:
    explicit HttpInstallerDownloader(std::shared_ptr<QNetworkAccessManager> network);
    QCoro::Task<> download(QUrl url, QString filePath, DownloadProgress progress) override;

private:
    std::shared_ptr<QNetworkAccessManager> _network;
};
