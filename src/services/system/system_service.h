#pragma once

#include "services/system/system_config.h"

#include <QCoro/QCoroTask>

#include <optional>

class ApiClient;

// Fetches the server's configuration. Never fails: any trouble gives no configuration.
class SystemService {
public:
    explicit SystemService(ApiClient& client);

    QCoro::Task<std::optional<SystemConfig>> getConfig();

private:
    ApiClient& _client;
};
