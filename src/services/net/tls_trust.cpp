/*
 * Adds the $SSL_CERT_FILE certificates to an https request's TLS setup.
 */
#include "services/net/tls_trust.h"

#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

void trustCertificateFile(QNetworkRequest& request)
{
    const QString caFile = qEnvironmentVariable("SSL_CERT_FILE");
    if (caFile.isEmpty() || request.url().scheme() != QLatin1String("https"))
        return;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // fromPath reads PEM by default. An unreadable file adds nothing.
    tls.addCaCertificates(QSslCertificate::fromPath(caFile));
    request.setSslConfiguration(tls);
}
