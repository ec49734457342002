#include "services/auth/stored_session.h"

#include "services/auth/token_store.h"
#include "services/net/service_failure.h"

namespace {

QCoro::Task<bool> holdsText(TokenStore& tokens, const char* key)
{
    const std::optional<QString> value = co_await tokens.read(QString::fromLatin1(key));
    co_return value && !value->isEmpty();
}

} // namespace

// Awaited values are kept in named locals: GCC 12 never frees the frame of a task awaited inside
// a larger expression here (a negation, a co_return operand), which leaked on every check.
QCoro::Task<bool> hasStoredSession(TokenStore& tokens)
{
    const bool hasAccessToken = co_await holdsText(tokens, TokenStore::accessTokenKey);
    if (hasAccessToken)
        co_return true;
    const bool hasRefreshToken = co_await holdsText(tokens, TokenStore::refreshTokenKey);
    co_return hasRefreshToken;
}

QCoro::Task<> ensureStoredSession(TokenStore& tokens)
{
    const bool stored = co_await hasStoredSession(tokens);
    if (!stored)
        throw ServiceFailure(QStringLiteral("Not logged in"));
}
