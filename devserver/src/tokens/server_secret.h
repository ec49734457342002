#pragma once

#include <filesystem>
#include <string>

namespace devserver {

// The signing key of this data folder: made from random bytes at first start and kept in
// "jwt_secret" readable by the owner only (0600). A looser file is refused, not used.
std::string loadOrCreateServerSecret(const std::filesystem::path& dataDir);

} // namespace devserver
