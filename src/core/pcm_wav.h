#pragma once

#include <QByteArray>
#include <QtGlobal>

// The 44-byte header of a WAV file holding `dataSize` bytes of 16-bit PCM samples.
inline constexpr int pcmWavHeaderSize = 44;
QByteArray pcmWavHeader(int sampleRate, int channels, quint32 dataSize);
