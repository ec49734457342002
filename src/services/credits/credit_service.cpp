/*
 * Fetches the credit ledger with one GET and turns each object entry of the answer into a
 * CreditLedgerItem, keeping the server's order.
 */
#include "services/credits/credit_service.h"

#include "services/net/api_client.h"
#include "services/net/server_api.h"
#include "services/net/service_failure.h"

namespace {

const QString loadFailed = QStringLiteral("Could not load credit history");

// The entries of an answer: "data" itself when it is a list, or its "items".
Json entriesOf(const Json& body)
{
    // Accepts {"data": [...]} and {"data": {"items": [...]}}. Any other shape yields an empty
    // list, not an error.
    Json entries = body.is_object() ? body.value("data", Json()) : Json();
    if (entries.is_object())
        entries = entries.value("items", Json());
    return entries.is_array() ? entries : Json::array();
}

} // namespace

CreditService::CreditService(ApiClient& client)
    : _client(client)
{
}

QCoro::Task<QList<CreditLedgerItem>> CreditService::fetchLedger()
{
    ApiResponse response;
    try {
        response = co_await _client.get(QString::fromLatin1(ServerApi::creditLedger));
    } catch (const TransportFailure& failure) {
        // Uses the failure's own description when it has one, otherwise the generic message.
        throw ServiceFailure(failure.description().value_or(loadFailed));
    }
    // Only status 200 is accepted, and any message in another answer's body is dropped.
    if (response.status != 200)
        throw ServiceFailure(loadFailed);
    QList<CreditLedgerItem> items;
    for (const Json& entry : entriesOf(response.body)) {
        // Entries that are not objects are skipped silently, but one malformed object throws and
        // loses the whole list.
        if (entry.is_object())
            items.append(CreditLedgerItem::fromJson(entry));
    }
    co_return items;
}
