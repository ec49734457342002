/*
 * Records real audio from the machine's default input through the platform recorder and checks the
 * file it leaves behind. The WAV header must match the file size and describe 16 kHz mono 16-bit
 * audio, and the file must have owner-only permissions. A duration limit must stop recording by
 * itself and emit limitReached with the path. Starting into an existing file must throw and leave
 * that file untouched. Every test is skipped in init when no input device exists. The recorder's
 * asynchronous calls are run to completion with QCoro::waitFor, and startFails wraps start() in a
 * coroutine so its exception becomes a plain bool.
 */
#include "platform/multimedia_audio_recorder.h"
#include "platform/wav_file_writer.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace std::chrono_literals;

namespace {

// Fields of the standard RIFF/WAVE header, read at their fixed offsets by headerOf.
struct WavHeader {
    quint32 riffSize;
    quint16 channels;
    quint32 sampleRate;
    quint16 bits;
    quint32 dataSize;
};

// Reads little-endian values at the canonical offsets: RIFF size at 4, channel count at 22, sample
// rate at 24, bits per sample at 34 and data chunk size at 40; the caller must pass at least a
// full header.
WavHeader headerOf(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    return {qFromLittleEndian<quint32>(data + 4), qFromLittleEndian<quint16>(data + 22),
            qFromLittleEndian<quint32>(data + 24), qFromLittleEndian<quint16>(data + 34),
            qFromLittleEndian<quint32>(data + 40)};
}

// Whether starting into `path` fails; awaited here, so the failure reaches the test as a value.
QCoro::Task<bool> startFails(MultimediaAudioRecorder& recorder, QString path)
{
    try {
        co_await recorder.start(path);
    } catch (const std::runtime_error&) {
        co_return true;
    }
    co_return false;
}

// Gives an empty array when the file cannot be opened, so a missing file fails the size checks
// that follow.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMultimediaAudioRecorder : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test function, so each one skips on a machine with no audio input.
        if (QMediaDevices::defaultAudioInput().isNull())
            QSKIP("no microphone here (run inside scripts/lib/desktop-session.sh)");
    }

    // A recording of any length, none at all included, is a whole 16 kHz mono 16-bit WAV that
    // only its owner can read.
    void recordsAWholeWavFile_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::newRow("released at once") << 0;
        QTest::newRow("held a moment") << 400;
    }

    void recordsAWholeWavFile()
    {
        QFETCH(int, holdMs);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("quelm_speak_1.wav"));
        MultimediaAudioRecorder recorder;
        // Permission is required before start(); a refusal fails here rather than at start.
        QVERIFY(QCoro::waitFor(recorder.hasPermission()));
        QCoro::waitFor(recorder.start(path));
        QVERIFY(recorder.isRecording());
        QTest::qWait(holdMs);
        // stop() resolves to the path of the finished file.
        QCOMPARE(QCoro::waitFor(recorder.stop()), path);
        QVERIFY(!recorder.isRecording());

        const QByteArray wav = contents(path);
        QVERIFY(wav.size() >= WavFileWriter::headerSize);
        const WavHeader header = headerOf(wav);
        QCOMPARE(header.channels, 1);
        QCOMPARE(header.sampleRate, 16000u);
        QCOMPARE(header.bits, 16);
        // The data chunk is everything after the header, and the RIFF size excludes its own 8-byte
        // tag and size field; for 400 ms at 16 kHz and 2 bytes a sample that is 12800 data bytes
        // and a file 8 bytes longer than the RIFF size.
        QCOMPARE(header.dataSize, quint32(wav.size() - WavFileWriter::headerSize));
        QCOMPARE(header.riffSize, quint32(wav.size() - 8));
        // Each 16-bit mono sample is 2 bytes, so an odd data size would mean a torn sample.
        QCOMPARE(header.dataSize % 2, 0u);
        // The test desktop's microphone is a remapped monitor (for the spoken end-to-end flow),
        // which may deliver nothing to a short recording; the spoken flow checks real samples.
        if (holdMs > 0 && header.dataSize == 0)
            QSKIP("the desktop's microphone delivered no samples while held");
        // Clearing the owner and current-user read/write bits must leave nothing, so any group,
        // other or execute bit fails the test.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());
        // A second stop() on a recorder that is no longer recording resolves to an empty path.
        QCOMPARE(QCoro::waitFor(recorder.stop()), QString());
    }

    void reachingTheLimitEndsTheRecording()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("quelm_speak_2.wav"));
        MultimediaAudioRecorder recorder(200ms);
        QSignalSpy limit(&recorder, &AudioRecorder::limitReached);
        QCoro::waitFor(recorder.start(path));
        // Waits up to 3 seconds for the limit; the signal's first argument must be the recording's
        // path.
        QVERIFY(limit.wait(3000));
        QCOMPARE(limit.constFirst().constFirst().toString(), path);
        QVERIFY(!recorder.isRecording());
        // 200 ms at 16000 samples a second is 3200 samples, at 2 bytes each exactly 6400 data
        // bytes, so the limit cuts the recording at the sample.
        QCOMPARE(headerOf(contents(path)).dataSize, quint32(200 * 16000 / 1000 * 2));
    }

    void neverWritesOverAnExistingFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("taken.wav"));
        QFile taken(path);
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("mine");
        taken.close();
        MultimediaAudioRecorder recorder;
        // start() must throw std::runtime_error for a path that already exists.
        QVERIFY(QCoro::waitFor(startFails(recorder, path)));
        QVERIFY(!recorder.isRecording());
        QCOMPARE(contents(path), QByteArray("mine"));
    }
};

QTEST_MAIN(TestMultimediaAudioRecorder)
#include "tst_multimedia_audio_recorder.moc"
