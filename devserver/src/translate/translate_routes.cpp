/*
 * Registers the two paid translation endpoints: one for JSON text, and one for an uploaded image
 * read by OCR. Each handler validates its input and parses the levels before calling
 * chargedTranslation. chargedTranslation charges credits, runs the work, refunds on any failure,
 * then records history and returns the words with the new balance. The charge, the refund and the
 * history write each run in their own database transaction.
 */
#include "translate/translate_routes.h"

#include "billing/credit_book.h"
#include "config/system_config.h"
#include "core/utf8.h"
#include "dictionary/dictionaries.h"
#include "history/history_store.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "media/media_store.h"
#include "ocr/image_format.h"
#include "ocr/image_size.h"
#include "ocr/ocr_engine.h"
#include "store/database.h"
#include "translate/text_translator.h"

#include <httplib.h>

#include <iostream>

namespace devserver {

namespace {

// Character limit checked by hasMoreCharactersThan; the 413 message repeats it.
constexpr std::size_t longestText = 5000;

// A missing field defaults to low; an unrecognised value gives a 400.
DetailLevel detailFrom(const std::optional<std::string>& text)
{
    const auto detail = parseDetailLevel(text.value_or("low"));
    if (!detail)
        throw ApiError(400, "detail_level must be one of low, medium, high");
    return *detail;
}

// A missing field defaults to no filtering; an unrecognised value gives a 400.
FilterLevel filterFrom(const std::optional<std::string>& text)
{
    const auto filter = parseFilterLevel(text.value_or("none"));
    if (!filter)
        throw ApiError(400, "filter_level must be one of none, simple");
    return *filter;
}

// Reads a multipart text field. An absent field gives nullopt, so the default applies.
std::optional<std::string> formField(const httplib::Request& req, const char* name)
{
    if (!req.has_file(name))
        return std::nullopt;
    return req.get_file_value(name).content;
}

} // namespace

TranslateRoutes::TranslateRoutes(Database& db, const CreditBook& credits, const SystemConfig& config,
                                 const DictionaryLoader& dictionaries, OcrEngine& ocr, MediaStore& media)
    : _db(db)
    , _credits(credits)
    , _config(config)
    , _dictionaries(dictionaries)
    , _ocr(ocr)
    , _media(media)
{
}

// The charge is committed before the work runs, so if charging throws, the work never starts. High
// detail uses the cost_high rule, and medium and low use cost_normal.
void TranslateRoutes::chargedTranslation(httplib::Response& res, std::int64_t userId,
                                         DetailLevel detail, bool screenshot, const Work& work)
{
    const std::int64_t cost = _config.creditRule(detail == DetailLevel::high ? "cost_high" : "cost_normal");
    const auto kind = screenshot ? LedgerEntryKind::imageTranslation : LedgerEntryKind::textTranslation;
    _db.transaction([&](Database& tx) { _credits.charge(tx, userId, cost, kind); });

    Outcome outcome;
    try {
        outcome = work();
        // An empty result counts as a failure: it is refunded like any error and reported as a
        // 422.
        if (outcome.words.empty())
            throw ApiError(422, screenshot ? "No text was found in the image" : "No words to translate were found");
    } catch (const std::exception& error) {
        // The refund commits before the error propagates. ApiErrors are rethrown unchanged; other
        // exceptions are logged and replaced with a 500 saying the credits were refunded.
        _db.transaction([&](Database& tx) { _credits.grant(tx, userId, cost, LedgerEntryKind::refund); });
        if (const auto* refusal = dynamic_cast<const ApiError*>(&error))
            throw *refusal;
        std::cerr << "[devserver] translation failed: " << error.what() << std::endl;
        throw ApiError(500, "Translation failed, your credits were refunded");
    }

    Json words = Json::array();
    for (const WordEntry& word : outcome.words)
        words.push_back(wordJson(word, detail));
    Json result;
    result["words"] = words;
    // The balance is read after the charge, in the same transaction as the history write.
    const std::int64_t balance = _db.transaction([&](Database& tx) {
        addHistory(tx, userId, outcome.image, result, screenshot ? "quelm-dev-ocr" : "quelm-dev-dictionary");
        return _credits.balance(tx, userId);
    });
    // The response carries the words plus the cost and the balance, while only the words go into
    // history.
    Json data = result;
    data["credits_charged"] = cost;
    data["credit_balance"] = balance;
    sendOk(res, data, "Translation successful");
}

void TranslateRoutes::addRoutes(Router& router)
{
    router.postForUser("/translate/text", [this](const httplib::Request& req, httplib::Response& res,
                                                 std::int64_t userId) {
        // All validation comes before any charge: missing or blank text gives a 400, and text over
        // 5000 characters gives a 413.
        const Json body = jsonObjectBody(req);
        const std::string text = requiredString(body, "text", "Text is required");
        if (trimmed(text).empty())
            throw ApiError(400, "Text is required");
        if (hasMoreCharactersThan(text, longestText))
            throw ApiError(413, "Text is too long (at most 5000 characters)");
        const DetailLevel detail = detailFrom(string(body, "detail_level"));
        const FilterLevel filter = filterFrom(string(body, "filter_level"));
        // The lambda captures by reference and runs synchronously inside chargedTranslation,
        // building a TextTranslator over the current dictionaries.
        chargedTranslation(res, userId, detail, false, [&] {
            return Outcome{TextTranslator(_dictionaries.get()).translate(text, detail, filter), std::nullopt};
        });
    });

    router.postForUser("/translate/", [this](const httplib::Request& req, httplib::Response& res,
                                             std::int64_t userId) {
        // The format, the pixel count and the levels are all checked in turn before
        // chargedTranslation charges anything.
        if (!req.is_multipart_form_data() || !req.has_file("image"))
            throw ApiError(400, "An image file is required (multipart field \"image\")");
        const std::string& image = req.get_file_value("image").content;
        const auto extension = imageExtension(image);
        if (!extension)
            throw ApiError(400, "The uploaded file is not an image");
        // Measured from the header before anything is charged or decoded.
        const auto pixels = declaredPixelCount(image);
        if (!pixels)
            throw ApiError(400, "The uploaded image could not be read");
        // The message gives the limit in whole megapixels, rounded down by the integer division.
        if (*pixels > OcrEngine::largestImagePixels)
            throw ApiError(413, "The image is too large (at most "
                                    + std::to_string(OcrEngine::largestImagePixels / 1'000'000) + " megapixels)");
        const DetailLevel detail = detailFrom(formField(req, "detail_level"));
        const FilterLevel filter = filterFrom(formField(req, "filter_level"));
        chargedTranslation(res, userId, detail, true, [&] {
            std::string text;
            try {
                // OCR's invalid_argument becomes a 400, which chargedTranslation rethrows after
                // refunding.
                text = _ocr.read(image);
            } catch (const std::invalid_argument&) {
                throw ApiError(400, "The uploaded image could not be read");
            }
            auto words = TextTranslator(_dictionaries.get()).translate(text, detail, filter);
            // The image is stored only when words were found. An empty path from keep leaves the
            // history without an image.
            const std::string kept = words.empty() ? std::string() : _media.keep(image, *extension);
            return Outcome{std::move(words), kept.empty() ? std::nullopt : std::optional(kept)};
        });
    });
}

} // namespace devserver
