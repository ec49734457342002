#pragma once

#include "http/route_module.h"

namespace devserver {

class CreditBook;
class Database;
class DictionaryLoader;
class SystemConfig;
struct LanguageCheckers;

// Writing practice: POST "/learning/writing/generate-prompt" sets a task on the topic (costs
// learning_cost_light, refunded when the topic gives no material); ".../<id>/submit" marks the
// essay with Hunspell and Link Grammar and charges by its length as the essay cost rules say.
// Essays longer than 3000 words, or without English words, are refused before any charge.
class WritingRoutes : public RouteModule {
public:
    WritingRoutes(Database& db, const CreditBook& credits, const SystemConfig& config,
                  const DictionaryLoader& dictionaries, const LanguageCheckers& checkers);
    void addRoutes(Router& router) override;

private:
    Database& _db;
    const CreditBook& _credits;
    const SystemConfig& _config;
    const DictionaryLoader& _dictionaries;
    const LanguageCheckers& _checkers;
};

} // namespace devserver
