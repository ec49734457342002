#pragma once

#include "dictionary/cedict.h"
#include "dictionary/ipa_transcriber.h"
#include "dictionary/word_frequency.h"
#include "dictionary/wordnet.h"

#include <filesystem>
#include <future>
#include <memory>

namespace devserver {

struct Dictionaries {
    Cedict cedict;
    WordNet wordNet;
    std::shared_ptr<IpaTranscriber> ipa;
    WordFrequency frequency;
};

// Loads the dictionaries on a background thread from start-up on (preload), so the server
// answers at once and the first translation waits only for what is left of the load; without
// preload the first translation loads them.
class DictionaryLoader {
public:
    // Throws std::runtime_error at once when the dictionary or the frequency table is missing.
    DictionaryLoader(const std::filesystem::path& cedictDir, const std::filesystem::path& wordNetDir,
                     bool preload);

    // Waits for the load; rethrows its failure.
    const Dictionaries& get() const;

private:
    std::shared_future<std::shared_ptr<const Dictionaries>> _loaded;
};

} // namespace devserver
