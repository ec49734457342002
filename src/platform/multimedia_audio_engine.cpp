#include "platform/multimedia_audio_engine.h"

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>

#include <stdexcept>

namespace {

constexpr int wavHeaderSize = 44;

// The format of a plain 44-byte-header PCM WAV, or an invalid format for anything else.
QAudioFormat pcmFormatOf(const QByteArray& wav)
{
    QAudioFormat format;
    if (wav.size() < wavHeaderSize || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE"
        || wav.mid(36, 4) != "data")
        return format;
    const char* bytes = wav.constData();
    const auto encoding = qFromLittleEndian<quint16>(bytes + 20);
    const auto bitsPerSample = qFromLittleEndian<quint16>(bytes + 34);
    if (encoding != 1 || bitsPerSample != 16)
        return format;
    format.setChannelCount(qFromLittleEndian<quint16>(bytes + 22));
    format.setSampleRate(int(qFromLittleEndian<quint32>(bytes + 24)));
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// On the sink thread: plays `pcm` through a new sink owned by `owner`.
void startSink(QObject* owner, const QAudioDevice& device, const QAudioFormat& format,
               const QByteArray& pcm, double volume)
{
    auto* sink = new QAudioSink(device, format, owner);
    sink->setVolume(volume);
    // The sink reads from a buffer over the kept bytes (shared, not copied).
    auto* buffer = new QBuffer(sink);
    buffer->setData(pcm);
    buffer->open(QIODevice::ReadOnly);
    // Idle: the sound has played out. Stopped: stopped, or it could not start (no sound server).
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState)
            sink->stop();
        else if (state == QAudio::StoppedState)
            sink->deleteLater();
    });
    sink->start(buffer);
    if (sink->state() == QAudio::StoppedState)
        sink->deleteLater();
}

} // namespace

MultimediaAudioEngine::MultimediaAudioEngine(QObject* parent)
    : AudioEngine(parent)
    , _sinks(new QObject)
{
    _sinkThread.setObjectName(QStringLiteral("Quelm audio"));
    _sinks->moveToThread(&_sinkThread);
    connect(&_sinkThread, &QThread::finished, _sinks, &QObject::deleteLater);
}

MultimediaAudioEngine::~MultimediaAudioEngine()
{
    if (!_sinkThread.isRunning()) {
        delete _sinks;
        return;
    }
    _sinkThread.quit();
    _sinkThread.wait();
}

QCoro::Task<> MultimediaAudioEngine::initialise()
{
    _device = QMediaDevices::defaultAudioOutput();
    if (_device.isNull())
        throw std::runtime_error("no audio output device");
    if (!_sinkThread.isRunning())
        _sinkThread.start();
    co_return;
}

QCoro::Task<AudioEngine::Handle> MultimediaAudioEngine::load(QByteArray wav, QString name)
{
    const QAudioFormat format = pcmFormatOf(wav);
    if (!format.isValid())
        throw std::runtime_error("not a PCM WAV file: " + name.toStdString());
    const Handle handle = _nextHandle++;
    _sounds[handle] = Sound{format, wav.mid(wavHeaderSize)};
    co_return handle;
}

void MultimediaAudioEngine::play(Handle sound, double volume)
{
    const auto found = _sounds.find(sound);
    if (found == _sounds.end() || _device.isNull())
        return;
    QMetaObject::invokeMethod(_sinks, [sinks = _sinks, device = _device, sound = found->second, volume] {
        startSink(sinks, device, sound.format, sound.pcm, volume);
    });
}

void MultimediaAudioEngine::shutdown()
{
    // Queued behind every play asked for so far, so nothing started before survives it.
    QMetaObject::invokeMethod(_sinks, [sinks = _sinks] {
        for (QAudioSink* sink : sinks->findChildren<QAudioSink*>(Qt::FindDirectChildrenOnly)) {
            sink->disconnect();
            delete sink;
        }
    });
    _sounds.clear();
    _device = QAudioDevice();
}
