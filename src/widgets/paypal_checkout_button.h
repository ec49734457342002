#pragma once

#include "services/billing/billing_service.h"

#include <QCoro/QCoroTask>

#include <QPushButton>

class ApiClient;

// Buys one plan: asks the server for a checkout and opens its approval link in the system
// browser. It does not wait for the payment; the balance changes when it is next loaded.
class PayPalCheckoutButton : public QPushButton {
    Q_OBJECT

public:
    PayPalCheckoutButton(ApiClient& client, QString planKey, QString planName,
                         QWidget* parent = nullptr);

    bool isBusy() const { return _busy; }
    // As narrow as a few letters: a narrow window elides the label rather than widen the page.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> _checkout();
    void _setBusy(bool busy);

    BillingService _billing;
    QString _planKey;
    QString _planName;
    bool _busy = false;
};
