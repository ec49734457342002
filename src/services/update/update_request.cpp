/*
 * Forces AlwaysNetwork so a cached copy is never used, then applies the app's certificate trust to
 * the request.
 */
#include "services/update/update_request.h"

#include "services/net/tls_trust.h"

QNetworkRequest updateRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    trustCertificateFile(request);
    return request;
}
