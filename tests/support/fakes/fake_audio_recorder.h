#pragma once

#include "platform/audio_recorder.h"

#include <QCoro/QCoroTimer>
#include <QFile>
#include <QPointer>

#include <chrono>
#include <utility>
#include <stdexcept>

// A recorder without a microphone: the permission check and the start take `checkTime` and
// `startTime`, so a test can release a press while either runs. A recording is a real file
// holding a WAV header, so the page's deleting can be seen.
class FakeAudioRecorder final : public AudioRecorder {
    Q_OBJECT

public:
    QCoro::Task<bool> hasPermission() override
    {
        ++checks;
        QPointer self = this;
        co_await QCoro::sleepFor(checkTime);
        co_return self && permitted;
    }
    QCoro::Task<> start(QString path) override
    {
        ++starts;
        QPointer self = this;
        co_await QCoro::sleepFor(startTime);
        if (!self || !startWorks)
            throw std::runtime_error("the microphone did not start");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw std::runtime_error("cannot create the recording file");
        file.write(QByteArray("RIFF") + QByteArray(40, '\0'));
        _path = path;
    }
    QCoro::Task<QString> stop() override { co_return std::exchange(_path, QString()); }
    void release() override
    {
        ++releases;
        _path.clear();
    }
    bool isRecording() const override { return !_path.isEmpty(); }

    // The microphone goes away mid-recording.
    void unplug() { emit interrupted(std::exchange(_path, QString())); }
    QString recordingPath() const { return _path; }

    bool permitted = true;
    bool startWorks = true;
    std::chrono::milliseconds checkTime{0};
    std::chrono::milliseconds startTime{0};
    int checks = 0;
    int starts = 0;
    int releases = 0;

private:
    QString _path;
};
