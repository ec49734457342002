#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace devserver {

// English pronunciation in IPA from the espeak-ng library (voice en-us). The library keeps one
// global state, so there is one transcriber per process (shared()) and calls are serialised;
// answers are cached per text.
class IpaTranscriber {
public:
    // The process's transcriber, started on first use and ended when the last user lets go.
    // Throws std::runtime_error when espeak-ng cannot start.
    static std::shared_ptr<IpaTranscriber> shared();

    IpaTranscriber();
    ~IpaTranscriber();
    IpaTranscriber(const IpaTranscriber&) = delete;
    IpaTranscriber& operator=(const IpaTranscriber&) = delete;

    // "/ˈæpəl/" for "apple"; empty when espeak-ng gives nothing.
    std::string transcribe(const std::string& english);

private:
    std::mutex _mutex;
    std::unordered_map<std::string, std::string> _cache;
};

} // namespace devserver
