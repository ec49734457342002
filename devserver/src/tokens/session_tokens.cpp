/*
 * Issues and checks session tokens, using the users and refresh_tokens tables as shared state.
 * renew does its whole decision inside one transaction: it looks the presented token up by hash,
 * chooses between retry, reuse, expiry and normal renewal, then calls issue and marks the old row
 * as replaced by the newly inserted one. userForAccessToken checks the JWT signature and expiry,
 * then compares its gen claim with the stored token_generation.
 */
#include "tokens/session_tokens.h"

#include "core/clock.h"
#include "core/hex.h"
#include "core/secure_random.h"
#include "store/database.h"
#include "tokens/base64url.h"
#include "tokens/jwt.h"

namespace devserver {

namespace {

// Returns nothing when the user row is gone. issue then signs gen 0, and userForAccessToken
// rejects the token, because an empty result never equals a claim.
std::optional<std::int64_t> tokenGeneration(Database& tx, std::int64_t userId)
{
    auto query = tx.prepare("SELECT token_generation FROM users WHERE id = ?");
    query.bindAll(userId);
    if (!query.step())
        return std::nullopt;
    return query.int64(0);
}

// Only JSON integers count, so an exp or gen sent as a string or a float is treated as missing.
std::optional<std::int64_t> integerClaim(const Json& claims, const char* name)
{
    const auto found = claims.find(name);
    if (found == claims.end() || !found->is_number_integer())
        return std::nullopt;
    return found->get<std::int64_t>();
}

} // namespace

SessionTokens::SessionTokens(Database& db, std::string secret, std::int64_t accessLifetimeSeconds,
                             std::int64_t refreshLifetimeSeconds)
    : _db(db)
    , _secret(std::move(secret))
    , _accessLifetime(accessLifetimeSeconds)
    , _refreshLifetime(refreshLifetimeSeconds)
{
}

TokenPair SessionTokens::issue(Database& tx, std::int64_t userId) const
{
    const std::int64_t now = unixNow();
    Json claims;
    claims["sub"] = std::to_string(userId);
    // Read through tx, so a generation bump made earlier in the same transaction is already
    // reflected in the new token.
    claims["gen"] = tokenGeneration(tx, userId).value_or(0);
    claims["iat"] = now;
    claims["exp"] = now + _accessLifetime;
    // A random jti keeps two tokens signed for the same user in the same second from being
    // identical.
    claims["jti"] = randomHex(8);

    // Only the SHA-256 hex of the refresh token is stored. The plain value exists only in the
    // returned pair.
    std::string refreshToken = base64UrlEncode(randomBytes(32));
    tx.prepare("INSERT INTO refresh_tokens (user_id, token_hash, created_at, expires_at) "
               "VALUES (?, ?, ?, ?)")
        .bindAll(userId, sha256Hex(refreshToken), now, now + _refreshLifetime)
        .run();
    return {signJwt(claims, _secret), std::move(refreshToken), _accessLifetime};
}

std::optional<TokenPair> SessionTokens::renew(std::string_view refreshToken) const
{
    if (refreshToken.empty())
        return std::nullopt;
    return _db.transaction([&](Database& tx) -> std::optional<TokenPair> {
        auto query = tx.prepare("SELECT id, user_id, expires_at, used_at, revoked, replaced_by "
                                "FROM refresh_tokens WHERE token_hash = ?");
        query.bindAll(sha256Hex(refreshToken));
        if (!query.step())
            return std::nullopt;
        const std::int64_t id = query.int64(0);
        const std::int64_t userId = query.int64(1);
        const std::int64_t expiresAt = query.int64(2);
        const std::optional<std::int64_t> usedAt = query.optionalInt64(3);
        const bool revoked = query.int64(4) != 0;
        const std::optional<std::int64_t> successor = query.optionalInt64(5);
        const std::int64_t now = unixNow();
        // Example: token A was renewed at t=100 into B, so A has used_at 100 and replaced_by B. If
        // A comes back at t=150 with a 900-second access lifetime and B is still unused and
        // unrevoked, B is revoked and A is renewed again below. In this retry case the expires_at
        // check is not reached.
        if (usedAt && _isRetryOfLostRenewal(tx, *usedAt, successor, now)) {
            tx.prepare("UPDATE refresh_tokens SET revoked = 1 WHERE id = ?").bindAll(*successor).run();
        } else if (usedAt || revoked) {
            // A refresh token seen twice has leaked somewhere: end every session of the user.
            revokeRefreshTokens(tx, userId);
            return std::nullopt;
        } else if (expiresAt <= now) {
            return std::nullopt;
        }
        // issue inserts the new refresh row, so lastInsertId right after this call is that row's
        // id. No other insert may come in between.
        TokenPair pair = issue(tx, userId);
        // Keeping used_at at its first value means repeated retries stay bounded to one access
        // lifetime after the first renewal.
        tx.prepare("UPDATE refresh_tokens SET used_at = ?, revoked = 1, replaced_by = ? WHERE id = ?")
            .bindAll(usedAt.value_or(now), tx.lastInsertId(), id)
            .run();
        return pair;
    });
}

bool SessionTokens::_isRetryOfLostRenewal(Database& tx, std::int64_t usedAt,
                                          std::optional<std::int64_t> successor,
                                          std::int64_t now) const
{
    // With no recorded successor, or outside the window where now - usedAt exceeds the access
    // lifetime, a reuse is never a retry.
    if (!successor || now - usedAt > _accessLifetime)
        return false;
    auto query = tx.prepare("SELECT used_at, revoked FROM refresh_tokens WHERE id = ?");
    query.bindAll(*successor);
    // The successor must still be fresh: its row exists, used_at is NULL and revoked is 0.
    return query.step() && !query.optionalInt64(0) && query.int64(1) == 0;
}

void SessionTokens::revokeRefreshTokens(Database& tx, std::int64_t userId) const
{
    // Covers every row of the user, used or not. Any of these tokens shown later falls into the
    // reuse branch of renew. Access tokens already issued stay valid until they expire or
    // expireAccessTokens runs.
    tx.prepare("UPDATE refresh_tokens SET revoked = 1 WHERE user_id = ?").bindAll(userId).run();
}

void SessionTokens::expireAccessTokens(Database& tx, std::int64_t userId) const
{
    // After this bump, every access token signed with the old gen fails the comparison in
    // userForAccessToken.
    tx.prepare("UPDATE users SET token_generation = token_generation + 1 WHERE id = ?")
        .bindAll(userId)
        .run();
}

std::optional<std::int64_t> SessionTokens::userForAccessToken(std::string_view token) const
{
    const auto claims = verifiedJwtClaims(token, _secret);
    if (!claims)
        return std::nullopt;
    const auto expiry = integerClaim(*claims, "exp");
    const auto generation = integerClaim(*claims, "gen");
    const auto subject = claims->find("sub");
    // The token is rejected unless exp is an integer later than now, gen is an integer and sub is
    // a string.
    if (!expiry || *expiry <= unixNow() || !generation || subject == claims->end()
        || !subject->is_string())
        return std::nullopt;
    std::int64_t userId = 0;
    try {
        // stoll throws on a sub that is not a number or is out of range, and that becomes a
        // rejection.
        userId = std::stoll(subject->get<std::string>());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Each accepted access token costs one database read. This read is what lets a generation bump
    // cut tokens off before their exp.
    const auto current = _db.transaction([&](Database& tx) { return tokenGeneration(tx, userId); });
    if (current != generation)
        return std::nullopt;
    return userId;
}

} // namespace devserver
