#pragma once

#include "platform/audio_recorder.h"
#include "platform/wav_file_writer.h"

#include <QAudioDevice>

#include <memory>

class QAudioSource;
class QIODevice;
class QMediaDevices;

// Records through Qt Multimedia: an audio source on the default microphone, pulled on the
// event loop into a WAV file. Watches the list of microphones, so one unplugged mid-recording
// ends the recording instead of leaving it silent.
class MultimediaAudioRecorder final : public AudioRecorder {
    Q_OBJECT

public:
    explicit MultimediaAudioRecorder(std::chrono::milliseconds limit = maxDuration,
                                     QObject* parent = nullptr);
    ~MultimediaAudioRecorder() override;

    QCoro::Task<bool> hasPermission() override;
    QCoro::Task<> start(QString path) override;
    QCoro::Task<QString> stop() override;
    void release() override;
    bool isRecording() const override { return _source != nullptr; }

private:
    // Moves what the source has captured into the file, up to the limit; true at the limit or
    // when the file takes no more.
    bool _drain();
    void _pull();
    void _end();
    void _endInterrupted();
    void _watchInputs();

    qint64 _limitBytes;
    QMediaDevices* _devices = nullptr;
    QAudioDevice _device;
    std::unique_ptr<QAudioSource> _source;
    QIODevice* _input = nullptr;
    WavFileWriter _writer;
};
