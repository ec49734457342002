#include "accounts/password_reset_routes.h"

#include "accounts/account_store.h"
#include "accounts/dev_outbox.h"
#include "accounts/email_address.h"
#include "accounts/password_hash.h"
#include "accounts/password_rules.h"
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
constexpr std::int64_t resendInterval = 60;
constexpr std::int64_t maximumAttempts = 5;

const std::string invalidCode = "Invalid or expired verification code";

std::string codeHash(std::int64_t userId, const std::string& code)
{
    return sha256Hex(std::to_string(userId) + ":" + code);
}

std::string requiredText(const Json& body, const char* key, const char* missingMessage)
{
    std::string value = trimmed(string(body, key).value_or(""));
    if (value.empty())
        throw ApiError(400, missingMessage);
    return value;
}

Account accountFor(Database& tx, const std::string& email)
{
    auto account = findAccountByEmail(tx, email);
    if (!account)
        throw ApiError(404, "User not found");
    return *account;
}

} // namespace

PasswordResetRoutes::PasswordResetRoutes(Database& db, const SessionTokens& tokens, DevOutbox& outbox)
    : _db(db)
    , _tokens(tokens)
    , _outbox(outbox)
{
}

void PasswordResetRoutes::addRoutes(Router& router)
{
    router.post("/auth/email/password/reset-code", [this](const httplib::Request& req,
                                                          httplib::Response& res) {
        const Json body = jsonObjectBody(req);
        const std::string email = normalisedEmail(requiredText(body, "email", "Email is required"));
        const std::string code = randomDigits(6);
        _db.transaction([&](Database& tx) {
            const Account account = accountFor(tx, email);
            const std::int64_t now = unixNow();
            auto last = tx.prepare("SELECT created_at FROM reset_codes WHERE user_id = ?");
            last.bindAll(account.id);
            if (last.step() && now - last.int64(0) < resendInterval)
                throw ApiError(429, "Please wait 60 seconds before requesting another code");
            tx.prepare("INSERT OR REPLACE INTO reset_codes (user_id, code_hash, created_at, expires_at, "
                       "attempts) VALUES (?, ?, ?, ?, 0)")
                .bindAll(account.id, codeHash(account.id, code), now, now + codeLifetime)
                .run();
        });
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
        checkNewPassword(password);
        const std::string hash = hashPassword(password);
        // A wrong code still counts its attempt, so the refusal comes after the commit.
        const bool reset = _db.transaction([&](Database& tx) {
            const Account account = accountFor(tx, email);
            auto stored = tx.prepare("SELECT code_hash, expires_at, attempts FROM reset_codes WHERE user_id = ?");
            stored.bindAll(account.id);
            if (!stored.step() || stored.int64(1) <= unixNow() || stored.int64(2) >= maximumAttempts)
                throw ApiError(400, invalidCode);
            if (stored.text(0) != codeHash(account.id, code)) {
                tx.prepare("UPDATE reset_codes SET attempts = attempts + 1 WHERE user_id = ?")
                    .bindAll(account.id)
                    .run();
                return false;
            }
            setPasswordHash(tx, account.id, hash);
            tx.prepare("DELETE FROM reset_codes WHERE user_id = ?").bindAll(account.id).run();
            _tokens.revokeRefreshTokens(tx, account.id);
            _tokens.expireAccessTokens(tx, account.id);
            return true;
        });
        if (!reset)
            throw ApiError(400, invalidCode);
        sendOk(res, nullptr, "Password has been reset");
    });
}

} // namespace devserver
