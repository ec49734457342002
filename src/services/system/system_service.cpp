/*
 * Fetches the system configuration and turns every kind of trouble into an empty optional. It
 * treats a "code" other than "200" as no configuration, and it logs any thrown error, including a
 * malformed configuration body.
 */
#include "services/system/system_service.h"

#include "core/log.h"
#include "services/net/api_client.h"
#include "services/net/server_api.h"

SystemService::SystemService(ApiClient& client)
    : _client(client)
{
}

QCoro::Task<std::optional<SystemConfig>> SystemService::getConfig()
{
    try {
        const ApiResponse response =
            co_await _client.get(QString::fromLatin1(ServerApi::systemConfig));
        if (jsonMemberText(response.body, "code") != QLatin1String("200"))
            co_return std::nullopt;
        // A missing "data" member is passed on as null, and the throw this causes is caught below.
        co_return SystemConfig::fromJson(response.body.value("data", Json()));
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("getConfig failed: ") + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}
