/*
 * Lowers UTF-8 on a copy of the input, in place. Runs of eight ASCII bytes go through one
 * word-wide bit trick and other ASCII bytes go one at a time. Each multi-byte sequence is decoded,
 * lowered with QChar::toLower and re-encoded at the same length. Malformed input, or a mapping
 * that changes the byte length, drops the copy and redoes the whole input through QString's UCS-4
 * form.
 */
#include "core/lower_case.h"

#include <QList>
#include <QString>

#include <cstring>
#include <optional>

namespace {

// A word ANDed with this is zero only when all eight bytes are below 0x80, which is the test for
// the fast path.
constexpr quint64 highBits = 0x8080808080808080;

// Lowers eight ASCII bytes at once: a byte gets 0x20 added exactly when it lies in 'A'..'Z'.
quint64 lowerAsciiWord(quint64 word)
{
    // Each byte is below 0x80 here, so neither sum carries into the next byte. Adding 0x3f sets a
    // byte's top bit from 'A' (0x41) up, and adding 0x25 sets it from 0x5b, just past 'Z'. The XOR
    // keeps the top bit only for 'A'..'Z', and shifting it down two gives 0x20, which OR adds: 'M'
    // 0x4d becomes 0x6d.
    const quint64 upper = ((word + 0x3f3f3f3f3f3f3f3f) ^ (word + 0x2525252525252525)) & highBits;
    return word | (upper >> 2);
}

// CJK, kana, Hangul syllables and the like have no case; skipping them keeps Chinese text fast.
bool isCaseless(char32_t codePoint)
{
    return (codePoint >= 0x2e80 && codePoint < 0xa640) || (codePoint >= 0xac00 && codePoint < 0xd800);
}

int sequenceLength(uchar lead)
{
    if (lead >= 0xf0 && lead < 0xf5)
        return 4;
    if (lead >= 0xe0)
        return lead < 0xf0 ? 3 : 0;
    return lead >= 0xc2 ? 2 : 0;
}

// The code point at `bytes` of `length` bytes, or nothing for a malformed sequence.
std::optional<char32_t> decode(const uchar* bytes, int length)
{
    // 0x7f >> length keeps the lead byte's payload bits, 0x1f for two bytes. For C3 A9 that gives
    // 0x03, then (0x03 << 6) | 0x29 = 0xe9.
    char32_t codePoint = bytes[0] & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xc0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (bytes[i] & 0x3f);
    }
    // Overlong forms are rejected (E0 80 80 decodes to 0, below 0x800), as are values past
    // U+10FFFF and surrogates.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10ffff
        || (codePoint >= 0xd800 && codePoint < 0xe000))
        return std::nullopt;
    return codePoint;
}

int encodedLength(char32_t codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

void encode(char32_t codePoint, uchar* bytes, int length)
{
    const uchar leads[] = {0, 0, 0xc0, 0xe0, 0xf0};
    for (int i = length - 1; i > 0; --i) {
        bytes[i] = uchar(0x80 | (codePoint & 0x3f));
        codePoint >>= 6;
    }
    bytes[0] = length == 1 ? uchar(codePoint) : uchar(leads[length] | codePoint);
}

// The few texts with malformed UTF-8 or a letter whose lower case is longer or shorter.
QByteArray lowerCaseByCharacters(QByteArrayView utf8)
{
    QList<uint> codePoints = QString::fromUtf8(utf8).toUcs4();
    for (uint& codePoint : codePoints)
        codePoint = QChar::toLower(char32_t(codePoint));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             codePoints.size())
        .toUtf8();
}

} // namespace

QByteArray lowerCaseUtf8(QByteArrayView utf8)
{
    QByteArray lowered(utf8.data(), utf8.size());
    auto* bytes = reinterpret_cast<uchar*>(lowered.data());
    const qsizetype size = lowered.size();
    qsizetype i = 0;
    while (i < size) {
        quint64 word;
        // memcpy reads the eight bytes whatever their alignment, and the comma expression loads
        // the word before testing it.
        if (i + 8 <= size && (std::memcpy(&word, bytes + i, 8), (word & highBits) == 0)) {
            word = lowerAsciiWord(word);
            std::memcpy(bytes + i, &word, 8);
            i += 8;
            continue;
        }
        if (bytes[i] < 0x80) {
            bytes[i] = uchar(bytes[i] - 'A') < 26 ? uchar(bytes[i] + 32) : bytes[i];
            ++i;
            continue;
        }
        const int length = sequenceLength(bytes[i]);
        const auto codePoint = length && i + length <= size ? decode(bytes + i, length)
                                                            : std::nullopt;
        if (!codePoint)
            return lowerCaseByCharacters(utf8);
        const char32_t lower = isCaseless(*codePoint) ? *codePoint : QChar::toLower(*codePoint);
        if (lower != *codePoint) {
            // A lower case of another byte length cannot be written in place. For example, U+0130
            // (two bytes) lowers to 'i' (one byte), so the whole original input is redone by
            // characters.
            if (encodedLength(lower) != length)
                return lowerCaseByCharacters(utf8);
            encode(lower, bytes + i, length);
        }
        i += length;
    }
    return lowered;
}
