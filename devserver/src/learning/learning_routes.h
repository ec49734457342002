#pragma once

#include "http/route_module.h"

#include <cstdint>
#include <string>

namespace devserver {

class CreditBook;
class Database;
class DictionaryLoader;
class SystemConfig;
struct TopicRow;

// Learning topics and their word lists: the preset topics and the user's own, word lists made
// from real dictionaries and charged by the configured credit rules (refunded when nothing
// could be made), and the words the user has learned.
class LearningRoutes : public RouteModule {
public:
    LearningRoutes(Database& db, CreditBook& credits, const SystemConfig& config,
                   const DictionaryLoader& dictionaries);
    void addRoutes(Router& router) override;

private:
    struct Batch {
        std::int64_t generated = 0;
        std::int64_t total = 0;
        bool refunded = false;
    };

    // Makes up to `count` new words for the topic and appends them to the user's list; gives
    // back the `charged` credits when no word could be made.
    Batch fillBatch(std::int64_t userId, const TopicRow& topic, std::int64_t count,
                    std::int64_t charged) const;
    std::string text(const char* english, const char* chinese) const;

    Database& _db;
    CreditBook& _credits;
    const SystemConfig& _config;
    const DictionaryLoader& _dictionaries;
};

} // namespace devserver
