#pragma once

#include "pages/account/account_screen.h"
#include "services/credits/credit_service.h"

#include <QCoro/QCoroTask>

#include <optional>

class AppContext;

// Every change of the signed-in user's credit balance, newest as the server orders them,
// loaded once when the page opens.
class CreditLedgerPage : public AccountScreen {
    Q_OBJECT

public:
    explicit CreditLedgerPage(AppContext& context, QWidget* parent = nullptr);

    bool isLoading() const { return _loading; }

private:
    QCoro::Task<> _load();
    void _render();

    AppContext& _context;
    CreditService _service;
    QList<CreditLedgerItem> _items;
    bool _loading = true;
    std::optional<QString> _error;
};
