#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// Base64url without padding, as JWTs write their parts.
std::string base64UrlEncode(std::string_view bytes);

// Decodes base64url with or without padding; nothing on any character outside the alphabet.
std::optional<std::string> base64UrlDecode(std::string_view text);

} // namespace devserver
