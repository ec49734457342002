#pragma once

#include "services/credits/credit_ledger_item.h"

#include <QCoro/QCoroTask>

#include <QList>

class ApiClient;

// Reads the signed-in user's credit history.
class CreditService {
public:
    // `client` must outlive the service.
    explicit CreditService(ApiClient& client);

    // Every entry of the one answer, in the server's order. Fails with a ServiceFailure for a
    // refused or failed call, with JsonFieldError for an entry without integer id or amount.
    QCoro::Task<QList<CreditLedgerItem>> fetchLedger();

private:
    ApiClient& _client;
};
