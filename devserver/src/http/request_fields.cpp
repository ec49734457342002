/*
 * Reads typed fields from JSON request bodies and query strings, turning each refusal into an
 * ApiError with a message for the user and a 400, 404 or 415 status.
 */
#include "http/request_fields.h"

#include "core/utf8.h"
#include "http/api_error.h"

#include <httplib.h>

#include <charconv>

namespace devserver {

namespace {

// "application/json", in any case, with or without parameters such as a charset.
bool saysJson(const std::string& contentType)
{
    // Example: "Application/JSON; charset=utf-8" is cut at the ';', trimmed and lower-cased to
    // "application/json"; with no ';' find gives npos and the whole header is kept.
    const std::string mediaType = trimmed(std::string_view(contentType).substr(0, contentType.find(';')));
    return toLowerAscii(mediaType) == "application/json";
}

} // namespace

Json jsonObjectBody(const httplib::Request& req)
{
    // A web page may post plain text or a form to a server on this machine without asking first,
    // but never JSON: requiring it keeps other sites' pages out of these calls.
    if (!saysJson(req.get_header_value("Content-Type")))
        throw ApiError(415, "The request body must be JSON (Content-Type: application/json)");
    // Parsed without exceptions; malformed text comes back discarded and is refused below.
    Json body = Json::parse(req.body, nullptr, false);
    if (body.is_discarded())
        throw ApiError(400, "Malformed JSON body");
    if (!body.is_object())
        throw ApiError(400, "The request body must be a JSON object");
    return body;
}

std::optional<std::string> string(const Json& body, const char* key)
{
    const auto found = body.find(key);
    // Null is treated exactly like an absent key.
    if (found == body.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw ApiError(400, std::string("Field \"") + key + "\" must be a string");
    std::string value = found->get<std::string>();
    if (!isValidUtf8(value))
        throw ApiError(400, std::string("Field \"") + key + "\" is not valid UTF-8");
    return value;
}

std::string requiredString(const Json& body, const char* key, const std::string& missingMessage)
{
    // A present value of another type is still refused by string() with its own message, not
    // missingMessage.
    auto value = string(body, key);
    if (!value)
        throw ApiError(400, missingMessage);
    return *value;
}

std::optional<std::string> boundedString(const Json& body, const char* key, std::size_t longest)
{
    auto text = string(body, key);
    // The length check runs only after string() has accepted the type and the UTF-8.
    if (text && hasMoreCharactersThan(*text, longest))
        throw ApiError(400, std::string("Field \"") + key + "\" is too long");
    return text;
}

std::int64_t requiredInteger(const Json& body, const char* key)
{
    const auto found = body.find(key);
    if (found == body.end() || found->is_null())
        throw ApiError(400, std::string("Field \"") + key + "\" is required");
    // A fractional number such as 1.5 is refused here rather than truncated.
    if (!found->is_number_integer())
        throw ApiError(400, std::string("Field \"") + key + "\" must be an integer");
    return found->get<std::int64_t>();
}

std::int64_t integerOr(const Json& body, const char* key, std::int64_t fallback)
{
    const auto found = body.find(key);
    // A present value goes through requiredInteger, so a wrong type is refused instead of being
    // replaced by the fallback.
    return found == body.end() || found->is_null() ? fallback : requiredInteger(body, key);
}

std::int64_t boundedInteger(const Json& body, const char* key, std::int64_t fallback, std::int64_t minimum,
                            std::int64_t maximum)
{
    const std::int64_t value = integerOr(body, key, fallback);
    // The fallback is checked too; with a range of 1 to 100, a value of 0 gives "must be from 1 to
    // 100".
    if (value < minimum || value > maximum)
        throw ApiError(400, std::string("Field \"") + key + "\" must be from " + std::to_string(minimum) + " to "
                                + std::to_string(maximum));
    return value;
}

std::int64_t pathId(const httplib::Request& req)
{
    try {
        // stoll throws invalid_argument or out_of_range on an unusable capture; both become 404,
        // as if no such resource existed.
        return std::stoll(req.matches[1]);
    } catch (const std::exception&) {
        throw ApiError(404, "Not found");
    }
}

std::int64_t queryInteger(const httplib::Request& req, const char* name, std::int64_t fallback,
                          std::int64_t minimum, std::int64_t maximum)
{
    if (!req.has_param(name))
        return fallback;
    const std::string text = req.get_param_value(name);
    std::int64_t value = 0;
    // from_chars accepts no leading '+' or spaces and reports overflow as an error; for "12x" it
    // stops before the 'x', which the end check refuses.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum
        || value > maximum)
        throw ApiError(400, std::string("Query parameter \"") + name + "\" must be a whole number from "
                                + std::to_string(minimum) + " to " + std::to_string(maximum));
    return value;
}

} // namespace devserver
