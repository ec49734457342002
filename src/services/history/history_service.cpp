/*
 * Fetches the first page of the signed-in user's cloud history and turns each way the request can
 * fail into a ServiceFailure with a user-facing text. A stored session is checked before the
 * request is built. After that, a transport failure, an envelope code other than "200" or a record
 * that cannot be parsed each end the call with an exception, never with a partial page.
 */
#include "services/history/history_service.h"

#include "services/auth/stored_session.h"
#include "services/net/api_client.h"
#include "services/net/server_api.h"
#include "services/net/service_failure.h"

#include <QUrlQuery>

namespace {

// Status 401 gets its own wording. Any other status is shown as its number, and with no status at
// all the HTTP client's description (or an empty text) is shown instead: status 503 gives "Server
// error: 503".
QString transportFailureText(const TransportFailure& failure)
{
    if (failure.status() == 401)
        return QStringLiteral("Invalid or expired token");
    const QString cause = failure.status() ? QString::number(*failure.status())
                                           : failure.description().value_or(QString());
    return QStringLiteral("Server error: ") + cause;
}

} // namespace

HistoryService::HistoryService(ApiClient& client)
    : _client(client)
{
}

QCoro::Task<CloudHistoryPage> HistoryService::getCloudHistories(QString query)
{
    // Bound before the first suspension, so that after resuming the coroutine reads only the
    // ApiClient and never the HistoryService object itself.
    ApiClient& client = _client;
    co_await ensureStoredSession(client.tokenStore());

    ApiCallOptions options;
    options.query.addQueryItem(QStringLiteral("page"), QStringLiteral("1"));
    options.query.addQueryItem(QStringLiteral("size"), QString::number(pageSize));
    // The query goes in percent-encoded form: a bare "+" would reach the server as a space.
    if (!query.isEmpty())
        options.query.addQueryItem(QStringLiteral("keyword"),
                                   QString::fromLatin1(QUrl::toPercentEncoding(query)));

    ApiResponse response;
    try {
        response = co_await client.get(QString::fromLatin1(ServerApi::history), options);
    } catch (const TransportFailure& failure) {
        throw ServiceFailure(transportFailureText(failure));
    }
    // A missing "code" compares unequal to "200" and fails the call as well, with the server's
    // "message" when it has one.
    if (jsonMemberText(response.body, "code") != QStringLiteral("200")) {
        throw ServiceFailure(jsonMemberText(response.body, "message")
                                 .value_or(QStringLiteral("Failed to load history")));
    }
    co_return recordPageFrom<CloudHistoryItem>(response.body);
}
