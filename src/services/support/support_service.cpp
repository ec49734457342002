/*
 * Posts a support ticket through ApiClient. A transport failure becomes a ServiceFailure in the
 * same way as in the privacy service.
 */
#include "services/support/support_service.h"

#include "services/learning/learning_response.h"
#include "services/net/api_client.h"
#include "services/net/server_api.h"
#include "services/net/service_failure.h"

namespace {

const QString requestFailed = QStringLiteral("request failed");

} // namespace

SupportService::SupportService(ApiClient& client)
    : _client(client)
{
}

QCoro::Task<Json> SupportService::createTicket(QString body, QString category, QString subject)
{
    Json request = Json::object();
    // toStdString gives UTF-8, which the JSON library stores as is.
    request["category"] = category.toStdString();
    request["subject"] = subject.toStdString();
    request["body"] = body.toStdString();
    ApiResponse response;
    try {
        response = co_await _client.post(QString::fromLatin1(ServerApi::supportTickets),
                                         std::move(request));
    } catch (const TransportFailure& failure) {
        throw ServiceFailure(LearningResponse::_dioMessage(failure, requestFailed));
    }
    if (response.body.is_object())
        co_return response.body;
    // A non-object answer is wrapped with code 201, so "ok" becomes {"code":201,"data":"ok"}.
    // Callers always receive an object.
    co_return Json{{"code", 201}, {"data", response.body}};
}
