/*
 * Sends every API call through _send. It renews an aging access token first, attaches the bearer
 * token in _transmit, and after a 401 forces one renewal and repeats the request once. All
 * renewals go through _refreshSingleFlight, which keeps a single in-flight future that concurrent
 * callers share; _completeRefresh runs _refreshOnce and then empties that slot. An unusable
 * renewal answer holds back pre-emptive renewals for a cool-down, while a refused refresh token
 * clears the session and calls the owner's callback. After each wait, the coroutines check a
 * QPointer, because the client may have been destroyed meanwhile.
 */
#include "services/net/api_client.h"

#include "config/app_config.h"
#include "core/log.h"
#include "services/auth/keychain_token_store.h"
#include "services/auth/scoped_token_store.h"
#include "services/net/server_api.h"
#include "services/auth/token_store.h"

#include <QCoro/QCoroFuture>

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

#include <array>
#include <utility>

namespace {

// The match is by substring on the URL path. A matching call carries no bearer token, gets no
// pre-emptive renewal and is never renewed and repeated after a 401.
constexpr std::array credentialPathFragments = {
    "/auth/refresh",        "/auth/email/login", "/auth/email/register",
    "/auth/email/password/", "/auth/wechat/",     "/auth/check_status",
};

// After a renewal whose answer could not be used or whose tokens could not be saved, non-forced
// renewals report transient for this long; forced renewals after a 401 ignore the block.
constexpr std::chrono::seconds refreshCoolDown{30};
constexpr qint64 maxInstantMs = 8'640'000'000'000'000LL;

// Waits for a shared renewal. Its promise always carries a result; should it ever die without
// one, the renewal counts as transient instead of crashing every waiter.
QCoro::Task<RefreshResult> awaitRenewal(QFuture<RefreshResult> renewal)
{
    // Waiting on a QFuture<void> view ends at finish without fetching a result, so result() is
    // called only after resultCount shows that one exists.
    co_await qCoro(QFuture<void>(renewal)).waitForFinished();
    if (renewal.resultCount() == 0)
        co_return RefreshResult::transient;
    co_return renewal.result();
}

std::optional<QDateTime> issuedAtFrom(const std::optional<QString>& stored)
{
    if (!stored)
        return std::nullopt;
    bool ok = false;
    // The value is epoch milliseconds, as written by _saveTokens; " 123456 " trims and parses.
    // Non-numeric text, or a value beyond plus or minus maxInstantMs, gives no issue time.
    const qint64 milliseconds = stored->trimmed().toLongLong(&ok);
    if (!ok || milliseconds > maxInstantMs || milliseconds < -maxInstantMs)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(milliseconds);
}

// Tokens stored before they were kept per server were written for the server the program is
// built for; only that server may take them over.
bool servesBuiltInOrigin(const AppConfig& config)
{
    // An unreadable or unparsable built-in configuration counts as a different origin, so older
    // tokens are not taken over.
    QFile resource(QString::fromLatin1(AppConfig::resourcePath));
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    try {
        return AppConfig::parse(resource.readAll()).serverOrigin() == config.serverOrigin();
    } catch (const AppConfigFormatError&) {
        return false;
    }
}

// Thrown into a caller whose client was destroyed while its request was on the way.
std::logic_error clientGone()
{
    return std::logic_error("ApiClient destroyed during a request");
}

} // namespace

ApiClient* ApiClient::_internal()
{
    const AppConfig& config = AppConfig::instance();
    // The keychain and the scoped store are created without parents and re-parented to the client
    // afterwards, so both are deleted with it; the client itself is a child of the application
    // object.
    auto* keychain = new KeychainTokenStore(std::make_unique<QSettings>());
    auto* tokenStore = new ScopedTokenStore(*keychain, std::make_unique<QSettings>(),
                                            config.serverOrigin(), servesBuiltInOrigin(config));
    auto* client = new ApiClient({*tokenStore, config.apiBaseUrl()}, QCoreApplication::instance());
    keychain->setParent(client);
    tokenStore->setParent(client);
    return client;
}

ApiClient& ApiClient::instance()
{
    // _instance is a QPointer, so once the client is destroyed, the next call builds a new one.
    if (!_instance)
        _instance = _internal();
    return *_instance;
}

ApiClient::ApiClient(Collaborators collaborators, QObject* parent)
    : QObject(parent)
    , _tokenStore(collaborators.tokenStore)
    , _baseUrl(std::move(collaborators.baseUrl))
    , _timeouts(collaborators.timeouts)
    , _clock(std::move(collaborators.clock))
    , httpClient(new QNetworkAccessManager(this))
{
}

