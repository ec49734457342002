#pragma once

#include <QNetworkRequest>

// A request for the release feed or an installer: always from the network, never a cache, and
// over https trusting the system's CA store plus the certificates in $SSL_CERT_FILE, the file
// OpenSSL itself reads them from, which the signature check of the installer reads as well.
QNetworkRequest updateRequest(const QUrl& url);
