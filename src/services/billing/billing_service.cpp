#include "services/billing/billing_service.h"

#include "services/learning/learning_response.h"
#include "services/net/api_client.h"
#include "services/net/server_api.h"
#include "services/net/service_failure.h"

#include <QUrl>

namespace {

// QStringLiteral cannot stand inside a coroutine with GCC 12.
const QString checkoutFailed = QStringLiteral("Could not start PayPal checkout");
const QString linkMissing = QStringLiteral("PayPal checkout URL missing");
const QString linkUntrusted = QStringLiteral("Invalid PayPal checkout URL");

// The "approval_url" of the answer's "data" object, or empty.
QString approvalLinkOf(const Json& body)
{
    const Json data = body.is_object() ? body.value("data", Json()) : Json();
    return data.is_object() ? jsonMemberText(data, "approval_url").value_or(QString()) : QString();
}

} // namespace

BillingService::BillingService(ApiClient& client)
    : _client(client)
{
}

QCoro::Task<QString> BillingService::createPayPalCheckout(QString planKey)
{
    Json order = Json::object();
    order["plan_sku"] = planKey.toStdString();
    ApiResponse response;
    try {
        response =
            co_await _client.post(QString::fromLatin1(ServerApi::paypalOrders), std::move(order));
    } catch (const TransportFailure& failure) {
        throw ServiceFailure(LearningResponse::_dioMessage(failure, checkoutFailed));
    }
    const QString link = approvalLinkOf(response.body);
    if (link.isEmpty())
        throw ServiceFailure(linkMissing);
    if (!isTrustedPayPalUrl(link))
        throw ServiceFailure(linkUntrusted);
    co_return link;
}

bool BillingService::isTrustedPayPalUrl(const QString& link, const QString& checkoutDomain)
{
    // Strict parsing refuses the malformed links browsers would read differently from us.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    // The encoded host is the one the browser connects to: a look-alike in other scripts
    // stays in its punycode form and never equals the domain.
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    const QString domain = checkoutDomain.toLower();
    return !domain.isEmpty() && (host == domain || host.endsWith(QLatin1Char('.') + domain));
}
