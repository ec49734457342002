#pragma once

#include <QString>

#include <optional>

class SystemConfigProvider;

// Shown after a ticket is sent when no support address is configured anywhere.
inline constexpr const char* placeholderSupportEmail = "support@quelm.example";

// The support address: the server's when it is not blank, else the app configuration's when
// that is not blank, else empty.
QString resolveSupportEmail(const QString& serverAddress,
                            const std::optional<QString>& appConfigAddress);
// The same with the server's address from `config` and the loaded app configuration, if any.
QString resolveSupportEmail(const SystemConfigProvider& config);
