#pragma once

#include "http/route_module.h"

#include <cstdint>
#include <string>

namespace httplib {
struct Request;
}

namespace devserver {

class CreditBook;
class Database;
class DictionaryLoader;
class SpeechRecognizer;
class SystemConfig;
struct LanguageCheckers;

// Speaking practice: POST "/learning/speaking/start" opens a scenario on the topic with the
// partner's first line (learning_cost_light); ".../<id>/turn" takes a typed line or a WAV
// recording (transcribed with PocketSphinx), reviews it with Hunspell and Link Grammar and
// answers as the partner (learning_cost_turn, refunded when nothing was heard);
// ".../<id>/switch-mode" changes between "guided" and "free"; ".../<id>/finish" scores what was
// said (learning_cost_heavy, once).
class SpeakingRoutes : public RouteModule {
public:
    SpeakingRoutes(Database& db, const CreditBook& credits, const SystemConfig& config,
                   const DictionaryLoader& dictionaries, const LanguageCheckers& checkers,
                   const SpeechRecognizer& recognizer);
    void addRoutes(Router& router) override;

private:
    // The learner's line of a turn request: the typed text, or what the recording says (then
    // charged as it is transcribed). Refuses what cannot be taken before anything is charged.
    std::string userLine(const httplib::Request& req, std::int64_t userId, std::int64_t cost) const;
    std::string text(const char* english, const char* chinese) const;

    Database& _db;
    const CreditBook& _credits;
    const SystemConfig& _config;
    const DictionaryLoader& _dictionaries;
    const LanguageCheckers& _checkers;
    const SpeechRecognizer& _recognizer;
};

} // namespace devserver
