#pragma once

#include "http/route_module.h"

#include <cstdint>
#include <string>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace devserver {

class CreditBook;
class Database;
class DictionaryLoader;
class SystemConfig;

// Listening and reading practice: POST "/learning/listening/generate" writes a passage of about
// the asked number of seconds of speech, "/learning/reading/generate" an article of about the
// asked number of words, both from the topic's words and their WordNet definitions and
// examples, with questions whose answer keys stay on the server; ".../<id>/quiz-submit" marks
// the answers against them. Generating costs learning_cost_passage, refunded when the topic
// gives no material; marking is free.
class ComprehensionRoutes : public RouteModule {
public:
    ComprehensionRoutes(Database& db, const CreditBook& credits, const SystemConfig& config,
                        const DictionaryLoader& dictionaries);
    void addRoutes(Router& router) override;

private:
    void generate(const httplib::Request& req, httplib::Response& res, std::int64_t userId,
                  const std::string& kind) const;
    void submit(const httplib::Request& req, httplib::Response& res, std::int64_t userId,
                const std::string& kind) const;

    Database& _db;
    const CreditBook& _credits;
    const SystemConfig& _config;
    const DictionaryLoader& _dictionaries;
};

} // namespace devserver
