/*
 * Turns an uploaded WAV file into 16 kHz mono 16-bit samples for speech recognition. speechSamples
 * walks the RIFF chunks to find the format and the data, rejects anything other than 16-bit PCM
 * mono or stereo at 8 to 48 kHz, and enforces the length limit. It then averages the channels to
 * mono and resamples linearly. little16 and little32 read the file's little-endian header fields.
 */
#include "practice/wav_audio.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace devserver {

namespace {

std::uint32_t little32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Bytes are read from at+3 down to at, so the byte at `at` lands in the lowest 8 bits.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

std::uint16_t little16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

struct Format {
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

} // namespace

std::vector<std::int16_t> speechSamples(std::string_view wav, double longestSeconds)
{
    if (wav.size() < 12 || wav.substr(0, 4) != "RIFF" || wav.substr(8, 4) != "WAVE")
        throw UnreadableAudio("not a WAV file");
    std::optional<Format> format;
    std::string_view data;
    // Chunks follow the 12-byte RIFF header as a 4-byte id, a 4-byte size and a body. A body
    // padded to an even length moves the next chunk one byte further on.
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const std::string_view id = wav.substr(at, 4);
        const std::uint32_t size = little32(wav, at + 4);
        const std::size_t body = at + 8;
        // A size that claims more bytes than the file holds is cut to what is present, so a
        // truncated data chunk still yields its frames.
        const std::size_t available = std::min<std::size_t>(size, wav.size() - body);
        if (id == "fmt " && available >= 16) {
            if (little16(wav, body) != 1)
                throw UnreadableAudio("not PCM audio");
            // Channels, sample rate and bits per sample sit at offsets 2, 4 and 14 of the fmt
            // body. A later fmt chunk replaces an earlier one.
            format = Format{little16(wav, body + 2), little32(wav, body + 4), little16(wav, body + 14)};
        } else if (id == "data") {
            data = wav.substr(body, available);
            // The walk stops at the first data chunk, so a fmt chunk placed after it is never read
            // and the file is refused.
            break;
        }
        at = body + size + (size % 2);
    }
    if (!format || format->bits != 16 || format->channels < 1 || format->channels > 2 || format->rate < 8000
        || format->rate > 48000)
        throw UnreadableAudio("not 16-bit PCM at 8 to 48 kHz");
    // A frame holds one 2-byte sample per channel. A file with no data chunk leaves `data` empty,
    // which gives 0 frames and "no sound".
    const std::size_t frames = data.size() / (2u * format->channels);
    if (frames == 0)
        throw UnreadableAudio("no sound");
    // Duration is frames over rate: 441000 frames at 44100 Hz is 10 seconds.
    if (double(frames) / format->rate > longestSeconds)
        throw AudioTooLong("too long");

    std::vector<float> mono(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (std::size_t channel = 0; channel < format->channels; ++channel) {
            std::int16_t sample;
            std::memcpy(&sample, data.data() + (frame * format->channels + channel) * 2, 2);
            sum += sample;
        }
        mono[frame] = sum / float(format->channels);
    }
    // Linear resampling is enough for speech recognition at these rates.
    const double step = double(format->rate) / speechSampleRate;
    const auto count = static_cast<std::size_t>(double(frames) / step);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double position = double(i) * step;
        const auto left = static_cast<std::size_t>(position);
        // The right neighbour is clamped to the last frame so the final positions never read past
        // `mono`.
        const std::size_t right = std::min(left + 1, frames - 1);
        const double share = position - double(left);
        samples[i] = static_cast<std::int16_t>(mono[left] * (1 - share) + mono[right] * share);
    }
    return samples;
}

} // namespace devserver
