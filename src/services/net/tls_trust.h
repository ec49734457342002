#pragma once

class QNetworkRequest;

// An https request trusts the system's CA store plus the certificates in $SSL_CERT_FILE, the
// file OpenSSL itself reads them from (the installer's signature check reads it as well). A
// plain-http request is left alone: touching the TLS configuration loads the TLS library and
// parses the whole bundle, megabytes such a request has no use for.
void trustCertificateFile(QNetworkRequest& request);
