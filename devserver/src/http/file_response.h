#pragma once

#include <filesystem>
#include <string>

namespace httplib {
struct Response;
}

namespace devserver {

// Streams a file as the answer, without reading it into memory first.
void sendFile(httplib::Response& res, const std::filesystem::path& file, const std::string& contentType);

// The content type for a file name's extension; application/octet-stream when unknown.
std::string contentTypeFor(const std::filesystem::path& file);

} // namespace devserver
