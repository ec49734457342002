#pragma once

#include "config/build_settings.h"

#include <QCoro/QCoroTask>

#include <QString>

class ApiClient;

// Starts paid plan purchases. The client only hands the approval link to the system browser;
// the payment itself is confirmed between the payment provider and the server.
class BillingService {
public:
    // `client` must outlive the service.
    explicit BillingService(ApiClient& client);

    // Creates a checkout order for `planKey` and gives its approval link, which is always an
    // https link on the checkout domain. Fails with a ServiceFailure otherwise.
    QCoro::Task<QString> createPayPalCheckout(QString planKey);

    // Whether `link` is an https link whose host is `checkoutDomain` or one of its subdomains.
    static bool isTrustedPayPalUrl(const QString& link,
                                   const QString& checkoutDomain = BuildSettings::checkoutDomain());

private:
    ApiClient& _client;
};
