/*
 * Builds one ledger entry from a JSON object. It requires an integer id and amount and tolerates
 * missing texts or an unreadable time.
 */
#include "services/credits/credit_ledger_item.h"

#include "core/json_fields.h"

#include <QTimeZone>

namespace {

qint64 requiredInteger(const Json& object, const char* key)
{
    const auto found = object.find(key);
    // Presence and integer type are checked here, so the fallback of 0 below is never used. A
    // float such as 5.0 is rejected.
    if (found == object.end() || !found->is_number_integer())
        throw JsonFieldError(std::string("a credit ledger entry needs an integer \"") + key + '"');
    return JsonFields::integer(object, key, 0);
}

QDateTime parsedTime(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Empty or unparseable text gives the UTC epoch start rather than an invalid time.
    if (!time.isValid())
        time = QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
    return time;
}

} // namespace

CreditLedgerItem CreditLedgerItem::fromJson(const Json& json)
{
    const Json& object = JsonFields::object(json, "a credit ledger entry");
    CreditLedgerItem item;
    item.id = requiredInteger(object, "id");
    item.amount = requiredInteger(object, "amount");
    item.transactionType = JsonFields::text(object, "transaction_type", QString());
    item.description = JsonFields::text(object, "description", QString());
    item.createdAt = parsedTime(JsonFields::text(object, "created_at", QString()));
    return item;
}
