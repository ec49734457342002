#pragma once

#include "http/route_module.h"

namespace devserver {

class CreditBook;
class Database;
class DictionaryLoader;
class SystemConfig;

// POST "/learning/dictionary": a word or sentence looked up in the direction its script shows
// (Chinese characters give "cn2en", anything else "en2cn"); a sentence gives its content words.
// Each lookup costs learning_cost_light and is refunded when nothing could be found.
class DictionaryRoutes : public RouteModule {
public:
    DictionaryRoutes(Database& db, const CreditBook& credits, const SystemConfig& config,
                     const DictionaryLoader& dictionaries);
    void addRoutes(Router& router) override;

private:
    Database& _db;
    const CreditBook& _credits;
    const SystemConfig& _config;
    const DictionaryLoader& _dictionaries;
};

} // namespace devserver
