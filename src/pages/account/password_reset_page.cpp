/*
 * Lets a user set a new password in two steps on one page: ask for a code for the entered address,
 * then send address, code and new password together. Each step is a coroutine with its own
 * in-flight flag, _sending or _resetting. _showSendButton derives the send button's text and
 * enabled state from _sending and the ResendCountdown, and the countdown's changed signal calls it
 * again. After each await a QPointer check stops the coroutine if the page was destroyed
 * meanwhile.
 */
#include "pages/account/password_reset_page.h"

#include "app/app_context.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/account/account_text_field.h"
#include "services/net/failure_text.h"
#include "theme/quelm_artwork_icon.h"
#include "theme/quelm_button.h"
#include "theme/quelm_snack_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int subtitleGap = 8;
constexpr int fieldsGap = 40;
constexpr int fieldGap = 16;
constexpr int buttonGap = 32;
// Checked on this side before any request is made.
constexpr int minimumPasswordLength = 6;

} // namespace

PasswordResetPage::PasswordResetPage(AppContext& context, QWidget* parent)
    : AccountFormPage(parent)
    , _authService(context.apiClient())
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    QLabel* title = titleLabel();
    title->setText(texts.resetPasswordTitle());
    QLabel* subtitle = subtitleLabel();
    subtitle->setText(texts.resetPasswordIntro());
    _emailField = new AccountTextField(texts.accountEmail(), QuelmIconName::mail);
    _emailField->setObjectName(QStringLiteral("emailField"));
    _emailField->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    // The code field takes an artwork icon rather than an icon name, and asks the input method for
    // digits.
    _codeField = new AccountTextField(texts.verificationCode(), QuelmArtwork::shield);
    _codeField->setObjectName(QStringLiteral("codeField"));
    _codeField->setInputMethodHints(Qt::ImhDigitsOnly);
    _sendButton = new QuelmButton(QString(), QuelmButtonStyle::inkOnLight());
    _sendButton->setExpand(true);
    _sendButton->setObjectName(QStringLiteral("sendCodeButton"));
    _passwordField = new AccountTextField(texts.newPasswordHint(), QuelmIconName::lock);
    _passwordField->setObjectName(QStringLiteral("newPasswordField"));
    _passwordField->setEchoMode(QLineEdit::Password);
    _resetButton = new QuelmButton(texts.resetPasswordButton(), QuelmButtonStyle::ink());
    _resetButton->setExpand(true);
    _resetButton->setObjectName(QStringLiteral("resetButton"));

    // Field and send button share a row; stretch factors 2 and 1 give the field two thirds of the
    // width and the button one third.
    auto* codeRow = new QHBoxLayout;
    codeRow->setContentsMargins(0, 0, 0, 0);
    codeRow->setSpacing(fieldGap);
    codeRow->addWidget(_codeField, 2);
    codeRow->addWidget(_sendButton, 1);

    QVBoxLayout* layout = column();
    layout->addWidget(title);
    layout->addSpacing(subtitleGap);
    layout->addWidget(subtitle);
    layout->addSpacing(fieldsGap);
    layout->addWidget(_emailField);
    layout->addSpacing(fieldGap);
    layout->addLayout(codeRow);
    layout->addSpacing(fieldGap);
    layout->addWidget(_passwordField);
    layout->addSpacing(buttonGap);
    layout->addWidget(_resetButton);

    connect(_sendButton, &QAbstractButton::clicked, this,
            [this] { fireAndForget(_sendCode(), QStringLiteral("Password reset code failed: ")); });
    const auto reset = [this] {
        fireAndForget(_reset(), QStringLiteral("Password reset failed: "));
    };
    connect(_resetButton, &QAbstractButton::clicked, this, reset);
    // Only Return in the password field starts a reset; the e-mail and code fields have no Return
    // handler.
    connect(_passwordField, &QLineEdit::returnPressed, this, reset);
    // Each change of the countdown redraws the button, so the seconds left stay current and the
    // button comes back when they run out.
    connect(&_countdown, &ResendCountdown::changed, this, &PasswordResetPage::_showSendButton);
    // Sets the starting text and state of the send button.
    _showSendButton();
}

void PasswordResetPage::_showSendButton()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // With remaining at 42, say, the button shows secondsLeft(42) and is disabled; at 0 it shows
    // sendCode and is enabled unless a send is in flight.
    const int remaining = _countdown.remaining();
    _sendButton->setBusy(_sending);
    _sendButton->setText(remaining >= 1 ? texts.secondsLeft(remaining) : texts.sendCode());
    _sendButton->setEnabled(!_sending && remaining < 1);
    _sendButton->setAccessibleName(_sendButton->text());
}

void PasswordResetPage::_setResetting(bool resetting)
{
    _resetting = resetting;
    _resetButton->setBusy(resetting);
}

QCoro::Task<> PasswordResetPage::_sendCode()
{
    // The same two conditions that disable the button, checked again because the coroutine can be
    // started directly.
    if (_sending || _countdown.remaining() >= 1)
        co_return;
    const QString email = _emailField->text().trimmed();
    if (email.isEmpty()) {
        quelmPlainSnackBar(this, AppLocalizations::of(*this).enterYourEmail());
        co_return;
    }
    _sending = true;
    // The button turns busy before the request goes out, so it cannot be pressed twice.
    _showSendButton();

    QPointer self = this;
    std::optional<QString> failure;
    try {
        co_await _authService.sendPasswordResetCode(email);
    } catch (const std::exception& error) {
        // Every exception, whatever its type, becomes user text through failureTextForm.
        failure = failureTextForm(error);
    }
    if (!self)
        co_return;
    if (failure) {
        quelmPlainSnackBar(this, *failure);
    } else {
        quelmPlainSnackBar(this, AppLocalizations::of(*this).codeSent());
        // The countdown starts only after a send succeeds, so a failed request can be retried at
        // once.
        _countdown.start();
    }
    _sending = false;
    _showSendButton();
}

QCoro::Task<> PasswordResetPage::_reset()
{
    // A second reset while one is running is ignored.
    if (_resetting)
        co_return;
    const QString email = _emailField->text().trimmed();
    const QString code = _codeField->text().trimmed();
    const QString password = _passwordField->text().trimmed();
    const AppLocalizations& texts = AppLocalizations::of(*this);
    if (email.isEmpty() || code.isEmpty() || password.isEmpty()) {
        quelmPlainSnackBar(this, texts.fillAllRequiredFields());
        co_return;
    }
    // Counted in QString code units after trimming; a 5-character password is refused without any
    // request.
    if (password.size() < minimumPasswordLength) {
        quelmPlainSnackBar(this, texts.passwordTooShort());
        co_return;
    }
    _setResetting(true);

    QPointer self = this;
    std::optional<QString> failure;
    try {
        co_await _authService.resetPassword(email, code, password);
    } catch (const std::exception& error) {
        failure = failureTextForm(error);
    }
    if (!self)
        co_return;
    // Busy is cleared before either outcome, so after a failure the user can try again on the same
    // page.
    _setResetting(false);
    if (failure) {
        quelmPlainSnackBar(this, *failure);
        co_return;
    }
    quelmPlainSnackBar(this, AppLocalizations::of(*this).passwordResetDone());
    // Passes true to close on success; without a navigator the page stays open with the success
    // message.
    if (Navigator* navigator = Navigator::of(this))
        navigator->close(this, true);
}
