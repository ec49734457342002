#pragma once

#include <QNetworkRequest>

// A request for the release feed or an installer: always from the network, never a cache, and
// over https trusting what every request of the app trusts (trustCertificateFile).
QNetworkRequest updateRequest(const QUrl& url);
