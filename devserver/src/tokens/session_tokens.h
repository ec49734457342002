#pragma once

#include "http/access_verifier.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class Database;

struct TokenPair {
    std::string accessToken;
    std::string refreshToken;
    std::int64_t expiresIn;
};

// Access tokens are short-lived signed JWTs carrying the user id and the user's token
// generation (bumped to cut every outstanding access token at once). Refresh tokens are random,
// stored only as SHA-256 hashes, and usable once: each renewal replaces the one presented, and
// presenting a used one revokes all of that user's refresh tokens.
//
// One exception keeps a client that lost a renewal's answer (killed, or cut off, between the
// server's commit and its own store) signed in: a used token shown again within one access-token
// lifetime, while the token that replaced it has never been used, is a retry. The unused
// replacement is retired and a new pair is issued. Once the replacement has been used, showing
// the old token is theft again.
class SessionTokens : public AccessVerifier {
public:
    SessionTokens(Database& db, std::string secret, std::int64_t accessLifetimeSeconds,
                  std::int64_t refreshLifetimeSeconds);

    // Issues a pair inside the caller's transaction.
    TokenPair issue(Database& tx, std::int64_t userId) const;

    // Renews with a refresh token; nothing when it is unknown, used (outside a retry), revoked
    // or expired.
    std::optional<TokenPair> renew(std::string_view refreshToken) const;

    // Both inside the caller's transaction.
    void revokeRefreshTokens(Database& tx, std::int64_t userId) const;
    void expireAccessTokens(Database& tx, std::int64_t userId) const;

    std::optional<std::int64_t> userForAccessToken(std::string_view token) const override;

private:
    bool _isRetryOfLostRenewal(Database& tx, std::int64_t usedAt, std::optional<std::int64_t> successor,
                               std::int64_t now) const;

    Database& _db;
    std::string _secret;
    std::int64_t _accessLifetime;
    std::int64_t _refreshLifetime;
};

} // namespace devserver
