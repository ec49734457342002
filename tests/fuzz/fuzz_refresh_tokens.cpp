/*
 * Feeds the same bytes both as a token-renewal answer and as an access token. Parsed renewal
 * tokens must never carry a blank access token. The token's expiry and the refresh decision are
 * computed against a fixed clock.
 */
#include "core/json.h"
#include "services/auth/auth_token.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>

// The same bytes serve as a renewal answer and as an access token.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Json answer = parseJsonLenient(bytes);
    const auto tokens = parseRefreshTokens(answer);
    if (tokens && tokens->accessToken.trimmed().isEmpty())
        __builtin_trap();
    (void)refreshBodyRejected(answer);

    const QString token = QString::fromUtf8(bytes);
    (void)accessTokenExpiry(token);
    // A fixed instant keeps every run repeatable.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
    (void)shouldRefreshSession(token, now.addSecs(-60), now, QStringLiteral("r"));
    return 0;
}
