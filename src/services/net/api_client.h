#pragma once

#include "services/net/api_call_options.h"
#include "services/auth/auth_token.h"
#include "services/net/http_transport.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class TokenStore;

// The one HTTP client every service talks to the server through. It adds the bearer token,
// renews the access token before it runs out and after a 401 (one renewal at a time, shared
// by every request waiting for it), repeats a rejected request once, and clears the session
// when the server refuses the refresh token.
class ApiClient : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    struct Collaborators {
        TokenStore& tokenStore;
        QString baseUrl;
        ApiTimeouts timeouts = {};
        Clock clock = [] { return QDateTime::currentDateTime(); };
    };

    // The process-wide client. Throws std::logic_error before the app configuration is loaded.
    static ApiClient& instance();

    // A client of its own, for tests and tools. `tokenStore` must outlive it.
    explicit ApiClient(Collaborators collaborators, QObject* parent = nullptr);
    ~ApiClient() override;

    // Paths are relative to the base URL. A non-2xx answer or a failed exchange throws
    // TransportFailure.
    QCoro::Task<ApiResponse> get(QString path, ApiCallOptions options = {});
    QCoro::Task<ApiResponse> post(QString path, ApiBody body = {}, ApiCallOptions options = {});
    QCoro::Task<ApiResponse> deleteResource(QString path, ApiBody body = {},
                                            ApiCallOptions options = {});

    TokenStore& tokenStore() const { return _tokenStore; }
    QDateTime now() const { return _clock(); }

    // The session-expired callback belongs to one owner; only that owner can reset it.
    void setOnSessionExpired(const QObject* owner, std::function<void()> callback);
    void resetOnSessionExpired(const QObject* owner);

signals:
    // An answer came after a request had found no server (down, unreachable, no answer in
    // time): what could not be loaded meanwhile can be fetched now.
    void serverBack();

private:
    struct ApiRequest {
        QByteArray method;
        QString path;
        ApiBody body;
        ApiCallOptions options;
        // Set on the one repeat after a 401, so a request is never repeated twice.
        bool authRetried = false;
    };
    struct SessionExpiredCallback {
        const QObject* owner;
        std::function<void()> callback;
    };
    struct RefreshInFlight {
        quint64 id;
        QFuture<RefreshResult> result;
    };

    static ApiClient* _internal();

    QCoro::Task<ApiResponse> _send(ApiRequest request);
    QCoro::Task<ApiResponse> _transmit(QNetworkAccessManager* network, const ApiRequest& request,
                                       std::optional<QString> accessToken) const;
    QCoro::Task<ApiResponse> _retry(ApiRequest request);
    QCoro::Task<> _ensureAccessTokenFresh();
    QCoro::Task<bool> _canRefreshAfter401(bool authRetried, bool credentialRequest);
    QCoro::Task<RefreshResult> _refreshSingleFlight(bool force = false);
    QCoro::Task<> _completeRefresh(std::shared_ptr<QPromise<RefreshResult>> promise, quint64 id);
    QCoro::Task<RefreshResult> _refreshOnce();
    QCoro::Task<> _saveTokens(RefreshedTokens tokens);
    QCoro::Task<> _clearSession();
    QCoro::Task<std::optional<QString>> _stored(const char* key);
    void _blockRefreshForCoolDown();
    bool _isCredentialRequest(const ApiRequest& request) const;
    QUrl _urlFor(const QString& path, const QUrlQuery& query = {}) const;
    void _noteServerAnswered(bool answered);

    static inline QPointer<ApiClient> _instance;

    TokenStore& _tokenStore;
    QString _baseUrl;
    ApiTimeouts _timeouts;
    Clock _clock;
    QNetworkAccessManager* httpClient;
    std::optional<SessionExpiredCallback> onSessionExpired;
    std::optional<RefreshInFlight> refreshInFlight;
    quint64 _lastRefreshId = 0;
    std::optional<QDateTime> refreshBlockedUntil;
    bool _closing = false;
    bool _serverAway = false;
};
