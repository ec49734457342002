#include "services/support/support_email.h"

#include "config/app_config.h"
#include "providers/system_config_provider.h"

#include <QRegularExpression>

namespace {

// The longest address a mail system delivers to.
constexpr qsizetype maxAddressLength = 254;

// The address is opened as a "mailto:" link: anything more than one plain address (a query
// adding recipients, a body or an attachment, several addresses, an escape) could make the
// mail program do more than write to support.
bool isPlainEmailAddress(const QString& address)
{
    static const QRegularExpression plain(QStringLiteral(
        R"(^[A-Za-z0-9_+-]+(\.[A-Za-z0-9_+-]+)*@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\.)+)"
        R"([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?$)"));
    return address.size() <= maxAddressLength && plain.match(address).hasMatch();
}

// The trimmed address when it is a plain one, else empty.
QString usable(const QString& address)
{
    const QString trimmed = address.trimmed();
    return isPlainEmailAddress(trimmed) ? trimmed : QString();
}

} // namespace

QString resolveSupportEmail(const QString& serverAddress,
                            const std::optional<QString>& appConfigAddress)
{
    const QString server = usable(serverAddress);
    if (!server.isEmpty())
        return server;
    return usable(appConfigAddress.value_or(QString()));
}

QString resolveSupportEmail(const SystemConfigProvider& config)
{
    return resolveSupportEmail(config.supportEmail(), AppConfig::isLoaded()
                                                          ? AppConfig::instance().supportEmail()
                                                          : std::nullopt);
}
