/*
 * Builds the dictionary loader. Both table paths are checked up front, so a missing file fails at
 * construction rather than on the first translation. One shared future then loads CC-CEDICT,
 * WordNet, the shared IPA transcriber and the frequency table into a single immutable
 * Dictionaries, and every get() call receives that same object.
 */
#include "dictionary/dictionaries.h"

#include <stdexcept>

namespace devserver {

DictionaryLoader::DictionaryLoader(const std::filesystem::path& cedictDir,
                                   const std::filesystem::path& wordNetDir, bool preload)
{
    const auto table = cedictDir / "cedict.tsv";
    if (!std::filesystem::is_regular_file(table))
        throw std::runtime_error("no dictionary at " + table.string()
                                 + " (run scripts/lib/prepare-data.sh or pass --dict-dir)");
    const auto frequencies = cedictDir / "frequency.tsv";
    if (!std::filesystem::is_regular_file(frequencies))
        throw std::runtime_error("no word frequencies at " + frequencies.string()
                                 + " (run scripts/lib/prepare-data.sh or pass --dict-dir)");
    // With preload the load starts on a new thread at once. Otherwise it is deferred and runs on
    // the thread of the first get() call. share() lets any number of get() callers wait on this
    // one load and see its result or its exception.
    _loaded = std::async(preload ? std::launch::async : std::launch::deferred, [table, wordNetDir, frequencies] {
                  return std::make_shared<const Dictionaries>(
                      Dictionaries{Cedict::load(table), WordNet::load(wordNetDir),
                                   IpaTranscriber::shared(), WordFrequency::load(frequencies)});
              }).share();
}

const Dictionaries& DictionaryLoader::get() const
{
    return *_loaded.get();
}

} // namespace devserver
