/*
 * Wraps espeak-ng as one process-wide IPA transcriber. shared() hands out the same instance while
 * any holder keeps it. Construction starts the library with the en-us voice, and destruction
 * terminates it. transcribe() converts text clause by clause under a mutex and remembers each
 * result.
 */
#include "dictionary/ipa_transcriber.h"

#include "core/utf8.h"

#include <espeak-ng/speak_lib.h>

#include <stdexcept>

namespace devserver {

namespace {

constexpr int ipaPhonemes = 0x02;
constexpr std::size_t cacheLimit = 50000;

} // namespace

std::shared_ptr<IpaTranscriber> IpaTranscriber::shared()
{
    // The weak pointer lets the transcriber end when its last shared_ptr goes; a later call then
    // starts a fresh one.
    static std::mutex mutex;
    static std::weak_ptr<IpaTranscriber> current;
    std::lock_guard lock(mutex);
    auto transcriber = current.lock();
    if (!transcriber) {
        transcriber = std::make_shared<IpaTranscriber>();
        current = transcriber;
    }
    return transcriber;
}

IpaTranscriber::IpaTranscriber()
{
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) < 0)
        throw std::runtime_error("espeak-ng could not start");
    if (espeak_SetVoiceByName("en-us") != EE_OK) {
        espeak_Terminate();
        throw std::runtime_error("espeak-ng has no en-us voice");
    }
}

IpaTranscriber::~IpaTranscriber()
{
    espeak_Terminate();
}

std::string IpaTranscriber::transcribe(const std::string& english)
{
    std::lock_guard lock(_mutex);
    if (const auto cached = _cache.find(english); cached != _cache.end())
        return cached->second;
    std::string phonemes;
    // espeak_TextToPhonemes moves the cursor past each clause it converts and sets it to null at
    // the end of the text, so the loop joins all clauses with single spaces.
    const void* cursor = english.c_str();
    while (cursor) {
        const char* clause = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, ipaPhonemes);
        if (!clause)
            break;
        if (!phonemes.empty())
            phonemes += ' ';
        phonemes += trimmed(clause);
    }
    std::string ipa = phonemes.empty() ? std::string() : "/" + phonemes + "/";
    // Once 50000 texts are cached, new results are still returned but are no longer stored.
    if (_cache.size() < cacheLimit)
        _cache.emplace(english, ipa);
    return ipa;
}

} // namespace devserver
