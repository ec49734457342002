/*
 * Wraps the cloud vocabulary endpoints of ApiClient. Each call first requires a stored session,
 * then sends through sendChecked, which turns transport failures and non-200 envelope codes into
 * ServiceFailure. When the answer carries a message, the failure uses it. addVocab and removeVocab
 * discard the response, while getVocabList turns the body into a page of CloudVocabItem.
 */
#include "services/vocabulary/vocab_service.h"

#include "services/auth/stored_session.h"
#include "services/net/api_client.h"
#include "services/net/record_page.h"
#include "services/net/server_api.h"
#include "services/net/service_failure.h"

namespace {

// The server's "message" when it sent one, else `fallback`.
QString messageOr(const Json& body, const QString& fallback)
{
    return jsonMemberText(body, "message").value_or(fallback);
}

// The book's calls read the envelope themselves: only a "code" of 200 is success, whatever
// the HTTP status said, and a refused call reports the message of its answer when there is one.
QCoro::Task<ApiResponse> sendChecked(QCoro::Task<ApiResponse> call, QString failureText,
                                     QString transportFailureText)
{
    ApiResponse response;
    try {
        response = co_await std::move(call);
    } catch (const TransportFailure& failure) {
        // A transport failure may still carry an answer, such as an HTTP error with a body; that
        // answer's message is preferred over the fixed text.
        const auto& failed = failure.response();
        throw ServiceFailure(failed ? messageOr(failed->body, transportFailureText)
                                    : transportFailureText);
    }
    // A missing "code" fails here too, because the empty optional never equals "200".
    if (jsonMemberText(response.body, "code") != QStringLiteral("200"))
        throw ServiceFailure(messageOr(response.body, failureText));
    co_return response;
}

} // namespace

VocabService::VocabService(ApiClient& client)
    : _client(client)
{
}

QCoro::Task<> VocabService::addVocab(QString word, QString translation,
                                     std::optional<QString> phonetic,
                                     std::optional<QString> example)
{
    // Taken before the first co_await; after resuming, only this local reference is used.
    ApiClient& client = _client;
    co_await ensureStoredSession(client.tokenStore());
    Json body = Json::object();
    body["word"] = word.toStdString();
    body["translation"] = translation.toStdString();
    // Optional fields are left out of the body entirely rather than sent as null.
    if (phonetic)
        body["phonetic"] = phonetic->toStdString();
    if (example)
        body["example"] = example->toStdString();
    const QString failureText = QStringLiteral("Failed to add vocabulary");
    // The same text serves both failure kinds; a message from the server still takes precedence
    // over it in either case.
    co_await sendChecked(client.post(QString::fromLatin1(ServerApi::vocabularyAdd), std::move(body)),
                         failureText, failureText);
}

QCoro::Task<CloudVocabPage> VocabService::getVocabList()
{
    ApiClient& client = _client;
    co_await ensureStoredSession(client.tokenStore());
    ApiCallOptions options;
    // Always page 1 with pageSize entries, sorted by time; later pages are never requested here.
    options.query.addQueryItem(QStringLiteral("page"), QStringLiteral("1"));
    options.query.addQueryItem(QStringLiteral("size"), QString::number(pageSize));
    options.query.addQueryItem(QStringLiteral("sort"), QStringLiteral("time"));
    const ApiResponse response =
        co_await sendChecked(client.get(QString::fromLatin1(ServerApi::vocabularyList), options),
                             QStringLiteral("Failed to load vocabulary list"),
                             QStringLiteral("Server error"));
    co_return recordPageFrom<CloudVocabItem>(response.body);
}

QCoro::Task<> VocabService::removeVocab(qint64 id)
{
    ApiClient& client = _client;
    co_await ensureStoredSession(client.tokenStore());
    Json body = Json::object();
    // Sent as a JSON integer, the same type that CloudVocabItem::fromJson reads back as "id".
    body["id"] = id;
    const QString failureText = QStringLiteral("Failed to remove vocabulary");
    co_await sendChecked(
        client.post(QString::fromLatin1(ServerApi::vocabularyRemove), std::move(body)),
        failureText, failureText);
}
