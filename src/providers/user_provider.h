#pragma once

#include "core/json.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>

#include <optional>

class ApiClient;

// Whether the user is signed in, who they are and what their credit balance and plan are.
// Stores the tokens at sign-in, removes them at sign-out, and shows the user as signed out
// when the API client clears the session. The profile and credits load again when the server
// answers after it could not be reached.
class UserProvider : public QObject {
    Q_OBJECT

public:
    // Registers for the client's session-expired callback and checks the stored session.
    explicit UserProvider(ApiClient& client, QObject* parent = nullptr);
    // Gives the session-expired callback back, if it is still this provider's.
    ~UserProvider() override;

    // True as soon as tokens are stored, before the profile has loaded.
    bool isLoggedIn() const { return _isLoggedIn; }
    // The "data" of the profile answer; other screens read its "id".
    const std::optional<Json>& userInfo() const { return _userInfo; }
    // The "data" of the credit answer: "credit_balance", "subscription_plan", ...
    const std::optional<Json>& creditInfo() const { return _creditInfo; }

    QCoro::Task<> fetchUserInfo();
    QCoro::Task<> fetchCreditInfo();
    // Throws TokenStoreError when the credential store cannot keep the tokens; then none of
    // them is kept, and the user stays signed out.
    QCoro::Task<> login(QString accessToken, std::optional<QString> refreshToken);
    QCoro::Task<> logout();

signals:
    void changed();

private:
    QCoro::Task<> _checkLoginState();
    void _applyLoggedOut();
    void _handleSessionExpired();

    ApiClient& _client;
    bool _isLoggedIn = false;
    std::optional<Json> _userInfo;
    std::optional<Json> _creditInfo;
};
