#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace devserver {

// English speech to text with PocketSphinx (Debian's pocketsphinx-en-us acoustic model, its
// dictionary and its general English language model), loaded on first use and shared; one
// utterance is decoded at a time.
class SpeechRecognizer {
public:
    SpeechRecognizer();
    ~SpeechRecognizer();
    SpeechRecognizer(const SpeechRecognizer&) = delete;
    SpeechRecognizer& operator=(const SpeechRecognizer&) = delete;

    // The words heard in 16 kHz mono samples, lower case; empty when none. Throws
    // std::runtime_error when the model is missing.
    std::string transcribe(const std::vector<std::int16_t>& samples) const;

private:
    void load() const;

    mutable std::mutex _mutex;
    mutable void* _config = nullptr;
    mutable void* _decoder = nullptr;
};

} // namespace devserver
