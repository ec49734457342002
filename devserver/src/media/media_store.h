#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace devserver {

// Kept images, under <data dir>/media, named by 128 random bits so a name cannot be guessed.
class MediaStore {
public:
    explicit MediaStore(std::filesystem::path dir);

    // Writes the image and gives the path clients fetch it from, relative to the server's
    // origin: "/media/<name>".
    std::string keep(const std::string& bytes, const std::string& extension);

    // The file behind a name, only for names this store hands out.
    std::optional<std::filesystem::path> fileFor(const std::string& name) const;

    void remove(const std::string& publicPath) const;

    static constexpr const char* routePattern = R"(/media/([0-9a-f]{32}\.(?:png|jpg|gif|bmp|tif|webp)))";

private:
    std::filesystem::path _dir;
};

} // namespace devserver
