#pragma once

#include "services/service_failure.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

// A write the credential store refused. Signing in cannot continue without it: the tokens are
// never kept anywhere less protected.
class TokenStoreError : public ServiceFailure {
public:
    using ServiceFailure::ServiceFailure;
};

// Where the session tokens live: the platform's protected per-user credential store.
class TokenStore {
public:
    static constexpr const char* accessTokenKey = "jwt_token";
    static constexpr const char* refreshTokenKey = "refresh_token";
    // Milliseconds since the epoch, as text, when the access token was stored.
    static constexpr const char* issuedAtKey = "token_issued_at";

    virtual ~TokenStore() = default;

    // Absent when nothing is stored or the store cannot be read.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // Throws TokenStoreError when the value could not be stored.
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Best effort: a value that cannot be removed is logged, never thrown.
    virtual QCoro::Task<> remove(QString key) = 0;
    // Absent when the store can be used; otherwise the message to show instead of signing in.
    virtual QCoro::Task<std::optional<QString>> unavailableReason() = 0;
};
