/*
 * Decodes UTF-8 through decodeAt, which every scanner here shares, and holds small ASCII text
 * helpers. decodeAt never reads past the text and turns any bad sequence into U+FFFD with length
 * 1, so every loop advances by at least one byte and picks up again at the next byte. decodeUtf8
 * keeps each character with its offset, characterCount only counts, and isValidUtf8 tells a
 * replaced byte apart from a genuine U+FFFD in the text.
 */
#include "core/utf8.h"

#include <cctype>

namespace devserver {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Requires offset < text.size(). The lead byte's high bits give the length (110xxxxx is two bytes,
// 1110xxxx three, 11110xxx four); a stray continuation byte, or a lead of 0xF8 and above, is
// replaced.
Utf8Char decodeAt(std::string_view text, std::size_t offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
        return {lead, offset, 1};
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return {replacement, offset, 1};
    }
    // A sequence cut off by the end of the text is replaced rather than read past the end.
    if (offset + length > text.size())
        return {replacement, offset, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte))
            return {replacement, offset, 1};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it becomes
    // U+FFFD. Surrogates and values above U+10FFFF are replaced too.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate)
        return {replacement, offset, 1};
    return {codePoint, offset, length};
}

} // namespace

std::vector<Utf8Char> decodeUtf8(std::string_view text)
{
    std::vector<Utf8Char> chars;
    chars.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const Utf8Char decoded = decodeAt(text, offset);
        chars.push_back(decoded);
        offset += decoded.length;
    }
    return chars;
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        const Utf8Char decoded = decodeAt(text, offset);
        // A genuine U+FFFD in the text (EF BF BD) decodes with length 3, so only a replaced byte
        // of length 1 marks the text invalid.
        if (decoded.codePoint == replacement && decoded.length == 1
            && static_cast<unsigned char>(text[offset]) >= 0x80)
            return false;
        offset += decoded.length;
    }
    return true;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += decodeAt(text, offset).length)
        ++count;
    return count;
}

bool hasMoreCharactersThan(std::string_view text, std::size_t most)
{
    // Every character takes one to four bytes.
    if (text.size() <= most)
        return false;
    // With most = 10 and 45 bytes, (45 + 3) / 4 = 12, so the text has at least 12 characters and
    // the answer is true without decoding; only texts of 11 to 40 bytes need counting.
    if ((text.size() + 3) / 4 > most)
        return true;
    return characterCount(text) > most;
}

bool isHan(char32_t codePoint)
{
    return (codePoint >= 0x4E00 && codePoint <= 0x9FFF) || (codePoint >= 0x3400 && codePoint <= 0x4DBF)
           || (codePoint >= 0xF900 && codePoint <= 0xFAFF);
}

bool isLatinLetter(char32_t codePoint)
{
    if (codePoint < 0x80)
        return std::isalpha(static_cast<int>(codePoint)) != 0;
    // Accepts Latin-1 and Latin Extended letters from U+00C0 to U+024F, except the multiplication
    // sign U+00D7 and the division sign U+00F7.
    return codePoint >= 0xC0 && codePoint <= 0x24F && codePoint != 0xD7 && codePoint != 0xF7;
}

std::string toLowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string trimmed(std::string_view text)
{
    // Strips bytes that std::isspace calls whitespace from both ends; an all-space text gives an
    // empty string.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

} // namespace devserver