ApiClient::~ApiClient()
{
    // The network manager deletes its replies without finishing them, which would leave their
    // callers waiting forever: end them now, and take no new requests meanwhile.
    _closing = true;
    // abort() makes each reply emit finished, which resumes the coroutine waiting on it. Because
    // _closing is already set, that coroutine and any later _send refuse to go on.
    for (QNetworkReply* reply : httpClient->findChildren<QNetworkReply*>())
        reply->abort();
}

QCoro::Task<ApiResponse> ApiClient::get(QString path, ApiCallOptions options)
{
    return _send({"GET", std::move(path), {}, std::move(options)});
}

QCoro::Task<ApiResponse> ApiClient::post(QString path, ApiBody body, ApiCallOptions options)
{
    return _send({"POST", std::move(path), std::move(body), std::move(options)});
}

QCoro::Task<ApiResponse> ApiClient::deleteResource(QString path, ApiBody body,
                                                   ApiCallOptions options)
{
    return _send({"DELETE", std::move(path), std::move(body), std::move(options)});
}

void ApiClient::setOnSessionExpired(const QObject* owner, std::function<void()> callback)
{
    // A later call replaces an earlier owner's callback, after which that earlier owner's reset
    // does nothing.
    onSessionExpired = SessionExpiredCallback{owner, std::move(callback)};
}

void ApiClient::resetOnSessionExpired(const QObject* owner)
{
    // The check compares pointers only, so a reset from any other owner leaves the callback in
    // place.
    if (onSessionExpired && onSessionExpired->owner == owner)
        onSessionExpired.reset();
}

QCoro::Task<ApiResponse> ApiClient::_send(ApiRequest request)
{
    if (_closing)
        throw clientGone();
    // The client can be destroyed or start closing while this coroutine is suspended, so alive()
    // is checked after every wait before any member is touched.
    QPointer self = this;
    const auto alive = [&self] { return self && !self->_closing; };
    // Credential calls skip both the freshness check and the token, and never reach the 401
    // renewal.
    const bool credentialRequest = _isCredentialRequest(request);
    std::optional<QString> accessToken;
    if (!credentialRequest) {
        // The repeat after a 401 skips this check, because a forced renewal has just run.
        if (!request.authRetried) {
            co_await _ensureAccessTokenFresh();
            if (!alive())
                throw clientGone();
        }
        accessToken = co_await _stored(TokenStore::accessTokenKey);
        if (!alive())
            throw clientGone();
    }

    std::optional<TransportFailure> rejected;
    try {
        ApiResponse response = co_await _transmit(httpClient, request, accessToken);
        if (alive())
            _noteServerAnswered(true);
        co_return response;
    } catch (const TransportFailure& failure) {
        if (alive())
            _noteServerAnswered(failure.response().has_value());
        // Only a 401 goes on to renewal; every other failure reaches the caller unchanged.
        if (failure.status() != 401)
            throw;
        // The failure is copied out because co_await is not allowed inside a catch handler.
        rejected = failure;
    }
    if (!alive())
        throw *rejected;

    // Any step that declines or fails rethrows the original 401. This includes a retry flag or
    // credential path, a missing refresh token, or a forced renewal that is not a success.
    const bool canRefresh = co_await _canRefreshAfter401(request.authRetried, credentialRequest);
    if (!alive() || !canRefresh)
        throw *rejected;
    const RefreshResult renewal = co_await _refreshSingleFlight(/*force=*/true);
    if (!alive() || renewal != RefreshResult::success)
        throw *rejected;
    try {
        ApiResponse repeated = co_await _retry(std::move(request));
        co_return repeated;
    } catch (const TransportFailure&) {
        throw;
    } catch (...) {
        // Anything but a transport failure on the repeat says nothing about the server's
        // answer; the caller learns about the original 401.
    }
    throw *rejected;
}

QCoro::Task<ApiResponse> ApiClient::_transmit(QNetworkAccessManager* network,
                                              const ApiRequest& request,
                                              std::optional<QString> accessToken) const
{
    // Per-call time limits override the client's defaults field by field; the request's body is
    // copied into the call.
    HttpCall call{request.method, _urlFor(request.path, request.options.query), {}, request.body,
                  request.options.appliedTo(_timeouts)};
    // An empty stored token sends no Authorization header at all, rather than a bare "Bearer ".
    if (accessToken && !accessToken->isEmpty())
        call.headers.append({"Authorization", "Bearer " + accessToken->toUtf8()});
    return sendHttp(network, std::move(call));
}

