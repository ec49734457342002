#pragma once

#include "http/route_module.h"
#include "translate/translation_levels.h"
#include "translate/word_entry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
struct Response;
}

namespace devserver {

class CreditBook;
class Database;
class DictionaryLoader;
class MediaStore;
class OcrEngine;
class SystemConfig;

// POST "/translate/text" and the multipart POST "/translate/". Each call is charged before the
// work (cost_normal, or cost_high at the high detail level) and refunded when the work fails;
// each success joins the user's cloud history, a screenshot with its image kept.
class TranslateRoutes : public RouteModule {
public:
    TranslateRoutes(Database& db, const CreditBook& credits, const SystemConfig& config,
                    const DictionaryLoader& dictionaries, OcrEngine& ocr, MediaStore& media);
    void addRoutes(Router& router) override;

private:
    struct Outcome {
        std::vector<WordEntry> words;
        std::optional<std::string> image;
    };
    using Work = std::function<Outcome()>;

    // Charges, runs the work, refunds on any failure, records the success and answers.
    void chargedTranslation(httplib::Response& res, std::int64_t userId, DetailLevel detail,
                            bool screenshot, const Work& work);

    Database& _db;
    const CreditBook& _credits;
    const SystemConfig& _config;
    const DictionaryLoader& _dictionaries;
    OcrEngine& _ocr;
    MediaStore& _media;
};

} // namespace devserver
