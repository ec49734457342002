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

QCoro::Task<bool> hasStoredSession(TokenStore& tokens)
{
    if (co_await holdsText(tokens, TokenStore::accessTokenKey))
        co_return true;
    co_return co_await holdsText(tokens, TokenStore::refreshTokenKey);
}

QCoro::Task<> ensureStoredSession(TokenStore& tokens)
{
    if (!co_await hasStoredSession(tokens))
        throw ServiceFailure(QStringLiteral("Not logged in"));
}
