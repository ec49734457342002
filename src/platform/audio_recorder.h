#pragma once

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>

#include <chrono>

// Records the microphone into a WAV file: 16,000 samples per second, one channel, 16 bits,
// with no gain control, echo cancellation or noise suppression of its own. One recording at a
// time. A recording that would grow beyond `maxDuration` ends there by itself.
class AudioRecorder : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::minutes maxDuration{10};

    using QObject::QObject;

    // Whether a microphone can be used now.
    virtual QCoro::Task<bool> hasPermission() = 0;
    // Starts recording into a new file at `path`, readable by the user only; an existing file
    // is never overwritten. Throws std::runtime_error when recording cannot start.
    virtual QCoro::Task<> start(QString path) = 0;
    // Ends the recording and completes the file, which holds a valid WAV however short it is.
    // Gives the file's path; empty when nothing was recording.
    virtual QCoro::Task<QString> stop() = 0;
    // Ends any recording at once without handing it over; the file stays where it is.
    virtual void release() = 0;
    virtual bool isRecording() const = 0;

signals:
    // The recording ended by itself: the microphone went away or failed. The file at `path`
    // is complete up to that moment.
    void interrupted(const QString& path);
    // The recording reached maxDuration and ended by itself; the file at `path` is complete.
    void limitReached(const QString& path);
};