void ApiClient::_noteServerAnswered(bool answered)
{
    // serverBack fires only on the change from away to answered. For example, a time-out followed
    // by any answer emits it once, and later successes emit nothing.
    const bool wasAway = std::exchange(_serverAway, !answered);
    if (answered && wasAway)
        emit serverBack();
}

QCoro::Task<ApiResponse> ApiClient::_retry(ApiRequest request)
{
    // The request step reads the renewed token again; a multipart body is rebuilt from its
    // parts on every send, so the repeat carries a fresh copy of the form.
    request.authRetried = true;
    ApiResponse response = co_await _send(std::move(request));
    co_return response;
}

QCoro::Task<std::optional<QString>> ApiClient::_stored(const char* key)
{
    return _tokenStore.read(QString::fromLatin1(key));
}

QCoro::Task<> ApiClient::_ensureAccessTokenFresh()
{
    QPointer self = this;
    const auto accessToken = co_await _stored(TokenStore::accessTokenKey);
    if (!self)
        co_return;
    const auto refreshToken = co_await _stored(TokenStore::refreshTokenKey);
    if (!self)
        co_return;
    const auto storedIssuedAt = co_await _stored(TokenStore::issuedAtKey);
    if (!self)
        co_return;
    const auto issuedAt = issuedAtFrom(storedIssuedAt);
    // The result of the renewal is ignored here; the request then reads and sends whatever token
    // is stored by that time.
    if (shouldRefreshSession(accessToken, issuedAt, _clock(), refreshToken))
        co_await _refreshSingleFlight();
}

QCoro::Task<bool> ApiClient::_canRefreshAfter401(bool authRetried, bool credentialRequest)
{
    if (authRetried || credentialRequest)
        co_return false;
    const auto refreshToken = co_await _stored(TokenStore::refreshTokenKey);
    co_return refreshToken && !refreshToken->isEmpty();
}

QCoro::Task<RefreshResult> ApiClient::_refreshSingleFlight(bool force)
{
    // While a renewal runs, every caller, forced or not, waits for its result instead of starting
    // another.
    if (refreshInFlight) {
        const RefreshResult shared = co_await awaitRenewal(refreshInFlight->result);
        co_return shared;
    }
    // The cool-down holds back only pre-emptive renewals, which report transient without
    // contacting the server.
    if (!force && refreshBlockedUntil && _clock() < *refreshBlockedUntil)
        co_return RefreshResult::transient;

    auto promise = std::make_shared<QPromise<RefreshResult>>();
    promise->start();
    const QFuture<RefreshResult> renewal = promise->future();
    // The slot is filled before _completeRefresh starts, so even a renewal that finishes at once
    // finds its own id. The id increases with each renewal, so a stale completion cannot empty a
    // newer slot.
    refreshInFlight = RefreshInFlight{++_lastRefreshId, renewal};
    // Runs until its first wait; it may even finish before this line returns.
    _completeRefresh(promise, _lastRefreshId);
    const RefreshResult result = co_await awaitRenewal(renewal);
    co_return result;
}

QCoro::Task<> ApiClient::_completeRefresh(std::shared_ptr<QPromise<RefreshResult>> promise,
                                          quint64 id)
{
    QPointer self = this;
    // Any std::exception from _refreshOnce is logged and becomes transient, so every waiter still
    // receives a result.
    RefreshResult result = RefreshResult::transient;
    try {
        result = co_await _refreshOnce();
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("Token renewal failed: ") + QString::fromUtf8(error.what()));
    }
    // Only the renewal that filled the slot may empty it.
    if (self && refreshInFlight && refreshInFlight->id == id)
        refreshInFlight.reset();
    // The slot is emptied before the result is published, so a waiter that resumes and needs
    // another renewal starts a fresh one.
    promise->addResult(result);
    promise->finish();
}

