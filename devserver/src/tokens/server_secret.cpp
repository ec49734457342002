/*
 * Keeps the JWT signing key in the data folder. The first call creates the file exclusively and
 * writes 32 random bytes to it. Later calls read it back and refuse any file that is not a
 * regular, owner-only file of exactly 32 bytes.
 */
#include "tokens/server_secret.h"

#include "core/secure_random.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace devserver {

namespace {

constexpr std::size_t secretSize = 32;

std::runtime_error fileError(const std::string& what, const std::filesystem::path& file)
{
    return std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

std::string readSecret(const std::filesystem::path& file)
{
    // O_NOFOLLOW makes opening a symbolic link fail instead of reading its target.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        throw fileError("cannot open", file);
    struct stat info {};
    // The checks run through fstat on the open descriptor, so the file checked is the one read.
    // Any group or other permission bit causes a refusal.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 077) != 0) {
        ::close(fd);
        throw std::runtime_error(file.string()
                                 + " must be a regular file readable by its owner only (chmod 600)");
    }
    // One byte beyond the key size is requested so that an oversized file is noticed. A read of 33
    // bytes fails the length check, just as a short read does.
    std::string secret(secretSize + 1, '\0');
    const ssize_t length = ::read(fd, secret.data(), secret.size());
    ::close(fd);
    if (length != static_cast<ssize_t>(secretSize))
        throw std::runtime_error(file.string() + " does not hold a signing key of "
                                 + std::to_string(secretSize) + " bytes");
    secret.resize(secretSize);
    return secret;
}

} // namespace

std::string loadOrCreateServerSecret(const std::filesystem::path& dataDir)
{
    const auto file = dataDir / "jwt_secret";
    // With O_EXCL, creation fails with EEXIST when the file already exists. That case reads the
    // existing key instead of replacing it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return readSecret(file);
        throw fileError("cannot create", file);
    }
    const std::string secret = randomBytes(secretSize);
    const bool written = ::write(fd, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size())
                         && ::fsync(fd) == 0;
    ::close(fd);
    // A file that was not fully written and synced is removed, so the next start creates a fresh
    // key rather than refusing a short one.
    if (!written) {
        std::filesystem::remove(file);
        throw fileError("cannot write", file);
    }
    return secret;
}

} // namespace devserver
