#pragma once

#include "pages/account/account_screen.h"

class AppContext;

// How credits are earned and spent and how to buy a plan, with every number from the server's
// configuration; redrawn whenever the configuration changes.
class SubscriptionInfoPage : public AccountScreen {
    Q_OBJECT

public:
    explicit SubscriptionInfoPage(AppContext& context, QWidget* parent = nullptr);

private:
    void _render();
    QWidget* _purchasePanel(const struct PlansPageModel& model);
    void _fillRulesAndSupport(QWidget* holder, const PlansPageModel& model);

    AppContext& _context;
};
