/*
 * Makes two calls through the shared ApiClient. A TransportFailure becomes a ServiceFailure whose
 * text comes from LearningResponse::_dioMessage, with "request failed" as the fallback.
 */
#include "services/privacy/privacy_service.h"

#include "services/learning/learning_response.h"
#include "services/net/api_client.h"
#include "services/net/server_api.h"
#include "services/net/service_failure.h"

namespace {

const QString requestFailed = QStringLiteral("request failed");

} // namespace

PrivacyService::PrivacyService(ApiClient& client)
    : _client(client)
{
}

QCoro::Task<Json> PrivacyService::exportMyData()
{
    ApiResponse response;
    try {
        response = co_await _client.get(QString::fromLatin1(ServerApi::privacyExport));
    } catch (const TransportFailure& failure) {
        throw ServiceFailure(LearningResponse::_dioMessage(failure, requestFailed));
    }
    // is_object is checked first, so contains and operator[] run only on an object. A null or
    // non-object data field is rejected the same way a missing one is.
    if (!response.body.is_object() || !response.body.contains("data")
        || !response.body["data"].is_object())
        throw ServiceFailure(QStringLiteral("Export payload missing"));
    // The response is a local, so its data can be moved out.
    co_return std::move(response.body["data"]);
}

QCoro::Task<Json> PrivacyService::submitDeletionRequest()
{
    // The client never writes a note of its own.
    Json request = Json::object();
    // The key is always sent, even though it is empty.
    request["note"] = "";
    ApiResponse response;
    try {
        response = co_await _client.post(QString::fromLatin1(ServerApi::privacyDeletionRequests),
                                         std::move(request));
    } catch (const TransportFailure& failure) {
        throw ServiceFailure(LearningResponse::_dioMessage(failure, requestFailed));
    }
    // An object answer is passed on as it is. Any other answer, for example [1], becomes
    // {"code":200,"data":[1]}.
    if (response.body.is_object())
        co_return std::move(response.body);
    Json wrapped = Json::object();
    wrapped["code"] = 200;
    wrapped["data"] = std::move(response.body);
    co_return wrapped;
}
