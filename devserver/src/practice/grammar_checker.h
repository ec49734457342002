#pragma once

#include <mutex>
#include <string>

namespace devserver {

// Whether an English sentence has a complete parse under Link Grammar's English dictionary
// (Debian's link-grammar), loaded on first use and shared; each parse is bounded in time.
class GrammarChecker {
public:
    GrammarChecker();
    ~GrammarChecker();
    GrammarChecker(const GrammarChecker&) = delete;
    GrammarChecker& operator=(const GrammarChecker&) = delete;

    // Throws std::runtime_error when the dictionary cannot be loaded.
    bool parses(const std::string& sentence) const;

private:
    void load() const;

    mutable std::mutex _mutex;
    mutable void* _dictionary = nullptr;
    mutable void* _options = nullptr;
};

} // namespace devserver
