#pragma once

#include "pages/account/account_form_page.h"
#include "pages/account/resend_countdown.h"
#include "services/auth/auth_service.h"

#include <QCoro/QCoroTask>

class QuelmButton;
class AccountTextField;
class AppContext;

// Setting a new password with a code the server mails: the user asks for the code (again
// after a minute at the earliest), then sends it with the new password. On success the page
// closes; the user signs in again on the login page.
class PasswordResetPage : public AccountFormPage {
    Q_OBJECT

public:
    explicit PasswordResetPage(AppContext& context, QWidget* parent = nullptr);

    bool isSending() const { return _sending; }
    bool isResetting() const { return _resetting; }
    ResendCountdown& countdown() { return _countdown; }

private:
    QCoro::Task<> _sendCode();
    QCoro::Task<> _reset();
    void _showSendButton();
    void _setResetting(bool resetting);

    AuthService _authService;
    AccountTextField* _emailField;
    AccountTextField* _codeField;
    QuelmButton* _sendButton;
    AccountTextField* _passwordField;
    QuelmButton* _resetButton;
    ResendCountdown _countdown;
    bool _sending = false;
    bool _resetting = false;
};
