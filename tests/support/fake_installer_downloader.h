#pragma once

#include "services/update/installer_downloader.h"

#include <QCoroSignal>
#include <QFile>
#include <QObject>
#include <QPointer>

#include <stdexcept>

// Reports the scripted progress at once, then (when held) waits for release() before it
// writes the file or fails; records what it was asked to fetch.
class FakeInstallerDownloader : public QObject, public InstallerDownloader {
    Q_OBJECT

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

    void release() { emit released(); }

    QCoro::Task<> download(QUrl url, QString filePath, DownloadProgress progress) override
    {
        QPointer self = this;
        urls.append(url);
        filePaths.append(filePath);
        for (const Step& step : steps)
            progress(step.received, step.total);
        if (held)
            co_await qCoro(this, &FakeInstallerDownloader::released, std::chrono::seconds(10));
        if (!self)
            co_return;
        QFile file(filePath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("MZ");
        file.close();
        if (failure)
            throw std::runtime_error(failure->toStdString());
    }

signals:
    void released();
};
