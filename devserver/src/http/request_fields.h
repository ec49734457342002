#pragma once

#include "core/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace httplib {
struct Request;
}

namespace devserver {

// The request body as a JSON object; refuses another content type with 415, and malformed JSON
// and other JSON values with 400.
Json jsonObjectBody(const httplib::Request& req);

// A text member: absent or null gives nothing, any other type is refused with 400.
std::optional<std::string> string(const Json& body, const char* key);

// A text member that must be present; missing gives 400 with missingMessage.
std::string requiredString(const Json& body, const char* key, const std::string& missingMessage);

// A text member of at most `longest` characters (absent or null gives nothing).
std::optional<std::string> boundedString(const Json& body, const char* key, std::size_t longest);

// An integer member that must be present.
std::int64_t requiredInteger(const Json& body, const char* key);

// An integer member, or `fallback` when it is absent or null; another type is refused with 400.
std::int64_t integerOr(const Json& body, const char* key, std::int64_t fallback);

// An integer member within [minimum, maximum] (absent or null gives fallback); 400 otherwise,
// naming the range.
std::int64_t boundedInteger(const Json& body, const char* key, std::int64_t fallback, std::int64_t minimum,
                            std::int64_t maximum);

// The identifier the path's first group captured; 404 when it is no whole number.
std::int64_t pathId(const httplib::Request& req);

// A whole-number query parameter within [minimum, maximum]; absent gives fallback.
std::int64_t queryInteger(const httplib::Request& req, const char* name, std::int64_t fallback,
                          std::int64_t minimum, std::int64_t maximum);

} // namespace devserver
