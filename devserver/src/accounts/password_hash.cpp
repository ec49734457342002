/*
 * Derives and checks scrypt password hashes through OpenSSL. hashPassword draws a salt, runs
 * scrypt with the default costs and writes the costs, salt and hash into one '$'-separated string.
 * passwordMatches splits that string, bounds-checks the costs and decodes the salt and hash. It
 * then reruns scrypt with the stored costs and compares the results in constant time.
 */
#include "accounts/password_hash.h"

#include "core/secure_random.h"
#include "tokens/base64url.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <sstream>
#include <stdexcept>
#include <vector>

namespace devserver {

namespace {

constexpr int defaultLogN = 15;
constexpr int defaultR = 8;
constexpr int defaultP = 1;
constexpr std::size_t hashSize = 32;
// This is 256 MiB, passed to OpenSSL as the most memory scrypt may use. The defaults need about
// 128·N·r bytes, which comes to 32 MiB.
constexpr std::uint64_t memoryLimit = 256ull << 20;

// Runs scrypt with N = 2^logN into a 32-byte hash; the default logN of 15 gives N = 32768. Any
// OpenSSL failure, including parameters that need more than memoryLimit, throws.
std::string scrypt(std::string_view password, std::string_view salt, int logN, int r, int p)
{
    std::string hash(hashSize, '\0');
    if (EVP_PBE_scrypt(password.data(), password.size(),
                       reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                       std::uint64_t{1} << logN, static_cast<std::uint64_t>(r),
                       static_cast<std::uint64_t>(p), memoryLimit,
                       reinterpret_cast<unsigned char*>(hash.data()), hash.size())
        != 1)
        throw std::runtime_error("scrypt failed");
    return hash;
}

std::vector<std::string> fields(std::string_view stored)
{
    std::vector<std::string> parts;
    std::stringstream stream{std::string(stored)};
    for (std::string part; std::getline(stream, part, '$');)
        parts.push_back(part);
    return parts;
}

// Accepts only a whole decimal text inside [minimum, maximum]. Trailing characters, overflow and
// non-numbers give false.
bool parseSmall(const std::string& text, int minimum, int maximum, int& value)
{
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size() && value >= minimum && value <= maximum;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::string hashPassword(std::string_view password)
{
    const std::string salt = randomBytes(16);
    std::ostringstream stored;
    // Base64url output contains no '$', so the six fields split back cleanly.
    stored << "scrypt$" << defaultLogN << '$' << defaultR << '$' << defaultP << '$'
           << base64UrlEncode(salt) << '$'
           << base64UrlEncode(scrypt(password, salt, defaultLogN, defaultR, defaultP));
    return stored.str();
}

bool passwordMatches(std::string_view password, std::string_view stored)
{
    const auto parts = fields(stored);
    int logN = 0, r = 0, p = 0;
    // These bounds cap the cost a stored form can demand before scrypt runs.
    if (parts.size() != 6 || parts[0] != "scrypt" || !parseSmall(parts[1], 10, 20, logN)
        || !parseSmall(parts[2], 1, 32, r) || !parseSmall(parts[3], 1, 16, p))
        return false;
    const auto salt = base64UrlDecode(parts[4]);
    const auto expected = base64UrlDecode(parts[5]);
    // The length check keeps the fixed-size comparison below within the decoded hash.
    if (!salt || !expected || expected->size() != hashSize)
        return false;
    const std::string actual = scrypt(password, *salt, logN, r, p);
    return CRYPTO_memcmp(actual.data(), expected->data(), hashSize) == 0;
}

} // namespace devserver
