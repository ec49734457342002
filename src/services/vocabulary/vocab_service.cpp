#include "services/vocabulary/vocab_service.h"

#include "services/net/api_client.h"
#include "services/net/server_api.h"
#include "services/net/service_failure.h"
#include "services/auth/token_store.h"

namespace {

// The server's "message" when it sent one, else `fallback`.
QString messageOr(const Json& body, const QString& fallback)
{
    return jsonMemberText(body, "message").value_or(fallback);
}

} // namespace

VocabService::VocabService(ApiClient& client)
    : _client(client)
{
}

QCoro::Task<> VocabService::_ensureSignedIn(TokenStore& tokens)
{
    if (!co_await tokens.read(QString::fromLatin1(TokenStore::accessTokenKey))
        && !co_await tokens.read(QString::fromLatin1(TokenStore::refreshTokenKey)))
        throw ServiceFailure(QStringLiteral("Not logged in"));
}

QCoro::Task<> VocabService::addVocab(QString word, QString translation,
                                     std::optional<QString> phonetic,
                                     std::optional<QString> example)
{
    ApiClient& client = _client;
    co_await _ensureSignedIn(client.tokenStore());
    const QString failureText = QStringLiteral("Failed to add vocabulary");
    Json body = Json::object();
    body["word"] = word.toStdString();
    body["translation"] = translation.toStdString();
    if (phonetic)
        body["phonetic"] = phonetic->toStdString();
    if (example)
        body["example"] = example->toStdString();

    ApiResponse response;
    try {
        response = co_await client.post(QString::fromLatin1(ServerApi::vocabularyAdd),
                                        std::move(body));
    } catch (const TransportFailure& failure) {
        const auto& failed = failure.response();
        throw ServiceFailure(failed ? messageOr(failed->body, failureText) : failureText);
    }
    if (jsonMemberText(response.body, "code") != QStringLiteral("200"))
        throw ServiceFailure(messageOr(response.body, failureText));
}
