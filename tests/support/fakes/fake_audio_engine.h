#pragma once

#include "platform/audio_engine.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <stdexcept>

// An audio engine that records what it loads and plays. Loads take `loadTime`, so calls can
// overlap; `works` false plays a machine without an audio device.
class FakeAudioEngine final : public AudioEngine {
    Q_OBJECT

public:
    struct Played {
        QString name;
        double volume;
    };

    bool isInitialised() const override { return initialised; }
    QCoro::Task<> initialise() override
    {
        ++initialisations;
        if (!works)
            throw std::runtime_error("no audio device");
        initialised = true;
        co_return;
    }
    QCoro::Task<Handle> load(QByteArray wav, QString name) override
    {
        QPointer self = this;
        co_await QCoro::sleepFor(loadTime);
        // If the engine is destroyed during the sleep, the coroutine throws here rather than
        // touching members that no longer exist.
        if (!self)
            throw std::runtime_error("the engine went away");
        loaded.append(name);
        loadedBytes.append(wav);
        // The handle is the new count, so the first load gives 1 and the second gives 2. play
        // subtracts one, and QStringList::value records an empty name for a handle that was never
        // given out.
        co_return Handle(loaded.size());
    }
    void play(Handle sound, double volume) override { played.append({loaded.value(sound - 1), volume}); }
    void shutdown() override
    {
        initialised = false;
        ++shutdowns;
    }

    bool works = true;
    std::chrono::milliseconds loadTime{10};
    bool initialised = false;
    int initialisations = 0;
    int shutdowns = 0;
    QStringList loaded;
    QList<QByteArray> loadedBytes;
    QList<Played> played;
};
