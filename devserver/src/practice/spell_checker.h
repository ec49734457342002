#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class Hunspell;

namespace devserver {

// English spelling by Hunspell's en_US dictionary (Debian's hunspell-en-us), loaded on first
// use and shared; calls are serialised.
class SpellChecker {
public:
    // rank: how common a lower-case word is (1 the commonest), for ordering suggestions.
    using Rank = std::function<std::optional<std::size_t>(const std::string&)>;

    SpellChecker();
    ~SpellChecker();

    // Throws std::runtime_error when the dictionary is missing.
    bool correct(const std::string& word) const;

    // Words one edit away (a letter left out, added, changed or two swapped) that are spelt
    // right, commonest first; Hunspell's own suggestions when there are none.
    std::vector<std::string> suggestions(const std::string& word, const Rank& rank, std::size_t limit) const;

private:
    Hunspell& hunspell() const;

    mutable std::mutex _mutex;
    mutable std::unique_ptr<Hunspell> _hunspell;
};

} // namespace devserver
