/*
 * Records mono 16-bit audio at 16 kHz from the default microphone into a WAV file through
 * WavFileWriter. start opens the file and a QAudioSource in pull mode, and each readyRead runs
 * _pull. _pull drains the captured bytes into the file until the byte limit, then ends the
 * recording and emits limitReached. A source that stops with an error, or a microphone that leaves
 * the device list, ends the recording through _endInterrupted, which keeps what was captured and
 * emits interrupted. _end is the teardown path for stop, release, the destructor and every ending.
 */
#include "platform/multimedia_audio_recorder.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

#include <stdexcept>

namespace {

constexpr int sampleRate = 16000;
constexpr int channels = 1;
constexpr int bytesPerSample = 2;

QAudioFormat recordingFormat()
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

MultimediaAudioRecorder::MultimediaAudioRecorder(std::chrono::milliseconds limit, QObject* parent)
    : AudioRecorder(parent)
    , _limitBytes(limit.count() * sampleRate / 1000 * channels * bytesPerSample)
    , _writer(sampleRate, channels)
{
}

MultimediaAudioRecorder::~MultimediaAudioRecorder()
{
    release();
}

QCoro::Task<bool> MultimediaAudioRecorder::hasPermission()
{
    co_return !QMediaDevices::defaultAudioInput().isNull();
}

QCoro::Task<> MultimediaAudioRecorder::start(QString path)
{
    // A second start throws instead of replacing the source that is already recording.
    if (_source)
        throw std::runtime_error("already recording");
    _watchInputs();
    _device = QMediaDevices::defaultAudioInput();
    if (_device.isNull())
        throw std::runtime_error("no microphone");
    if (!_writer.open(path))
        throw std::runtime_error("cannot create the recording file");
    _source = std::make_unique<QAudioSource>(_device, recordingFormat());
    _input = _source->start();
    // On a failed start, _end finishes the file and it is then deleted, so no empty recording is
    // left behind.
    if (!_input || _source->error() != QAudio::NoError) {
        _end();
        QFile::remove(path);
        throw std::runtime_error("the microphone did not start");
    }
    connect(_input, &QIODevice::readyRead, this, &MultimediaAudioRecorder::_pull);
    connect(_source.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        // Only a stop that carries an error counts as an interruption; _end disconnects before its
        // own stop, so a deliberate stop never reaches this handler.
        if (state == QAudio::StoppedState && _source && _source->error() != QAudio::NoError)
            _endInterrupted();
    });
    co_return;
}

void MultimediaAudioRecorder::_watchInputs()
{
    // Made on the first recording: the audio system is not worth starting with the app.
    if (_devices)
        return;
    _devices = new QMediaDevices(this);
    connect(_devices, &QMediaDevices::audioInputsChanged, this, [this] {
        // The device kept at start is looked for in the current input list; if it is gone, the
        // recording ends.
        if (_source && !QMediaDevices::audioInputs().contains(_device))
            _endInterrupted();
    });
}

QCoro::Task<QString> MultimediaAudioRecorder::stop()
{
    if (!_source)
        co_return QString();
    // The path is taken before _end runs, since _end finishes the writer.
    const QString path = _writer.path();
    _drain();
    _end();
    co_return path;
}

void MultimediaAudioRecorder::release()
{
    _end();
}

bool MultimediaAudioRecorder::_drain()
{
    if (!_input)
        return false;
    const QByteArray captured = _input->readAll();
    const qint64 room = _limitBytes - _writer.dataSize();
    // For example, with 9 bytes of room and 15 captured, the source is full and taken = 9 - 1 = 8,
    // so only whole 2-byte samples go into the file.
    const bool full = captured.size() >= room;
    // Whole samples only, so the file never ends in half a sample.
    const qint64 taken = full ? room - room % bytesPerSample : captured.size();
    // A failed write also returns true, so the caller ends the recording just as it would at the
    // limit.
    return !_writer.write(captured.left(taken)) || full;
}

void MultimediaAudioRecorder::_pull()
{
    if (!_drain())
        return;
    const QString path = _writer.path();
    _end();
    emit limitReached(path);
}

void MultimediaAudioRecorder::_end()
{
    if (_source) {
        // Signals are cut before the stop so that stopping cannot re-enter _pull or
        // _endInterrupted.
        _source->disconnect(this);
        if (_input)
            _input->disconnect(this);
        _source->stop();
        _source.reset();
        _input = nullptr;
    }
    // finish runs even when nothing is recording, for example on release after stop.
    _writer.finish();
}

void MultimediaAudioRecorder::_endInterrupted()
{
    const QString path = _writer.path();
    _drain();
    _end();
    emit interrupted(path);
}
