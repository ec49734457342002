/*
 * Builds the fixed 44-byte header of a WAV file: a RIFF chunk holding a 16-byte fmt chunk for
 * 16-bit integer PCM and the start of a data chunk, with every number little-endian.
 */
#include "core/pcm_wav.h"

#include <QtEndian>

namespace {

constexpr int bitsPerSample = 16;

void appendLittleEndian32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLittleEndian16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

QByteArray pcmWavHeader(int sampleRate, int channels, quint32 dataSize)
{
    const int blockAlign = channels * bitsPerSample / 8;
    QByteArray out;
    out.reserve(pcmWavHeaderSize);
    out.append("RIFF");
    // The RIFF size counts what follows its own eight bytes: 4 for "WAVE", 24 for the fmt chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    appendLittleEndian32(out, dataSize + 36);
    out.append("WAVEfmt ");
    appendLittleEndian32(out, 16);
    appendLittleEndian16(out, 1);  // integer PCM
    appendLittleEndian16(out, quint16(channels));
    appendLittleEndian32(out, quint32(sampleRate));
    appendLittleEndian32(out, quint32(sampleRate * blockAlign));
    appendLittleEndian16(out, quint16(blockAlign));
    appendLittleEndian16(out, bitsPerSample);
    out.append("data");
    appendLittleEndian32(out, dataSize);
    return out;
}
