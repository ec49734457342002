#pragma once

#include <string>

namespace devserver {

// Cryptographically random bytes from OpenSSL; throws when the generator fails.
std::string randomBytes(std::size_t count);

// Random bytes written as lower-case hex (2 characters per byte).
std::string randomHex(std::size_t byteCount);

// A random decimal code of the given number of digits, without modulo bias.
std::string randomDigits(std::size_t digitCount);

} // namespace devserver
