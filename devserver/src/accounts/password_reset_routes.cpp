/*
 * Issues six-digit password reset codes and exchanges a right code for a new password. The code
 * request finds the account through accountId. It enforces the per-account interval in the same
 * transaction that writes the code hash, then delivers the plain code through DevOutbox after
 * commit. The reset request validates the new password, checks the throttles and hashes the
 * password outside the transaction. It then verifies the code in one transaction and, on success,
 * swaps the hash, deletes the code and ends sessions. SignInThrottle hears the outcome afterwards.
 */
#include "accounts/password_reset_routes.h"

#include "accounts/account_store.h"
#include "accounts/dev_outbox.h"
#include "accounts/email_address.h"
#include "accounts/password_hash.h"
#include "accounts/password_rules.h"
#include "accounts/sign_in_throttle.h"
#include "core/clock.h"
#include "core/hex.h"
#include "core/secure_random.h"
#include "core/utf8.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "store/database.h"
#include "tokens/session_tokens.h"

#include <httplib.h>

namespace devserver {

namespace {

constexpr std::int64_t codeLifetime = 600;
constexpr std::int64_t maximumAttempts = 5;

const std::string invalidCode = "Invalid or expired verification code";

// The user id is mixed in, so the same six digits hash differently for different accounts.
std::string codeHash(std::int64_t userId, const std::string& code)
{
    return sha256Hex(std::to_string(userId) + ":" + code);
}

std::string requiredText(const Json& body, const char* key, const char* missingMessage)
{
    // The value is trimmed, so a field of only spaces counts as missing. The email and code go
    // through here, but the new password does not.
    std::string value = trimmed(string(body, key).value_or(""));
    if (value.empty())
        throw ApiError(400, missingMessage);
    return value;
}

} // namespace

PasswordResetRoutes::PasswordResetRoutes(Database& db, const SessionTokens& tokens, DevOutbox& outbox,
                                         SignInThrottle& throttle, std::chrono::seconds codeInterval)
    : _db(db)
    , _tokens(tokens)
    , _outbox(outbox)
    , _throttle(throttle)
    , _codeInterval(codeInterval)
{
}

std::int64_t PasswordResetRoutes::accountId(const std::string& email, const httplib::Request& req,
                                            httplib::Response& res)
{
    // The address is checked before the lookup, so a blocked address gets 429 rather than 404.
    _throttle.checkAddress(req.remote_addr, res);
    const auto account = _db.transaction([&](Database& tx) { return findAccountByEmail(tx, email); });
    if (!account) {
        _throttle.unknownAccount(req.remote_addr);
        throw ApiError(404, "User not found");
    }
    return account->id;
}

void PasswordResetRoutes::addRoutes(Router& router)
{
    router.post("/auth/email/password/reset-code", [this](const httplib::Request& req,
                                                          httplib::Response& res) {
        const Json body = jsonObjectBody(req);
        const std::string email = normalisedEmail(requiredText(body, "email", "Email is required"));
        const std::int64_t id = accountId(email, req, res);
        // The code is drawn before the transaction. Only its hash is stored, and the plain code
        // goes only to the outbox.
        const std::string code = randomDigits(6);
        _db.transaction([&](Database& tx) {
            const std::int64_t now = unixNow();
            auto last = tx.prepare("SELECT created_at FROM reset_codes WHERE user_id = ?");
            last.bindAll(id);
            // Example with a 60 s interval: a code made at 1000 and a request at 1030 give 30 <
            // 60. The request gets 429, and the stored code is left as it was.
            if (last.step() && now - last.int64(0) < _codeInterval.count())
                throw ApiError(429, "Please wait " + std::to_string(_codeInterval.count())
                                        + " seconds before requesting another code");
            // A new code starts with 0 attempts and expires 600 s after it is created.
            tx.prepare("INSERT OR REPLACE INTO reset_codes (user_id, code_hash, created_at, expires_at, "
                       "attempts) VALUES (?, ?, ?, ?, 0)")
                .bindAll(id, codeHash(id, code), now, now + codeLifetime)
                .run();
        });
        // The mail is sent only after the transaction returns, so a refused request sends nothing.
        _outbox.deliver(email, "Quelm password reset code",
                        "Your verification code is " + code + ". It expires in 10 minutes.");
        sendOk(res, Json{{"expires_in", codeLifetime}}, "Verification code sent");
    });

    router.post("/auth/email/password/reset", [this](const httplib::Request& req,
                                                     httplib::Response& res) {
        const Json body = jsonObjectBody(req);
        const std::string email = normalisedEmail(requiredText(body, "email", "Email is required"));
        const std::string code = requiredText(body, "code", "Verification code is required");
        const std::string password = string(body, "new_password").value_or("");
        // The new password is checked before any lookup or throttle, so a too-short password costs
        // no try.
        checkNewPassword(password);
        const std::int64_t id = accountId(email, req, res);
        // The account's wrong codes count across its codes: a new code does not bring new tries.
        _throttle.checkAccount(id, SignInThrottle::Secret::resetCode, res);
        const std::string hash = hashPassword(password);
        // A wrong code still counts its attempt, so the refusal comes after the commit.
        const bool reset = _db.transaction([&](Database& tx) {
            auto stored = tx.prepare("SELECT code_hash, expires_at, attempts FROM reset_codes WHERE user_id = ?");
            stored.bindAll(id);
            // A missing, expired or exhausted code is refused without counting another attempt.
            // Because expiry is tested as equal-or-earlier, a code stops working at exactly
            // expires_at.
            if (!stored.step() || stored.int64(1) <= unixNow() || stored.int64(2) >= maximumAttempts)
                return false;
            // Example: at 4 attempts, a wrong code makes 5. Every later try then fails at the
            // check above, even with the right code.
            if (stored.text(0) != codeHash(id, code)) {
                tx.prepare("UPDATE reset_codes SET attempts = attempts + 1 WHERE user_id = ?").bindAll(id).run();
                return false;
            }
            setPasswordHash(tx, id, hash);
            // Deleting the row makes the code single-use.
            tx.prepare("DELETE FROM reset_codes WHERE user_id = ?").bindAll(id).run();
            _tokens.revokeRefreshTokens(tx, id);
            _tokens.expireAccessTokens(tx, id);
            return true;
        });
        if (!reset) {
            // Every false result from the transaction, including a missing or expired code, counts
            // for the address and in the account's code log.
            _throttle.wrongSecret(req.remote_addr, id, SignInThrottle::Secret::resetCode);
            throw ApiError(400, invalidCode);
        }
        _throttle.rightSecret(id, SignInThrottle::Secret::resetCode);
        sendOk(res, nullptr, "Password has been reset");
    });
}

} // namespace devserver
