#include "ocr/image_size.h"

#include "ocr/image_format.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace devserver {

namespace {

std::optional<std::uint64_t> area(std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The size of the info header picks 16- or 32-bit dimensions; a negative height means rows
// stored top-down.
std::optional<std::uint64_t> bmpPixels(std::string_view bytes)
{
    if (bytes.size() < 26)
        return std::nullopt;
    if (littleEndian(bytes, 14, 4) == 12)
        return area(littleEndian(bytes, 18, 2), littleEndian(bytes, 20, 2));
    const auto height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
    return area(static_cast<std::int32_t>(littleEndian(bytes, 18, 4)), std::abs(std::int64_t{height}));
}

// The decoder reads every frame, each as large as its descriptor says, into a canvas of the
// logical screen's size: walks the blocks, skipping colour tables and data.
std::optional<std::uint64_t> gifPixels(std::string_view bytes)
{
    const auto colourTable = [](unsigned char flags) { return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0u; };
    const auto skipSubBlocks = [&](std::size_t at) {
        while (at < bytes.size() && bytes[at] != 0)
            at += 1 + static_cast<unsigned char>(bytes[at]);
        return at + 1;
    };
    if (bytes.size() < 13)
        return std::nullopt;
    const auto screen = area(littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2));
    std::uint64_t frames = 0;
    std::size_t at = 13 + colourTable(static_cast<unsigned char>(bytes[10]));
    while (at < bytes.size() && bytes[at] != 0x3B) {
        if (bytes[at] == 0x21) {
            at = skipSubBlocks(at + 2);
        } else if (bytes[at] == 0x2C && at + 10 <= bytes.size()) {
            frames += area(littleEndian(bytes, at + 5, 2), littleEndian(bytes, at + 7, 2)).value_or(0);
            at = skipSubBlocks(at + 11 + colourTable(static_cast<unsigned char>(bytes[at + 9])));
        } else {
            break;
        }
    }
    if (!screen || frames == 0)
        return std::nullopt;
    return std::max(*screen, frames);
}

// Leptonica's own header readers, which stop before the pixel data.
std::optional<std::uint64_t> headerPixels(const std::string& format, std::string_view bytes)
{
    const auto* data = reinterpret_cast<const l_uint8*>(bytes.data());
    const std::size_t size = bytes.size();
    l_int32 width = 0, height = 0;
    l_int32 unused[5]{}; // depth, samples, colour map and the like
    l_ok failed = 1;
    if (format == "png")
        failed = readHeaderMemPng(data, size, &width, &height, &unused[0], &unused[1], &unused[2]);
    else if (format == "jpg")
        failed = readHeaderMemJpeg(data, size, &width, &height, &unused[0], &unused[1], &unused[2]);
    else if (format == "tif")
        failed = readHeaderMemTiff(data, size, 0, &width, &height, &unused[0], &unused[1], &unused[2], &unused[3],
                                   &unused[4]);
    else if (format == "webp")
        failed = readHeaderMemWebP(data, size, &width, &height, &unused[0]);
    return failed ? std::nullopt : area(width, height);
}

} // namespace

std::optional<std::uint64_t> declaredPixelCount(const std::string& bytes)
{
    const auto format = imageExtension(bytes);
    if (!format)
        return std::nullopt;
    // Leptonica reads no header of these two without decoding the image.
    if (*format == "bmp")
        return bmpPixels(bytes);
    if (*format == "gif")
        return gifPixels(bytes);
    return headerPixels(*format, bytes);
}

} // namespace devserver
