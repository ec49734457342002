#pragma once

#include "pages/account/account_form_page.h"
#include "services/auth/auth_service.h"

#include <QCoro/QCoroTask>

class AccountTextField;
class AppContext;
class QLabel;
class QPushButton;
class QuelmButton;

// Signing in, or creating an account, with an e-mail address and a password. On success the
// tokens go to the user provider and the page closes.
class EmailLoginPage : public AccountFormPage {
    Q_OBJECT

public:
    explicit EmailLoginPage(AppContext& context, QWidget* parent = nullptr);

    bool isLoginMode() const { return _loginMode; }
    bool isBusy() const { return _busy; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _toggleMode();
    void _setBusy(bool busy);
    // Shows the texts and fields of the current mode, keeping what was typed.
    void _applyMode();
    QCoro::Task<> _openPasswordReset();
    QCoro::Task<> _submit();

    AppContext& _context;
    AuthService _authService;
    QLabel* _title;
    QLabel* _subtitle;
    AccountTextField* _emailField;
    AccountTextField* _passwordField;
    QWidget* _nicknameRow;
    AccountTextField* _nicknameField;
    QuelmButton* _submitButton;
    QPushButton* _modeLink;
    QPushButton* _forgotPasswordLink;
    bool _loginMode = true;
    bool _busy = false;
    bool _shownOnce = false;
};
