/*
 * Serves e-mail registration, e-mail sign-in and token renewal. Each handler parses a JSON object
 * body, validates it and reports failures by throwing ApiError. Registration and sign-in both end
 * in sessionJson, which pairs freshly issued tokens with the account's public profile. Sign-in
 * consults SignInThrottle before the lookup and again before the password check, and reports the
 * outcome back to it. Slow password hashing and checking run outside any database transaction.
 */
#include "accounts/auth_routes.h"

#include "accounts/account_store.h"
#include "accounts/email_address.h"
#include "accounts/password_hash.h"
#include "accounts/password_rules.h"
#include "accounts/sign_in_throttle.h"
#include "billing/credit_book.h"
#include "config/system_config.h"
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

// The address is normalised before the emptiness check, so an address of only spaces is refused as
// missing.
std::string emailFrom(const Json& body)
{
    const std::string email = normalisedEmail(string(body, "email").value_or(""));
    if (email.empty())
        throw ApiError(400, "Email is required");
    return email;
}

std::string passwordFrom(const Json& body)
{
    const std::string password = string(body, "password").value_or("");
    if (password.empty())
        throw ApiError(400, "Password is required");
    return password;
}

// Gives the same token fields as the refresh answer, plus the signed-in user's profile.
Json sessionJson(const TokenPair& pair, const Account& account)
{
    Json data;
    data["token"] = pair.accessToken;
    data["refresh_token"] = pair.refreshToken;
    data["expires_in"] = pair.expiresIn;
    data["user"] = profileJson(account);
    return data;
}

} // namespace

AuthRoutes::AuthRoutes(Database& db, const SessionTokens& tokens, const CreditBook& credits,
                       const SystemConfig& config, SignInThrottle& throttle)
    : _db(db)
    , _tokens(tokens)
    , _credits(credits)
    , _config(config)
    , _throttle(throttle)
{
}

void AuthRoutes::addRoutes(Router& router)
{
    router.post("/auth/email/register", [this](const httplib::Request& req, httplib::Response& res) {
        const Json body = jsonObjectBody(req);
        const std::string email = emailFrom(body);
        if (!looksLikeEmail(email))
            throw ApiError(400, "Please enter a valid email address");
        const std::string password = passwordFrom(body);
        checkNewPassword(password);
        auto nickname = string(body, "nickname");
        // A nickname of only whitespace is stored as absent, while a kept nickname is stored as
        // given, untrimmed.
        if (nickname && trimmed(*nickname).empty())
            nickname.reset();
        if (nickname && hasMoreCharactersThan(*nickname, 64))
            throw ApiError(400, "Nickname must be at most 64 characters");

        // The slow hash runs before the database is locked.
        const std::string hash = hashPassword(password);
        const Json data = _db.transaction([&](Database& tx) {
            // The duplicate check and the insert share one transaction, so a taken address is
            // refused with 409 before anything is written.
            if (findAccountByEmail(tx, email))
                throw ApiError(409, "This email is already registered");
            const std::int64_t id = createAccount(tx, email, nickname, hash);
            // The register gift is granted in the same transaction as the new account, and
            // last_daily_gift is then set to today's date.
            _credits.grant(tx, id, _config.creditRule("register_gift"), LedgerEntryKind::registerGift);
            tx.prepare("UPDATE users SET last_daily_gift = date('now') WHERE id = ?").bindAll(id).run();
            // The account is read back rather than built from the inputs, so the profile shows the
            // stored created_at.
            return sessionJson(_tokens.issue(tx, id), *findAccountById(tx, id));
        });
        sendOk(res, data, "Registration successful");
    });

    router.post("/auth/email/login", [this](const httplib::Request& req, httplib::Response& res) {
        const Json body = jsonObjectBody(req);
        const std::string email = emailFrom(body);
        const std::string password = passwordFrom(body);
        // The address is checked before the lookup, so a blocked address gets 429 and learns
        // nothing about whether the account exists.
        _throttle.checkAddress(req.remote_addr, res);
        const auto account = _db.transaction([&](Database& tx) { return findAccountByEmail(tx, email); });
        if (!account) {
            // An unknown address counts only against the requesting address, since there is no
            // account to charge.
            _throttle.unknownAccount(req.remote_addr);
            throw ApiError(404, "User not found");
        }
        // This check runs before passwordMatches, so a blocked account is refused without running
        // the slow scrypt check.
        _throttle.checkAccount(account->id, SignInThrottle::Secret::password, res);
        if (!passwordMatches(password, account->passwordHash)) {
            // A wrong password counts once for the address and once in this account's password
            // log.
            _throttle.wrongSecret(req.remote_addr, account->id, SignInThrottle::Secret::password);
            throw ApiError(401, "Invalid password");
        }
        _throttle.rightSecret(account->id, SignInThrottle::Secret::password);
        // The lookup transaction has already ended, so the account copy it returned feeds the
        // profile. The daily gift and the tokens share a second transaction.
        const Json data = _db.transaction([&](Database& tx) {
            _credits.grantDailyGiftIfDue(tx, account->id);
            return sessionJson(_tokens.issue(tx, account->id), *account);
        });
        sendOk(res, data, "Login successful");
    });

    router.post("/auth/refresh", [this](const httplib::Request& req, httplib::Response& res) {
        const Json body = jsonObjectBody(req);
        // A missing refresh_token becomes an empty string and is passed to renew like any other.
        // This route has no throttle check.
        const auto pair = _tokens.renew(string(body, "refresh_token").value_or(""));
        if (!pair)
            throw ApiError(401, "Invalid or expired refresh token");
        Json data;
        data["token"] = pair->accessToken;
        data["refresh_token"] = pair->refreshToken;
        data["expires_in"] = pair->expiresIn;
        sendOk(res, data, "Token refreshed");
    });
}

} // namespace devserver
