#pragma once

#include "core/json.h"

#include <QCoro/QCoroTask>

class ApiClient;

// Fetches everything the server keeps about the signed-in account and files deletion requests,
// which support handles by hand.
class PrivacyService {
public:
    // `client` must outlive the service.
    explicit PrivacyService(ApiClient& client);

    // The export object (the answer's `data`). Fails with "Export payload missing" when the
    // answer holds no object there, and with the server's message, the HTTP client's
    // description or "request failed" when the call fails.
    QCoro::Task<Json> exportMyData();

    // The server's answer object; an answer that is no object becomes the `data` of one with
    // `code` 200. Fails as exportMyData does.
    QCoro::Task<Json> submitDeletionRequest();

private:
    ApiClient& _client;
};
