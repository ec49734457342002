#pragma once

#include "core/json.h"

#include <QCoro/QCoroTask>

#include <QString>

class ApiClient;

// Files support tickets with the signed-in account.
class SupportService {
public:
    // `client` must outlive the service.
    explicit SupportService(ApiClient& client);

    // The server's answer object (callers do not read it). Fails with a ServiceFailure carrying
    // the server's message, the HTTP client's description or "request failed".
    QCoro::Task<Json> createTicket(QString body, QString category, QString subject);

private:
    ApiClient& _client;
};
