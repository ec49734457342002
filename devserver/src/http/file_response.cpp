/*
 * Streams files through the HTTP layer's content provider and maps file extensions to content
 * types.
 */
#include "http/file_response.h"

#include <httplib.h>

#include <fstream>
#include <map>
#include <memory>

namespace devserver {

void sendFile(httplib::Response& res, const std::filesystem::path& file, const std::string& contentType)
{
    // Shared so the provider's copies keep the stream open until the answer has been sent;
    // file_size throws when the file is missing.
    auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(file));
    res.set_content_provider(size, contentType,
                             [stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 // Each call sends at most 64 KiB, read from the offset it is
                                 // given; returning false when nothing was read or the sink
                                 // refuses ends the transfer.
                                 std::string buffer(std::min<std::size_t>(length, 64 * 1024), '\0');
                                 stream->seekg(static_cast<std::streamoff>(offset));
                                 stream->read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                                 const auto got = static_cast<std::size_t>(stream->gcount());
                                 return got > 0 && sink.write(buffer.data(), got);
                             });
}

std::string contentTypeFor(const std::filesystem::path& file)
{
    static const std::map<std::string, std::string> types{
        {".png", "image/png"},   {".jpg", "image/jpeg"}, {".gif", "image/gif"},
        {".bmp", "image/bmp"},   {".tif", "image/tiff"}, {".webp", "image/webp"},
        {".xml", "application/xml; charset=utf-8"},
    };
    // The extension keeps its dot and is matched case-sensitively, so "a.PNG" or "a.jpeg" gives
    // application/octet-stream.
    const auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

} // namespace devserver
