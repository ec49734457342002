#pragma once

#include <QCoro/QCoroTask>

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Bytes received so far and the total, when the server gave one.
using DownloadProgress = std::function<void(qint64 received, std::optional<qint64> total)>;

// Fetches an installer into a file, reporting progress per chunk. Throws std::runtime_error
// when the download does not complete; a partly written file is left where it is.
class InstallerDownloader {
public:
    virtual ~InstallerDownloader() = default;
    virtual QCoro::Task<> download(QUrl url, QString filePath, DownloadProgress progress) = 0;
};
