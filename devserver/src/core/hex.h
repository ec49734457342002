#pragma once

#include <string>
#include <string_view>

namespace devserver {

std::string toHex(std::string_view bytes);

// SHA-256 of the bytes, as lower-case hex: how secrets that must be found again are stored.
std::string sha256Hex(std::string_view bytes);

} // namespace devserver
