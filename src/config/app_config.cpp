/*
 * Turns the JSON configuration document into the process-wide AppConfig and checks it on the way.
 * load() reads the file and hands its bytes to parse(), which rejects anything that is not a JSON
 * object, requires both addresses to be non-empty after trimming and to pass
 * requireSecureAddress(), and drops a blank supportEmail. The result is kept in loadedConfig,
 * which instance() and isLoaded() read; instance() throws until a load() has succeeded. An
 * unreadable file or a bad document ends in AppConfigFormatError.
 */
#include "config/app_config.h"

#include "core/json.h"

#include <QFile>
#include <QHostAddress>
#include <QUrl>

namespace {

// Set only by a load() whose parse succeeded: parse() runs before the assignment, so a throwing
// parse leaves any earlier value in place.
std::optional<AppConfig> loadedConfig;

std::optional<QString> trimmedMember(const Json& object, const char* key)
{
    // jsonMemberText turns any JSON type into text, so a number here becomes its decimal text
    // rather than an error; a missing or null key gives nothing.
    auto text = jsonMemberText(object, key);
    if (!text)
        return std::nullopt;
    return text->trimmed();
}

QString requiredMember(const Json& object, const char* key)
{
    const auto value = trimmedMember(object, key);
    // Whitespace-only text counts as empty: "  " trims to "" and throws.
    if (!value || value->isEmpty())
        throw AppConfigFormatError(
            QStringLiteral("app_config.json: missing or empty %1").arg(QLatin1String(key)).toStdString());
    return *value;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Passwords and tokens go to the API, and the release feed decides which update is forced on
// the user: over plain http anyone on the way could read the one and fake the other. Only the
// development server on this machine is reached without TLS.
void requireSecureAddress(const QString& value, const char* key)
{
    // StrictMode makes a malformed address invalid instead of repairing it; an address without a
    // host also fails the check below.
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool secure = url.isValid() && !url.host().isEmpty()
                        && (scheme == QLatin1String("https")
                            || (scheme == QLatin1String("http") && isLoopbackHost(url.host())));
    if (!secure)
        throw AppConfigFormatError(
            QStringLiteral("app_config.json: %1 must use https (plain http only for 127.0.0.1, "
                           "::1 or localhost): %2")
                .arg(QLatin1String(key), value)
                .toStdString());
}

} // namespace

AppConfig::AppConfig(QString apiBaseUrl, QString appcastUrl, std::optional<QString> supportEmail)
    : _apiBaseUrl(std::move(apiBaseUrl))
    , _appcastUrl(std::move(appcastUrl))
    , _supportEmail(std::move(supportEmail))
{
}

AppConfig AppConfig::parse(const QByteArray& utf8Json)
{
    const Json document = parseJsonLenient(utf8Json);
    if (document.is_discarded())
        throw AppConfigFormatError("app_config.json: not valid JSON");
    if (!document.is_object())
        throw AppConfigFormatError("app_config.json: the top level must be a JSON object");

    QString apiBaseUrl = requiredMember(document, "apiBaseUrl");
    QString appcastUrl = requiredMember(document, "appcastUrl");
    requireSecureAddress(apiBaseUrl, "apiBaseUrl");
    requireSecureAddress(appcastUrl, "appcastUrl");
    // Optional: missing, null or blank all leave the support address unset.
    auto supportEmail = trimmedMember(document, "supportEmail");
    if (supportEmail && supportEmail->isEmpty())
        supportEmail.reset();
    return AppConfig(std::move(apiBaseUrl), std::move(appcastUrl), std::move(supportEmail));
}

void AppConfig::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppConfigFormatError(QStringLiteral("app_config.json: cannot read %1: %2")
                                       .arg(path, file.errorString())
                                       .toStdString());
    loadedConfig = parse(file.readAll());
}

const AppConfig& AppConfig::instance()
{
    if (!loadedConfig)
        throw std::logic_error("AppConfig not loaded. Call AppConfig.load() in main() first.");
    return *loadedConfig;
}

bool AppConfig::isLoaded()
{
    return loadedConfig.has_value();
}

QString AppConfig::serverOrigin() const
{
    const QUrl url(_apiBaseUrl);
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                        | QUrl::RemoveFragment);
}
