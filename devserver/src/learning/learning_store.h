#pragma once

#include "core/json.h"
#include "learning/word_generator.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace devserver {

class Database;

struct TopicRow {
    std::int64_t id = 0;
    bool isPreset = false;
    std::string name;
    std::string description;
    std::string difficulty;
    std::string icon;
    std::int64_t sortOrder = 0;
};

struct NewTopic {
    std::string name;
    std::string description;
    std::string difficulty;
    std::string icon;
};

// Topics, their per-user word lists and progress. Every function runs inside the caller's
// transaction; a user sees the preset topics and their own, never another user's.

// {"topics": [...]}: the user's own topics, newest first, then the preset ones.
Json topicList(Database& tx, std::int64_t userId);

// A topic the user may see.
std::optional<TopicRow> visibleTopic(Database& tx, std::int64_t userId, std::int64_t topicId);

TopicRow insertTopic(Database& tx, std::int64_t userId, const NewTopic& topic);

// False when the user owns no such topic.
bool deleteOwnTopic(Database& tx, std::int64_t userId, std::int64_t topicId);

// The topic's members with its "words" and "progress".
Json topicDetail(Database& tx, std::int64_t userId, const TopicRow& topic);

// {"words": [...]} in list order.
Json topicWords(Database& tx, std::int64_t userId, std::int64_t topicId);

// The lower-case words the user's list of a topic holds already.
std::set<std::string> knownWords(Database& tx, std::int64_t userId, std::int64_t topicId);

// The words of the user's list of a topic, in list order.
std::vector<std::string> listedWords(Database& tx, std::int64_t userId, std::int64_t topicId);

// Appends the words the list does not hold yet; gives how many were added.
std::int64_t appendWords(Database& tx, std::int64_t userId, std::int64_t topicId,
                         const std::vector<GeneratedWord>& words);

// False when the user has no such word.
bool markWordLearned(Database& tx, std::int64_t userId, std::int64_t wordId);

} // namespace devserver
