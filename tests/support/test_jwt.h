#pragma once

#include <QByteArray>
#include <QString>

// An unsigned JWT whose payload is `payloadJson` (the signature is never checked here).
inline QString testJwt(const QByteArray& payloadJson)
{
    const auto encoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
    return QString::fromLatin1(QByteArray("eyJhbGciOiJIUzI1NiJ9.") + payloadJson.toBase64(encoding)
                               + ".c2lnbmF0dXJl");
}

inline QString testJwtExpiringAt(qint64 expSeconds)
{
    return testJwt("{\"exp\":" + QByteArray::number(expSeconds) + "}");
}
