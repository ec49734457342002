/*
 * Signs and checks compact JWTs with HMAC-SHA256 through OpenSSL. Signing joins a fixed header and
 * the dumped claims, each base64url-encoded, and appends the encoded MAC of that text.
 * Verification first checks the MAC over everything before the last dot, then the header's alg,
 * and only then parses the claims; any failure yields nothing.
 */
#include "tokens/jwt.h"

#include "tokens/base64url.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace devserver {

namespace {

std::string hmacSha256(std::string_view secret, std::string_view message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A failed HMAC call becomes an exception rather than an empty signature.
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest,
              &length))
        throw std::runtime_error("HMAC failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::optional<Json> decodedObject(std::string_view part)
{
    const auto bytes = base64UrlDecode(part);
    if (!bytes)
        return std::nullopt;
    // Parsing with exceptions turned off returns a discarded value on bad JSON instead of
    // throwing. Valid JSON that is not an object is refused as well.
    Json value = Json::parse(*bytes, nullptr, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    return value;
}

} // namespace

std::string signJwt(const Json& claims, std::string_view secret)
{
    // The header never changes, so it is encoded once, on first use.
    static const std::string header = base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})");
    const std::string signingInput = header + "." + base64UrlEncode(claims.dump());
    return signingInput + "." + base64UrlEncode(hmacSha256(secret, signingInput));
}

std::optional<Json> verifiedJwtClaims(std::string_view token, std::string_view secret)
{
    // The token needs at least two dots. With more than two, the claims part runs from the first
    // dot to the last one and must then parse as a single JSON object.
    const auto firstDot = token.find('.');
    const auto lastDot = token.rfind('.');
    if (firstDot == std::string_view::npos || firstDot == lastDot)
        return std::nullopt;
    const auto signingInput = token.substr(0, lastDot);
    const auto signature = base64UrlDecode(token.substr(lastDot + 1));
    // The size check comes first because CRYPTO_memcmp compares only expected.size() bytes.
    // CRYPTO_memcmp itself takes the same time wherever the bytes differ.
    const std::string expected = hmacSha256(secret, signingInput);
    if (!signature || signature->size() != expected.size()
        || CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    // Only the algorithm we sign with is accepted, so "none" or a swapped algorithm never passes.
    const auto header = decodedObject(token.substr(0, firstDot));
    if (!header || header->value("alg", "") != "HS256")
        return std::nullopt;
    return decodedObject(token.substr(firstDot + 1, lastDot - firstDot - 1));
}

} // namespace devserver
