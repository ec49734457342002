#pragma once

#include <QCoro/QCoroTask>

#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// Fetches the release feed without the API client (no token, no renewal): 10 seconds to
// connect and 10 more for the status and headers. Gives the body as text; throws
// std::runtime_error for a status other than 200, a network failure or a body that is not
// UTF-8. `network` must outlive the call.
QCoro::Task<QString> fetchReleaseFeed(QNetworkAccessManager* network, QUrl url);
