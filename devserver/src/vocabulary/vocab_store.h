#pragma once

#include "core/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

class Database;

struct VocabWord {
    std::string word;
    std::string translation;
    std::optional<std::string> phonetic;
    std::optional<std::string> example;
};

enum class VocabOrder { time, word, review };

// The vocabulary book. Every function runs inside the caller's transaction.

// Adds the word, or refreshes its texts when the book already has it (its review stage stays).
Json addVocab(Database& tx, std::int64_t userId, const VocabWord& word);

// {"records", "total", "page", "size"}.
Json vocabPage(Database& tx, std::int64_t userId, std::int64_t page, std::int64_t size, VocabOrder order);

// False when the user's book has no such entry.
bool removeVocab(Database& tx, std::int64_t userId, std::int64_t id);

Json allVocab(Database& tx, std::int64_t userId);

} // namespace devserver
