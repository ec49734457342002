#pragma once

#include "services/update/installer_downloader.h"

#include <QCoroTimer>
#include <QFile>

#include <stdexcept>

// Reports the scripted progress at once, then (when held) waits for release() before it
// writes the file or fails; records what it was asked to fetch.
class FakeInstallerDownloader : public InstallerDownloader {
public:
    struct Step {
        qint64 received;
        std::optional<qint64> total;
    };

    QList<Step> steps;
    bool held = false;
    std::optional<QString> failure;
    QList<QUrl> urls;
    QStringList filePaths;

    void release() { _released = true; }

    QCoro::Task<> download(QUrl url, QString filePath, DownloadProgress progress) override
    {
        urls.append(url);
        filePaths.append(filePath);
        for (const Step& step : steps)
            progress(step.received, step.total);
        // Polled, so that the release never resumes the download from inside a signal.
        while (held && !_released)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        QFile file(filePath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("MZ");
        file.close();
        if (failure)
            throw std::runtime_error(failure->toStdString());
    }

private:
    bool _released = false;
};
