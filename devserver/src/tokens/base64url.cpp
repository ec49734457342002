/*
 * Converts between bytes and base64url text by streaming bits through a small buffer. Encoding
 * emits one character per 6 bits and decoding emits one byte per 8 bits. No padding is written,
 * and trailing = signs are ignored on input.
 */
#include "tokens/base64url.h"

#include <array>
#include <cstdint>

namespace devserver {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Maps each alphabet character to its 6-bit value and every other byte to -1, which decoding
// treats as invalid. The table is built at compile time.
constexpr std::array<std::int8_t, 256> decodingTable()
{
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::int8_t i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = i;
    return table;
}

} // namespace

std::string base64UrlEncode(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char byte : bytes) {
        // The buffer keeps shifting left and its high bits fall off the uint32. Only the low bits
        // are ever masked out, so this does no harm.
        buffer = (buffer << 8) | static_cast<unsigned char>(byte);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text.push_back(alphabet[(buffer >> bits) & 0x3F]);
        }
    }
    // The 2 or 4 leftover bits are left-aligned into one last character. One input byte gives 2
    // characters, and two bytes give 3.
    if (bits > 0)
        text.push_back(alphabet[(buffer << (6 - bits)) & 0x3F]);
    return text;
}

std::optional<std::string> base64UrlDecode(std::string_view text)
{
    static constexpr auto table = decodingTable();
    while (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const std::int8_t value = table[static_cast<unsigned char>(c)];
        if (value < 0)
            return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        // Leftover bits fewer than 8 at the end are dropped. For example, a 2-character tail holds
        // 12 bits and yields one byte.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return bytes;
}

} // namespace devserver
