#pragma once

#include "core/pcm_wav.h"

#include <QFile>
#include <QString>

// Writes 16-bit PCM samples into a new WAV file: the header first with room for the sizes,
// then the samples as they come, then the sizes once the file is finished.
class WavFileWriter {
public:
    static constexpr int headerSize = pcmWavHeaderSize;

    WavFileWriter(int sampleRate, int channels);

    // Creates the file readable and writable by its owner only; fails rather than open a file
    // (or a link) that is already there.
    bool open(const QString& path);
    // Appends samples; false once the disk refuses them.
    bool write(const QByteArray& samples);
    // Writes the sizes into the header and closes the file.
    void finish();
    bool isOpen() const { return _file.isOpen(); }
    QString path() const { return _file.fileName(); }
    qint64 dataSize() const { return _dataSize; }

private:
    QByteArray _header() const;

    int _sampleRate;
    int _channels;
    QFile _file;
    qint64 _dataSize = 0;
};
