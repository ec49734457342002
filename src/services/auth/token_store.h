#pragma once

#include "services/net/service_failure.h"

#include <QCoro/QCoroTask>

#include <QFuture>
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
    // True once the value is gone (or was never there). A value that cannot be removed is
    // logged, never thrown.
    virtual QCoro::Task<bool> remove(QString key) = 0;
    // Absent when the store can be used; otherwise the message to show instead of signing in.
    virtual QCoro::Task<std::optional<QString>> unavailableReason() = 0;

    // Work on the store waits until `ready` has finished. Start-up passes the window's first
    // frame: the platform store's first job loads libraries, opens a bus connection and may
    // ask the user to unlock the store, and the first frame should wait for none of that.
    virtual void holdUntil(QFuture<void> ready) { _ready = std::move(ready); }

protected:
    // What implementations wait for before touching the store; finished unless held.
    QFuture<void> ready() const { return _ready; }

private:
    QFuture<void> _ready = QtFuture::makeReadyFuture();
};
