/*
 * Streams PCM samples to a new WAV file. open() writes a header with a data size of zero, write()
 * appends samples and counts their bytes, and finish() rewrites the header with the final size.
 */
#include "platform/wav_file_writer.h"

WavFileWriter::WavFileWriter(int sampleRate, int channels)
    : _sampleRate(sampleRate)
    , _channels(channels)
{
}

bool WavFileWriter::open(const QString& path)
{
    _file.setFileName(path);
    _dataSize = 0;
    // NewOnly makes the open fail when the file already exists; the permissions give read and
    // write to the owner only.
    if (!_file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    return _file.write(_header()) == headerSize;
}

bool WavFileWriter::write(const QByteArray& samples)
{
    // An empty write succeeds without touching the file.
    if (samples.isEmpty())
        return true;
    if (_file.write(samples) != samples.size())
        return false;
    _dataSize += samples.size();
    return true;
}

void WavFileWriter::finish()
{
    if (!_file.isOpen())
        return;
    // If the seek fails, the header keeps the data size it had when the file was opened.
    if (_file.seek(0))
        _file.write(_header());
    _file.close();
}

QByteArray WavFileWriter::_header() const
{
    return pcmWavHeader(_sampleRate, _channels, quint32(_dataSize));
}
