#include "services/update/update_request.h"

#include <QSslCertificate>
#include <QSslConfiguration>

QNetworkRequest updateRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // Only an encrypted request reads certificates: touching the TLS configuration loads the
    // TLS library and parses the whole bundle, megabytes a plain-HTTP feed has no use for.
    const QString caFile = qEnvironmentVariable("SSL_CERT_FILE");
    if (!caFile.isEmpty() && url.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(caFile));
        request.setSslConfiguration(tls);
    }
    return request;
}
