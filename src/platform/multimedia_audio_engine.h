#pragma once

#include "platform/audio_engine.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QThread>

#include <map>

// Sounds through Qt Multimedia: each play gets its own audio sink that reads the sound from
// memory and goes away when the sound has ended or could not start. Opening a sink waits for
// the sound server, so sinks are made and run on a thread of their own, never the caller's.
class MultimediaAudioEngine final : public AudioEngine {
    Q_OBJECT

public:
    explicit MultimediaAudioEngine(QObject* parent = nullptr);
    ~MultimediaAudioEngine() override;

    bool isInitialised() const override { return !_device.isNull(); }
    QCoro::Task<> initialise() override;
    QCoro::Task<Handle> load(QByteArray wav, QString name) override;
    void play(Handle sound, double volume) override;
    void shutdown() override;

private:
    struct Sound {
        QAudioFormat format;
        QByteArray pcm;
    };

    QAudioDevice _device;
    std::map<Handle, Sound> _sounds;
    Handle _nextHandle = 1;
    QThread _sinkThread;
    // Lives on the sink thread and owns the sinks playing there.
    QObject* _sinks;
};
