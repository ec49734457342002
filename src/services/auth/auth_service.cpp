/*
 * Posts e-mail sign-in, registration and password-reset requests and turns transport failures into
 * AuthException texts. Each public call builds a JSON body and hands it, with a market-worded
 * fallback, to _postCredentials, which returns the decoded body on success. On a TransportFailure
 * it pulls the server's message from the error body when there is one, and _translateErrorMessage
 * words it: unchanged in the US market, and otherwise matched against an ordered table of English
 * fragments that map to catalogue texts.
 */
#include "services/auth/auth_service.h"

#include "l10n/app_localizations.h"
#include "services/net/api_client.h"
#include "services/net/server_api.h"
#include "services/net/service_failure.h"

#include <array>

namespace {

// The known English messages of the server and the catalogue's wording of them.
struct MessageRule {
    // Each fragment given must occur in the lower-cased message.
    std::array<const char*, 2> fragments;
    // Pointer to the AuthTexts getter that gives the user's wording.
    QString (AuthTexts::*userText)() const;
};

// Checked in order: the first match wins, so "invalid password" is never read as a bad code.
const std::array<MessageRule, 11> cnMessageRules{{
    {{"invalid password", nullptr}, &AuthTexts::wrongPassword},
    {{"incorrect password", nullptr}, &AuthTexts::wrongPassword},
    {{"user not found", nullptr}, &AuthTexts::unknownAccount},
    {{"email not found", nullptr}, &AuthTexts::unknownAccount},
    {{"email is required", nullptr}, &AuthTexts::validEmailRequired},
    {{"wait 60 seconds", nullptr}, &AuthTexts::tooManyRequests},
    {{"too many requests", nullptr}, &AuthTexts::tooManyRequests},
    {{"invalid", "code"}, &AuthTexts::invalidOrExpiredCode},
    {{"at least 6 characters", nullptr}, &AuthTexts::passwordTooShortForServer},
    {{"already exists", nullptr}, &AuthTexts::emailAlreadyRegistered},
    {{"already registered", nullptr}, &AuthTexts::emailAlreadyRegistered},
}};

bool containsAll(const QString& text, const std::array<const char*, 2>& fragments)
{
    // A null slot is skipped, so one-fragment rules fill only the first; e.g. "invalid
    // verification code" matches {"invalid", "code"}.
    for (const char* fragment : fragments) {
        if (fragment && !text.contains(QLatin1String(fragment)))
            return false;
    }
    return true;
}

} // namespace

AuthService::AuthService(ApiClient& client)
    : _client(client)
{
}

QCoro::Task<Json> AuthService::loginWithEmail(QString email, QString password)
{
    // Strings go over as std::string, that is UTF-8 from toStdString.
    Json body{{"email", email.toStdString()}, {"password", password.toStdString()}};
    return _postCredentials(QString::fromLatin1(ServerApi::emailLogin), std::move(body),
                            AppLocalizations::forMarket().signInFailed());
}

QCoro::Task<Json> AuthService::registerWithEmail(QString email, QString password,
                                                 QString nickname)
{
    Json body{{"email", email.toStdString()}, {"password", password.toStdString()}};
    if (!nickname.isEmpty())
        body["nickname"] = nickname.toStdString();
    return _postCredentials(QString::fromLatin1(ServerApi::emailRegister), std::move(body),
                            AppLocalizations::forMarket().registrationFailed());
}

QCoro::Task<Json> AuthService::sendPasswordResetCode(QString email)
{
    Json body{{"email", email.toStdString()}};
    return _postCredentials(QString::fromLatin1(ServerApi::passwordResetCode), std::move(body),
                            AppLocalizations::forMarket().resetCodeFailed());
}

QCoro::Task<Json> AuthService::resetPassword(QString email, QString code, QString newPassword)
{
    Json body{{"email", email.toStdString()},
              {"code", code.toStdString()},
              {"new_password", newPassword.toStdString()}};
    return _postCredentials(QString::fromLatin1(ServerApi::passwordReset), std::move(body),
                            AppLocalizations::forMarket().passwordResetFailed());
}

QCoro::Task<Json> AuthService::_postCredentials(QString path, Json body, QString fallback)
{
    std::optional<QString> message;
    try {
        const ApiResponse response = co_await _client.post(std::move(path), std::move(body));
        co_return response.body;
    } catch (const TransportFailure& failure) {
        // A failure carrying no response leaves message empty, so the caller's fallback, or in the
        // US the generic text, is shown.
        if (failure.response())
            message = _extractErrorMessage(failure.response()->body);
    }
    // Reached only from the catch; any other exception type escapes before this line unchanged.
    throw AuthException(_translateErrorMessage(message, fallback));
}

std::optional<QString> AuthService::_extractErrorMessage(const Json& body)
{
    // An empty message would show an empty snack bar: the fallback says more.
    auto message = jsonMemberText(body, "message");
    // For example "   " gives none, while " Wrong " is kept untrimmed.
    if (message && message->trimmed().isEmpty())
        return std::nullopt;
    return message;
}

QString AuthService::_translateErrorMessage(const std::optional<QString>& message,
                                            const QString& fallback, AppMarket market)
{
    const AppLocalizations& texts = AppLocalizations::forMarket(market);
    // The server writes in English: the English interface shows its words as they are.
    if (MarketConfig::isUS(market))
        return message.value_or(texts.requestFailedWithoutMessage());
    if (!message)
        return fallback;
    // Lower-casing lets the fragments match any capitalisation, e.g. "User Not Found" gives
    // unknownAccount.
    const QString lowered = message->toLower();
    for (const MessageRule& rule : cnMessageRules) {
        if (containsAll(lowered, rule.fragments))
            return (texts.*rule.userText)();
    }
    // An unmatched message is shown in the server's own English.
    return *message;
}
