#pragma once

#include <QString>

#include <optional>

class SystemConfigProvider;

// Shown after a ticket is sent when no support address is configured anywhere.
inline constexpr const char* placeholderSupportEmail = "support@quelm.example";

// The support address: the server's when it is a plain e-mail address, else the app
// configuration's when that is one, else empty (no mail link is offered then).
QString resolveSupportEmail(const QString& serverAddress,
                            const std::optional<QString>& appConfigAddress);
// The same with the server's address from `config` and the loaded app configuration, if any.
QString resolveSupportEmail(const SystemConfigProvider& config);
