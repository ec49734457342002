#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// One decoded character and where its bytes start in the text.
struct Utf8Char {
    char32_t codePoint;
    std::size_t offset;
    std::size_t length;
};

// Decodes UTF-8; a malformed byte becomes U+FFFD of length 1, so any input is safe to scan.
std::vector<Utf8Char> decodeUtf8(std::string_view text);

bool isValidUtf8(std::string_view text);

// The characters decodeUtf8 would give, counted without storing them.
std::size_t characterCount(std::string_view text);

// Whether the text has more than `most` characters. Its byte length settles most texts at once,
// so a huge text is refused without being read through.
bool hasMoreCharactersThan(std::string_view text, std::size_t most);

// Chinese ideographs (the unified blocks and their first extension).
bool isHan(char32_t codePoint);

// Letters of the Latin alphabet, plain or accented.
bool isLatinLetter(char32_t codePoint);

std::string toLowerAscii(std::string_view text);

std::string trimmed(std::string_view text);

} // namespace devserver
