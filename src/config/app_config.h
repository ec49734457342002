#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

class QByteArray;

// The configuration file is a fault of the build, not of the user: start-up stops on this.
class AppConfigFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Read-only app configuration, loaded once at start-up from the compiled-in resource (or,
// for development, a file named on the command line) and never changed afterwards.
class AppConfig {
public:
    static constexpr const char* resourcePath = ":/assets/config/app_config.json";

    // Reads, validates and stores the process-wide instance. Throws AppConfigFormatError.
    static void load(const QString& path = QString::fromLatin1(resourcePath));
    // Throws std::logic_error when load() has not succeeded yet.
    static const AppConfig& instance();
    static bool isLoaded();

    // Validates one configuration document. Throws AppConfigFormatError.
    static AppConfig parse(const QByteArray& utf8Json);

    const QString& apiBaseUrl() const { return _apiBaseUrl; }
    const QString& appcastUrl() const { return _appcastUrl; }
    const std::optional<QString>& supportEmail() const { return _supportEmail; }
    // Scheme and authority of apiBaseUrl ("https://host:port"), without path, query or fragment.
    QString serverOrigin() const;

private:
    AppConfig(QString apiBaseUrl, QString appcastUrl, std::optional<QString> supportEmail);

    QString _apiBaseUrl;
    QString _appcastUrl;
    std::optional<QString> _supportEmail;
};
