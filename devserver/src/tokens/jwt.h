#pragma once

#include "core/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// HS256 JSON Web Tokens.
std::string signJwt(const Json& claims, std::string_view secret);

// The claims of a token whose header names HS256 and whose signature matches; nothing for
// any other token (expiry is the caller's rule).
std::optional<Json> verifiedJwtClaims(std::string_view token, std::string_view secret);

} // namespace devserver
