/*
 * Draws random bytes from OpenSSL's RAND_bytes and builds hex strings and decimal codes from them.
 */
#include "core/secure_random.h"

#include "core/hex.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace devserver {

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    // A count of 0 skips the generator and returns an empty string.
    if (count > 0
        && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count))
               != 1)
        throw std::runtime_error("the random generator failed");
    return bytes;
}

std::string randomHex(std::size_t byteCount)
{
    return toHex(randomBytes(byteCount));
}

std::string randomDigits(std::size_t digitCount)
{
    std::string digits;
    while (digits.size() < digitCount) {
        // 250 is the largest multiple of 10 below 256: rejecting the rest keeps digits uniform.
        for (const char byte : randomBytes(digitCount)) {
            const auto value = static_cast<unsigned char>(byte);
            if (value < 250 && digits.size() < digitCount)
                digits.push_back(static_cast<char>('0' + value % 10));
        }
    }
    return digits;
}

} // namespace devserver
