#pragma once

#include "services/net/api_call_options.h"
#include "services/net/api_response.h"
#include "services/net/multipart_form.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <utility>
#include <variant>

class QNetworkAccessManager;

// A request body: none, JSON (sent as application/json), or a multipart form.
using ApiBody = std::variant<std::monostate, Json, MultipartForm>;

// One HTTP exchange as the transport sees it, already resolved to a full address.
struct HttpCall {
    QByteArray method;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    ApiBody body;
    ApiTimeouts timeouts;
};

// Sends one call and waits for its answer within the call's time limits. A 2xx answer is
// returned; anything else throws TransportFailure. `network` must outlive the call.
QCoro::Task<ApiResponse> sendHttp(QNetworkAccessManager* network, HttpCall call);
