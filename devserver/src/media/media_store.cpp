/*
 * Keeps image bytes as files with random names and maps their public "/media/<name>" paths back to
 * files. keep writes to a ".part" file and renames it into place. A ".part" name never matches the
 * name pattern, so fileFor cannot hand out a half-written image. fileFor accepts only 32 hex
 * digits plus a listed extension, so a name holding slashes or ".." never reaches the filesystem.
 */
#include "media/media_store.h"

#include "core/secure_random.h"

#include <fstream>
#include <regex>
#include <stdexcept>

namespace devserver {

namespace {

const std::string publicPrefix = "/media/";

bool isStoreName(const std::string& name)
{
    // Must accept the same names as routePattern's capture group; built once on first use.
    static const std::regex pattern(R"([0-9a-f]{32}\.(?:png|jpg|gif|bmp|tif|webp))");
    return std::regex_match(name, pattern);
}

} // namespace

MediaStore::MediaStore(std::filesystem::path dir)
    : _dir(std::move(dir))
{
    std::filesystem::create_directories(_dir);
}

std::string MediaStore::keep(const std::string& bytes, const std::string& extension)
{
    // randomHex(16) must give the 32 lower-case hex digits the pattern expects, and the extension
    // must be one it lists, or fileFor will reject the name.
    const std::string name = randomHex(16) + "." + extension;
    const auto partial = _dir / (name + ".part");
    {
        std::ofstream file(partial, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed write or flush throws before the rename, so no final-named file appears.
        if (!file.flush())
            throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, _dir / name);
    return publicPrefix + name;
}

std::optional<std::filesystem::path> MediaStore::fileFor(const std::string& name) const
{
    if (!isStoreName(name))
        return std::nullopt;
    const auto file = _dir / name;
    if (!std::filesystem::is_regular_file(file))
        return std::nullopt;
    return file;
}

void MediaStore::remove(const std::string& publicPath) const
{
    // Any path without the "/media/" prefix is left alone.
    if (publicPath.rfind(publicPrefix, 0) != 0)
        return;
    if (const auto file = fileFor(publicPath.substr(publicPrefix.size()))) {
        // A failed removal is ignored.
        std::error_code ignored;
        std::filesystem::remove(*file, ignored);
    }
}

} // namespace devserver
