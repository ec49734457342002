#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace devserver {

// A recording the server cannot take: not a WAV file it reads, or longer than it listens to.
struct UnreadableAudio : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct AudioTooLong : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int speechSampleRate = 16000;

// The speech of a 16-bit PCM WAV file (mono or stereo, 8 to 48 kHz) as 16 kHz mono samples.
// Throws UnreadableAudio for anything else, AudioTooLong past `longestSeconds`.
std::vector<std::int16_t> speechSamples(std::string_view wav, double longestSeconds);

} // namespace devserver