QCoro::Task<RefreshResult> ApiClient::_refreshOnce()
{
    QPointer self = this;
    const auto refreshToken = co_await _stored(TokenStore::refreshTokenKey);
    if (!self)
        co_return RefreshResult::transient;
    if (!refreshToken || refreshToken->isEmpty()) {
        // Without a refresh token the session cannot be renewed, so it is cleared and the owner's
        // callback runs.
        co_await _clearSession();
        co_return RefreshResult::invalid;
    }

    // A client of its own: the renewal must never pass through the request and error steps.
    QNetworkAccessManager renewalClient;
    // The manager lives on this coroutine's frame and is destroyed when it ends. The call uses the
    // client's default time limits without per-call overrides.
    HttpCall call{"POST", _urlFor(QString::fromLatin1(ServerApi::authRefresh)), {},
                  Json{{"refresh_token", refreshToken->toStdString()}}, _timeouts};
    std::optional<ApiResponse> answer;
    bool refused = false;
    try {
        answer = co_await sendHttp(&renewalClient, std::move(call));
    } catch (const TransportFailure& failure) {
        // Only 401 or 403 counts as refusal. Other statuses, time-outs and connection failures
        // leave answer empty and lead to the cool-down below.
        refused = failure.status() == 401 || failure.status() == 403;
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("Token renewal failed: ") + QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return RefreshResult::transient;

    // refreshBodyRejected lets a 2xx answer still refuse the token through its body.
    if (refused || (answer && refreshBodyRejected(answer->body))) {
        co_await _clearSession();
        co_return RefreshResult::invalid;
    }
    const auto tokens = answer ? parseRefreshTokens(answer->body) : std::nullopt;
    if (!tokens) {
        // An answer with no usable tokens, or no answer at all, keeps the stored tokens but blocks
        // pre-emptive renewals for the cool-down.
        _blockRefreshForCoolDown();
        co_return RefreshResult::transient;
    }
    bool saved = false;
    try {
        co_await _saveTokens(*tokens);
        saved = true;
    } catch (const TokenStoreError& error) {
        debugLog(QStringLiteral("Token renewal could not store the tokens: ") + error.message());
    }
    // With the client gone, a renewal whose tokens were saved still reports success to its
    // waiters.
    if (!self)
        co_return saved ? RefreshResult::success : RefreshResult::transient;
    if (!saved) {
        _blockRefreshForCoolDown();
        co_return RefreshResult::transient;
    }
    // A successful renewal lifts any cool-down.
    refreshBlockedUntil.reset();
    co_return RefreshResult::success;
}

void ApiClient::_blockRefreshForCoolDown()
{
    // Example: with the clock at 12:00:00, pre-emptive renewals stay blocked until 12:00:30.
    refreshBlockedUntil = _clock().addMSecs(
        std::chrono::duration_cast<std::chrono::milliseconds>(refreshCoolDown).count());
}

QCoro::Task<> ApiClient::_saveTokens(RefreshedTokens tokens)
{
    QPointer self = this;
    // The issue time is taken from the injected clock before any write and stored as epoch
    // milliseconds, the form issuedAtFrom reads.
    const QString issuedAt = QString::number(_clock().toMSecsSinceEpoch());
    TokenStore& store = _tokenStore;
    // The refresh token first: the server may have retired the old one, and a new one kept is
    // a session kept even when the access token cannot be stored after it.
    if (tokens.refreshToken && !tokens.refreshToken->isEmpty()) {
        co_await store.write(QString::fromLatin1(TokenStore::refreshTokenKey),
                             *tokens.refreshToken);
        if (!self)
            co_return;
    }
    co_await store.write(QString::fromLatin1(TokenStore::accessTokenKey), tokens.accessToken);
    if (!self)
        co_return;
    // If an earlier write throws, the issue time is not written and the TokenStoreError reaches
    // _refreshOnce.
    co_await store.write(QString::fromLatin1(TokenStore::issuedAtKey), issuedAt);
}

QCoro::Task<> ApiClient::_clearSession()
{
    QPointer self = this;
    for (const char* key :
         {TokenStore::accessTokenKey, TokenStore::refreshTokenKey, TokenStore::issuedAtKey}) {
        // The keys are removed one at a time; a remove that throws ends the loop and skips the
        // callback.
        co_await _tokenStore.remove(QString::fromLatin1(key));
        if (!self)
            co_return;
    }
    // A cleared session lifts the cool-down, so renewals after a new sign-in are not held back.
    refreshBlockedUntil.reset();
    if (onSessionExpired) {
        // The callback may reset itself; call a copy.
        const auto callback = onSessionExpired->callback;
        callback();
    }
}

bool ApiClient::_isCredentialRequest(const ApiRequest& request) const
{
    // The path is resolved against the base URL first, so fragments are matched against the URL
    // path only, not the host or the query.
    const QString path = _urlFor(request.path).path();
    for (const char* fragment : credentialPathFragments) {
        if (path.contains(QLatin1String(fragment)))
            return true;
    }
    return false;
}

QUrl ApiClient::_urlFor(const QString& path, const QUrlQuery& query) const
{
    QString base = _baseUrl;
    // Only one slash is dropped: a base of "/api/" with a path of "/words" becomes "/api/words".
    if (base.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base + path);
    // An empty query leaves any query already written into the path alone; a non-empty one
    // replaces it.
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}
