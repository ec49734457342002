#include "services/auth/auth_service.h"

#include "services/net/api_client.h"
#include "services/net/server_api.h"
#include "services/net/service_failure.h"

#include <array>

namespace {

// The known English messages of the server and their Chinese wording.
struct MessageRule {
    // Each fragment given must occur in the lower-cased message.
    std::array<const char*, 2> fragments;
    QString userText;
};

const QString wrongPassword = QStringLiteral("密码错误，请重新输入");
const QString unknownAccount = QStringLiteral("该用户/邮箱不存在");
const QString tooFrequent = QStringLiteral("请求过于频繁，请稍后再试");
const QString alreadyRegistered = QStringLiteral("该邮箱已被注册，请直接登录");

// Checked in order: the first match wins, so "invalid password" is never read as a bad code.
const std::array<MessageRule, 11> cnMessageRules{{
    {{"invalid password", nullptr}, wrongPassword},
    {{"incorrect password", nullptr}, wrongPassword},
    {{"user not found", nullptr}, unknownAccount},
    {{"email not found", nullptr}, unknownAccount},
    {{"email is required", nullptr}, QStringLiteral("请输入有效的邮箱地址")},
    {{"wait 60 seconds", nullptr}, tooFrequent},
    {{"too many requests", nullptr}, tooFrequent},
    {{"invalid", "code"}, QStringLiteral("验证码无效或已过期")},
    {{"at least 6 characters", nullptr}, QStringLiteral("密码长度不能少于6位")},
    {{"already exists", nullptr}, alreadyRegistered},
    {{"already registered", nullptr}, alreadyRegistered},
}};

bool containsAll(const QString& text, const std::array<const char*, 2>& fragments)
{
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
    Json body{{"email", email.toStdString()}, {"password", password.toStdString()}};
    return _postCredentials(QString::fromLatin1(ServerApi::emailLogin), std::move(body),
                            QStringLiteral("登录失败"));
}

QCoro::Task<Json> AuthService::registerWithEmail(QString email, QString password,
                                                 QString nickname)
{
    Json body{{"email", email.toStdString()}, {"password", password.toStdString()}};
    if (!nickname.isEmpty())
        body["nickname"] = nickname.toStdString();
    return _postCredentials(QString::fromLatin1(ServerApi::emailRegister), std::move(body),
                            QStringLiteral("注册失败"));
}

QCoro::Task<Json> AuthService::sendPasswordResetCode(QString email)
{
    Json body{{"email", email.toStdString()}};
    return _postCredentials(QString::fromLatin1(ServerApi::passwordResetCode), std::move(body),
                            QStringLiteral("发送验证码失败"));
}

QCoro::Task<Json> AuthService::resetPassword(QString email, QString code, QString newPassword)
{
    Json body{{"email", email.toStdString()},
              {"code", code.toStdString()},
              {"new_password", newPassword.toStdString()}};
    return _postCredentials(QString::fromLatin1(ServerApi::passwordReset), std::move(body),
                            QStringLiteral("重置密码失败"));
}

QCoro::Task<Json> AuthService::_postCredentials(QString path, Json body, QString fallback)
{
    std::optional<QString> message;
    try {
        const ApiResponse response = co_await _client.post(std::move(path), std::move(body));
        co_return response.body;
    } catch (const TransportFailure& failure) {
        if (failure.response())
            message = _extractErrorMessage(failure.response()->body);
    }
    throw AuthException(_translateErrorMessage(message, fallback));
}

std::optional<QString> AuthService::_extractErrorMessage(const Json& body)
{
    // An empty message would show an empty snack bar: the fallback says more.
    auto message = jsonMemberText(body, "message");
    if (message && message->trimmed().isEmpty())
        return std::nullopt;
    return message;
}

QString AuthService::_translateErrorMessage(const std::optional<QString>& message,
                                            const QString& fallback, AppMarket market)
{
    if (MarketConfig::isUS(market))
        return message.value_or(QStringLiteral("Request failed"));
    if (!message)
        return fallback;
    const QString lowered = message->toLower();
    for (const MessageRule& rule : cnMessageRules) {
        if (containsAll(lowered, rule.fragments))
            return rule.userText;
    }
    return *message;
}
