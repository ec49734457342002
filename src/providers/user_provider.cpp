/*
 * Tracks the signed-in state with the profile and credit answers, loading them through the API
 * client and keeping tokens in the client's token store. On construction it reads the stored
 * tokens, treats either one as a session, and then loads the profile, which in turn loads the
 * credits; a server-back signal repeats that load while signed in. Sign-in writes all tokens
 * before loading, sign-out removes them, and a 401 or the client's session-expired callback clears
 * the held data. Each coroutine checks a QPointer after every await so a destroyed provider is
 * never touched.
 */
#include "providers/user_provider.h"

#include "core/async.h"
#include "core/log.h"
#include "services/net/api_client.h"
#include "services/net/server_api.h"
#include "services/auth/token_store.h"

#include <QPointer>

namespace {

// The answer's "data", or the whole answer when it has none; only an object is kept.
std::optional<Json> keptObject(const Json& body)
{
    // For example {"data":{"id":1}} keeps {"id":1}; {"data":null,"id":1} keeps the whole body; an
    // array body, or a string "data", gives nothing.
    const Json* kept = &body;
    if (body.is_object()) {
        const auto data = body.find("data");
        if (data != body.end() && !data->is_null())
            kept = &*data;
    }
    if (!kept->is_object())
        return std::nullopt;
    return *kept;
}

QString printed(const Json& value)
{
    // Compact dump that replaces invalid UTF-8 instead of throwing, so logging never fails.
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool hasText(const std::optional<QString>& value)
{
    return value && !value->isEmpty();
}

// `store` must outlive the task.
QCoro::Task<> removeSession(TokenStore& store)
{
    for (const char* key :
         {TokenStore::accessTokenKey, TokenStore::refreshTokenKey, TokenStore::issuedAtKey})
        co_await store.remove(QString::fromLatin1(key));
}

} // namespace

UserProvider::UserProvider(ApiClient& client, QObject* parent)
    : QObject(parent)
    , _client(client)
{
    // The callback holds a QPointer rather than this, so it does nothing once the provider is
    // gone.
    _client.setOnSessionExpired(this, [self = QPointer(this)] {
        if (self)
            self->_handleSessionExpired();
    });
    connect(&_client, &ApiClient::serverBack, this, [this] {
        if (_isLoggedIn)
            fireAndForget(fetchUserInfo(), QStringLiteral("fetchUserInfo failed: "));
    });
    fireAndForget(_checkLoginState(), QStringLiteral("checkLoginState failed: "));
}

UserProvider::~UserProvider()
{
    _client.resetOnSessionExpired(this);
}

QCoro::Task<> UserProvider::_checkLoginState()
{
    QPointer self = this;
    TokenStore& store = _client.tokenStore();
    const auto accessToken = co_await store.read(QString::fromLatin1(TokenStore::accessTokenKey));
    if (!self)
        co_return;
    const auto refreshToken = co_await store.read(QString::fromLatin1(TokenStore::refreshTokenKey));
    if (!self)
        co_return;
    // Either token alone marks the user signed in, before the profile has loaded.
    if (hasText(accessToken) || hasText(refreshToken)) {
        _isLoggedIn = true;
        co_await fetchUserInfo();
        if (!self)
            co_return;
    } else {
        _isLoggedIn = false;
    }
    emit changed();
}

QCoro::Task<> UserProvider::fetchUserInfo()
{
    QPointer self = this;
    ApiClient& client = _client;
    std::optional<int> failedStatus;
    try {
        const ApiResponse response =
            co_await client.get(QString::fromLatin1(ServerApi::userProfile));
        if (!self)
            co_return;
        // Only a 200 carrying an object replaces the profile; other statuses keep the old one.
        if (response.status == 200) {
            if (auto kept = keptObject(response.body)) {
                _userInfo = std::move(kept);
                emit changed();
            }
        }
    } catch (const TransportFailure& failure) {
        failedStatus = failure.status();
    } catch (const std::exception&) {
        // Any other failure leaves the previous profile in place.
    }
    if (!self)
        co_return;

    // failedStatus stays empty after success and after non-transport failures, so only a transport
    // 401 reaches here; every other outcome goes on to load the credits.
    if (failedStatus == 401) {
        // Signed out only when the client has cleared the session meanwhile.
        const auto accessToken =
            co_await client.tokenStore().read(QString::fromLatin1(TokenStore::accessTokenKey));
        if (self && !hasText(accessToken))
            _applyLoggedOut();
        co_return;
    }
    co_await fetchCreditInfo();
}

QCoro::Task<> UserProvider::fetchCreditInfo()
{
    if (!_isLoggedIn) {
        debugLog(QStringLiteral("fetchCreditInfo: not logged in, skipped"));
        co_return;
    }
    QPointer self = this;
    const QString path = QString::fromLatin1(ServerApi::creditInfo);
    debugLog(QStringLiteral("fetchCreditInfo: Requesting GET ") + path);
    try {
        const ApiResponse response = co_await _client.get(path);
        debugLog(QStringLiteral("fetchCreditInfo: Response status code = ")
                 + QString::number(response.status)
                 + QStringLiteral("\nfetchCreditInfo: Response data = ") + printed(response.body));
        if (!self)
            co_return;
        // A non-200 answer, or one without an object, is logged and leaves the previous credits.
        auto kept = response.status == 200 ? keptObject(response.body) : std::nullopt;
        if (kept) {
            _creditInfo = std::move(kept);
            debugLog(QStringLiteral("fetchCreditInfo: Successfully parsed creditInfo = ")
                     + printed(*_creditInfo));
            emit changed();
        } else {
            debugLog(QStringLiteral("fetchCreditInfo: unexpected answer, status ")
                     + QString::number(response.status));
        }
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("=== fetchCreditInfo Error ===\nError details: ")
                 + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> UserProvider::login(QString accessToken, std::optional<QString> refreshToken)
{
    QPointer self = this;
    TokenStore& store = _client.tokenStore();
    // Taken once, as milliseconds since the epoch, before any write.
    const QString issuedAt = QString::number(_client.now().toMSecsSinceEpoch());
    std::exception_ptr failure;
    try {
        co_await store.write(QString::fromLatin1(TokenStore::accessTokenKey), accessToken);
        // An absent or empty refresh token writes nothing, leaving any refresh token already
        // stored.
        if (hasText(refreshToken))
            co_await store.write(QString::fromLatin1(TokenStore::refreshTokenKey), *refreshToken);
        co_await store.write(QString::fromLatin1(TokenStore::issuedAtKey), issuedAt);
    } catch (const TokenStoreError&) {
        failure = std::current_exception();
    }
    // Cleanup and the rethrow happen even when the provider was destroyed during the writes.
    if (failure) {
        // Part of a session would read as signed in at the next start: keep none.
        co_await removeSession(store);
        std::rethrow_exception(failure);
    }
    if (!self)
        co_return;
    _isLoggedIn = true;
    co_await fetchUserInfo();
    if (self)
        emit changed();
}

QCoro::Task<> UserProvider::logout()
{
    QPointer self = this;
    co_await removeSession(_client.tokenStore());
    if (self)
        _applyLoggedOut();
}

// Clears only the held state, not the store; logout removes the tokens first, and the 401 path
// runs this only after finding the access token gone.
void UserProvider::_applyLoggedOut()
{
    _isLoggedIn = false;
    _userInfo.reset();
    _creditInfo.reset();
    emit changed();
}

void UserProvider::_handleSessionExpired()
{
    _applyLoggedOut();
}
