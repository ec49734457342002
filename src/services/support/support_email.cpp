#include "services/support/support_email.h"

#include "config/app_config.h"
#include "providers/system_config_provider.h"

QString resolveSupportEmail(const QString& serverAddress,
                            const std::optional<QString>& appConfigAddress)
{
    const QString server = serverAddress.trimmed();
    if (!server.isEmpty())
        return server;
    return appConfigAddress.value_or(QString()).trimmed();
}

QString resolveSupportEmail(const SystemConfigProvider& config)
{
    return resolveSupportEmail(config.supportEmail(), AppConfig::isLoaded()
                                                          ? AppConfig::instance().supportEmail()
                                                          : std::nullopt);
}
