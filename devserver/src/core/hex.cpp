/*
 * Writes bytes as lower-case hex, high nibble first, and hashes bytes with OpenSSL's SHA256 before
 * hex-encoding the digest.
 */
#include "core/hex.h"

#include <openssl/sha.h>

namespace devserver {

std::string toHex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // Byte 0xA5 gives 'a' then '5'; the cast to unsigned char keeps bytes above 0x7F from
        // being shifted as negative values.
        text.push_back(digits[value >> 4]);
        text.push_back(digits[value & 0x0f]);
    }
    return text;
}

std::string sha256Hex(std::string_view bytes)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    // The 32-byte digest becomes 64 hex characters.
    return toHex(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

} // namespace devserver
