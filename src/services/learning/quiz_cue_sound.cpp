/*
 * Synthesises the drill cues as sample vectors and wraps them in a WAV file. quizCueWav picks a
 * recipe that strings enveloped sine notes, silences and a beating two-tone buzz into one mono
 * buffer. wav then puts the PCM header in front and writes each sample little-endian.
 */
#include "services/learning/quiz_cue_sound.h"

#include "core/pcm_wav.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr double twoPi = 6.283185307179586;
constexpr double attackSamples = 529.2;    // 12 ms
constexpr double releaseSamples = 1234.8;  // 28 ms
constexpr double fullScale = 32767.0;

using Samples = std::vector<qint16>;

// Integer division truncates: 85 ms gives 85 * 44100 / 1000 = 3748 samples, not 3748.5.
int sampleCount(int milliseconds)
{
    return milliseconds * sampleRate / 1000;
}

// A quick linear attack, an exponential decay over the piece and a linear release at its end,
// so no piece starts or stops with a click.
double envelope(int i, int n)
{
    // The decay falls to exp(-2.6), about 0.07, at the end of any piece. For an 85 ms note (n =
    // 3748) the release starts at i = 2514, the first i where n - i drops below 1234.8.
    const double attack = std::clamp(i / attackSamples, 0.0, 1.0);
    const double decay = std::exp((-2.6 * i) / n);
    double release = 1.0;
    if (i > n - releaseSamples)
        release = std::clamp(double(n - i) / releaseSamples, 0.0, 1.0);
    return (attack * decay) * release;
}

qint16 toSample(double x)
{
    // Rounds and clamps to ±32767, so an overshoot saturates instead of wrapping around.
    return qint16(std::clamp(std::round(x), -fullScale, fullScale));
}

void appendNote(Samples& out, int milliseconds, double frequency, double volume = 0.62)
{
    const int n = sampleCount(milliseconds);
    const double w = frequency * twoPi;
    for (int i = 0; i < n; ++i) {
        const double t = i / double(sampleRate);
        out.push_back(toSample(((std::sin(t * w) * volume) * envelope(i, n)) * fullScale));
    }
}

void appendSilence(Samples& out, int milliseconds)
{
    out.insert(out.end(), std::size_t(sampleCount(milliseconds)), 0);
}

// Two tones 11 Hz apart (196 and 207 Hz) that beat against each other.
void appendDissonant(Samples& out)
{
    constexpr int n = 6615;  // 150 ms
    for (int i = 0; i < n; ++i) {
        const double t = i / double(sampleRate);
        const double x = (std::sin(t * 1231.5043202071988) + std::sin(t * 1300.6193585861743)) * 0.34;
        out.push_back(toSample(x * envelope(i, n) * fullScale));
    }
}

QByteArray wav(const Samples& samples)
{
    // Two bytes per 16-bit sample, because the header needs the data size before any sample is
    // written.
    const auto dataSize = quint32(samples.size() * 2);
    QByteArray out = pcmWavHeader(sampleRate, 1, dataSize);
    out.reserve(int(pcmWavHeaderSize + dataSize));
    for (const qint16 sample : samples) {
        char bytes[2];
        qToLittleEndian(sample, bytes);
        out.append(bytes, 2);
    }
    return out;
}

} // namespace

QByteArray quizCueWav(QuizCueSound sound)
{
    Samples samples;
    switch (sound) {
    case QuizCueSound::correct:
        // Three rising notes with short gaps between them, and the last one is held longest.
        appendNote(samples, 85, 523.25);
        appendSilence(samples, 22);
        appendNote(samples, 85, 659.25);
        appendSilence(samples, 22);
        appendNote(samples, 190, 783.99);
        break;
    case QuizCueSound::wrong:
        appendDissonant(samples);
        appendSilence(samples, 18);
        appendNote(samples, 230, 146.83, 0.7);
        break;
    case QuizCueSound::cardSwitch:
        appendNote(samples, 48, 1174.66, 0.32);
        break;
    }
    return wav(samples);
}
