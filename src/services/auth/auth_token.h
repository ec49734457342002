#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The outcome of one renewal of the access token.
enum class RefreshResult {
    success,   // new tokens stored
    transient, // try again later; tokens kept
    invalid,   // refresh token refused or missing; session cleared
};

struct RefreshedTokens {
    QString accessToken;
    std::optional<QString> refreshToken;
};

// When the access token read from its payload's "exp" runs out, as a local time. Absent when
// the token is no JWT, carries no numeric "exp", or names an instant no calendar can hold.
std::optional<QDateTime> accessTokenExpiry(const QString& token);

// Whether a renewal should run now, before a request goes out.
bool shouldRefreshSession(const std::optional<QString>& accessToken,
                          const std::optional<QDateTime>& issuedAt, const QDateTime& now,
                          const std::optional<QString>& refreshToken);

// The tokens of a renewal answer, looked for in "data" first and then at the top level.
std::optional<RefreshedTokens> parseRefreshTokens(const Json& answer);

// Whether a renewal answer refuses the refresh token ("code" 401 or 403, as number or text).
bool refreshBodyRejected(const Json& answer);
