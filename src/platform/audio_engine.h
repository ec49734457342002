#pragma once

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QObject>
#include <QString>

// Plays short sounds that are loaded once and then played by handle. Sound is optional: a
// machine without a working audio device fails initialise() and plays nothing.
class AudioEngine : public QObject {
    Q_OBJECT

public:
    using Handle = int;
    using QObject::QObject;

    virtual bool isInitialised() const = 0;
    // Throws std::runtime_error when there is no device to play on.
    virtual QCoro::Task<> initialise() = 0;
    // Keeps a WAV file's sound under `name`; throws std::runtime_error for bytes it cannot play.
    virtual QCoro::Task<Handle> load(QByteArray wav, QString name) = 0;
    // Starts playing at a volume from 0 to 1 and returns at once; never fails.
    virtual void play(Handle sound, double volume) = 0;
    // Stops what plays and forgets every loaded sound.
    virtual void shutdown() = 0;
};
