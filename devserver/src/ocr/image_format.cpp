/*
 * Identifies an image format from its leading bytes by testing a table of magic sequences, each
 * compared at its own offset. It returns the extension of the first entry that matches, and
 * nothing when no entry matches.
 */
#include "ocr/image_format.h"

#include <array>
#include <string_view>

namespace devserver {

using namespace std::string_view_literals;

std::optional<std::string> imageExtension(const std::string& bytes)
{
    struct Signature {
        std::string_view magic;
        std::size_t offset;
        const char* extension;
    };
    static constexpr std::array<Signature, 8> signatures{{
        {"\x89PNG\r\n\x1a\n"sv, 0, "png"},
        {"\xff\xd8\xff"sv, 0, "jpg"},
        {"GIF87a"sv, 0, "gif"},
        {"GIF89a"sv, 0, "gif"},
        {"BM"sv, 0, "bmp"},
        {"II*\0"sv, 0, "tif"},
        {"MM\0*"sv, 0, "tif"},
        {"WEBP"sv, 8, "webp"},
    }};
    for (const Signature& signature : signatures) {
        // The length check runs before substr, so an input shorter than offset plus magic skips
        // that entry instead of being compared past its end.
        if (bytes.size() >= signature.offset + signature.magic.size()
            && std::string_view(bytes).substr(signature.offset, signature.magic.size()) == signature.magic)
            return signature.extension;
    }
    return std::nullopt;
}

} // namespace devserver
