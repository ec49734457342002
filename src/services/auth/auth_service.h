#pragma once

#include "config/market_config.h"
#include "core/json.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

class ApiClient;

// The e-mail account calls. A failure the HTTP client reports becomes an AuthException whose
// message is already worded for the market; any other failure passes through unchanged.
class AuthService {
public:
    explicit AuthService(ApiClient& client);

    // The decoded answer; its "data" carries "token" and "refresh_token" on success.
    QCoro::Task<Json> loginWithEmail(QString email, QString password);
    // Sends "nickname" only when it is not empty.
    QCoro::Task<Json> registerWithEmail(QString email, QString password, QString nickname);
    // Asks the server to mail a verification code for a new password.
    QCoro::Task<Json> sendPasswordResetCode(QString email);
    // Sets a new password with the mailed code; does not sign the user in.
    QCoro::Task<Json> resetPassword(QString email, QString code, QString newPassword);

    // The server's "message" of an error body, when it has a non-empty one.
    static std::optional<QString> _extractErrorMessage(const Json& body);
    // The text the user sees for the server's `message`: in the CN market the known English
    // messages in Chinese (others unchanged, `fallback` when there is none); in the US market
    // the message itself or "Request failed".
    static QString _translateErrorMessage(const std::optional<QString>& message,
                                          const QString& fallback,
                                          AppMarket market = MarketConfig::market());

private:
    QCoro::Task<Json> _postCredentials(QString path, Json body, QString fallback);

    ApiClient& _client;
};
