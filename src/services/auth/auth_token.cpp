/*
 * Reads the JWT payload of an access token to find its expiry, decides when a session needs
 * renewing, and interprets renewal answers. jwtPayload decodes the second dot-separated part as
 * unpadded base64url into a JSON object, and accessTokenExpiry reads its "exp" as seconds or
 * milliseconds. shouldRefreshSession combines token presence, age since issue and that expiry,
 * while parseRefreshTokens and refreshBodyRejected read what the renewal endpoint returned.
 */
#include "services/auth/auth_token.h"

#include "core/json_numbers.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>

namespace {

// An "exp" above this is taken as milliseconds; at or below it, as seconds.
constexpr qint64 millisecondsThreshold = 100'000'000'000LL;
// The widest instant most clients can represent (±100,000,000 days around the epoch).
constexpr qint64 maxInstantMs = 8'640'000'000'000'000LL;
constexpr qint64 renewalAge = 60LL * 60 * 1000;
constexpr qint64 renewalMargin = 15LL * 60 * 1000;

std::optional<Json> jwtPayload(const QString& token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return std::nullopt;
    QByteArray encoded = parts.at(1).toLatin1();
    // A base64 length of 4n+1 cannot come from whole bytes, so it is refused before padding.
    if (encoded.size() % 4 == 1)
        return std::nullopt;
    // Restores the padding JWTs drop, e.g. 10 characters become 12.
    while (encoded.size() % 4 != 0)
        encoded.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(
        encoded, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    Json payload = parseJsonLenient(text.toUtf8());
    if (!payload.is_object())
        return std::nullopt;
    return payload;
}

std::optional<QString> tokenMember(const Json& candidate, const char* key)
{
    const auto it = candidate.find(key);
    if (it == candidate.end())
        return std::nullopt;
    const QString text = jsonTextForm(*it).trimmed();
    if (text.isEmpty() || text == QLatin1String("null"))
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QDateTime> accessTokenExpiry(const QString& token)
{
    const auto payload = jwtPayload(token);
    if (!payload)
        return std::nullopt;
    const auto exp = payload->find("exp");
    if (exp == payload->end())
        return std::nullopt;
    const auto value = jsonTruncatedInteger(*exp);
    if (!value)
        return std::nullopt;
    // For example exp 1700000000 is read as seconds and becomes 1700000000000 ms, while exp
    // 1700000000000 is already milliseconds.
    if (*value > millisecondsThreshold) {
        if (*value > maxInstantMs)
            return std::nullopt;
        return QDateTime::fromMSecsSinceEpoch(*value);
    }
    // Seconds; below the range the product with 1000 would leave any calendar (or overflow).
    if (*value < -maxInstantMs / 1000)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*value * 1000);
}

bool shouldRefreshSession(const std::optional<QString>& accessToken,
                          const std::optional<QDateTime>& issuedAt, const QDateTime& now,
                          const std::optional<QString>& refreshToken)
{
    // Without a refresh token nothing can be renewed, whatever the access token's state.
    if (!refreshToken || refreshToken->isEmpty())
        return false;
    if (!accessToken || accessToken->isEmpty())
        return true;
    if (!issuedAt)
        return true;
    // Renews once the token is an hour old, e.g. issued at 10:00 and checked at 11:00.
    if (issuedAt->msecsTo(now) >= renewalAge)
        return true;
    // Otherwise renews when expiry is 15 minutes or less away, already past included; a token
    // without a readable expiry is left alone.
    if (const auto expiry = accessTokenExpiry(*accessToken))
        return now.msecsTo(*expiry) <= renewalMargin;
    return false;
}

std::optional<RefreshedTokens> parseRefreshTokens(const Json& answer)
{
    if (!answer.is_object())
        return std::nullopt;
    std::vector<const Json*> candidates;
    if (const auto data = answer.find("data"); data != answer.end() && data->is_object())
        candidates.push_back(&*data);
    // The top level comes last, so a value in "data" wins over the same key at the top.
    candidates.push_back(&answer);

    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;
    for (const Json* candidate : candidates) {
        // Within one candidate "token" beats "access_token", but "access_token" in "data" still
        // beats "token" at the top.
        if (!accessToken)
            accessToken = tokenMember(*candidate, "token");
        if (!accessToken)
            accessToken = tokenMember(*candidate, "access_token");
        if (!refreshToken)
            refreshToken = tokenMember(*candidate, "refresh_token");
    }
    if (!accessToken)
        return std::nullopt;
    return RefreshedTokens{*accessToken, refreshToken};
}

bool refreshBodyRejected(const Json& answer)
{
    if (!answer.is_object())
        return false;
    const auto code = answer.find("code");
    if (code == answer.end())
        return false;
    if (code->is_string()) {
        const auto& text = code->get_ref<const std::string&>();
        return text == "401" || text == "403";
    }
    return jsonNumberEquals(*code, 401) || jsonNumberEquals(*code, 403);
}
