/*
 * Builds one page that either signs in or registers with an e-mail address and a password,
 * switching titles, button text, links and the nickname row on the _loginMode flag. The button,
 * and Return in any of the three fields, start the _submit coroutine. It trims the fields, calls
 * the auth service for the mode captured at that moment, passes any tokens in the answer to the
 * user provider and closes the page. The _busy flag, set through _setBusy, turns away a second
 * submit while one is in flight. A QPointer check after every await stops the coroutine if the
 * page has been destroyed meanwhile.
 */
#include "pages/account/email_login_page.h"

#include "pages/account/password_reset_page.h"

#include "app/app_context.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/account/account_text_field.h"
#include "providers/user_provider.h"
#include "services/net/service_failure.h"
#include "theme/quelm_button.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_snack_bar.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"
#include "theme/quelm_widget_styles.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int subtitleGap = QuelmSpacing::xs;
constexpr int fieldsGap = QuelmSpacing::xxxl;
constexpr int fieldGap = QuelmSpacing::md;
constexpr int buttonGap = QuelmSpacing::xxl;
constexpr int linkGap = QuelmSpacing::sm;

// Access token plus an optional refresh token; a missing refresh token travels on as nullopt, not
// as an empty string.
struct SessionTokens {
    QString accessToken;
    std::optional<QString> refreshToken;
};

// The tokens of a sign-in answer; none when the answer did not sign the user in. An empty
// token counts as none: it could never authorise a request.
std::optional<SessionTokens> sessionTokensOf(const Json& answer)
{
    // value() is asked only of an object; any other answer is treated as having no data.
    const Json data = answer.is_object() ? answer.value("data", Json()) : Json();
    const auto accessToken = jsonMemberText(data, "token");
    if (!accessToken || accessToken->isEmpty())
        return std::nullopt;
    return SessionTokens{*accessToken, jsonMemberText(data, "refresh_token")};
}

// Created without a parent; the page's layout adopts it later, and the caller sets its text.
QPushButton* textLink(const QString& objectName)
{
    auto* link = new QPushButton;
    link->setObjectName(objectName);
    link->setCursor(Qt::PointingHandCursor);
    quelmStyleTextButton(*link);
    return link;
}

} // namespace

EmailLoginPage::EmailLoginPage(AppContext& context, QWidget* parent)
    : AccountFormPage(parent)
    , _context(context)
    , _authService(context.apiClient())
    , _title(titleLabel())
    , _subtitle(subtitleLabel())
    , _nicknameRow(new QWidget)
    , _modeLink(textLink(QStringLiteral("modeLink")))
    , _forgotPasswordLink(textLink(QStringLiteral("forgotPasswordLink")))
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    _emailField = new AccountTextField(texts.email(), QuelmIconName::mail);
    _emailField->setObjectName(QStringLiteral("emailField"));
    _emailField->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    _passwordField = new AccountTextField(texts.password(), QuelmIconName::lock);
    _passwordField->setObjectName(QStringLiteral("passwordField"));
    _passwordField->setEchoMode(QLineEdit::Password);
    _nicknameField = new AccountTextField(texts.nicknameOptional(), QuelmIconName::person);
    _nicknameField->setObjectName(QStringLiteral("nicknameField"));
    // Created with no text; _applyMode at the end of the constructor gives it the label of the
    // current mode.
    _submitButton = new QuelmButton(QString(), QuelmButtonStyle::ink());
    _submitButton->setExpand(true);
    _submitButton->setObjectName(QStringLiteral("submitButton"));
    _forgotPasswordLink->setText(texts.forgotPassword());

    // The nickname field sits in its own row widget, with the field gap as a top margin, so hiding
    // the row in sign-in mode removes both the field and its spacing.
    auto* nicknameLayout = new QVBoxLayout(_nicknameRow);
    nicknameLayout->setContentsMargins(0, fieldGap, 0, 0);
    nicknameLayout->addWidget(_nicknameField);

    QVBoxLayout* layout = column();
    layout->addWidget(_title);
    layout->addSpacing(subtitleGap);
    layout->addWidget(_subtitle);
    layout->addSpacing(fieldsGap);
    layout->addWidget(_emailField);
    layout->addSpacing(fieldGap);
    layout->addWidget(_passwordField);
    layout->addWidget(_nicknameRow);
    layout->addSpacing(buttonGap);
    layout->addWidget(_submitButton);
    layout->addSpacing(linkGap);
    layout->addWidget(_modeLink);
    layout->addWidget(_forgotPasswordLink);

    // One handler serves the button and Return in every field; fireAndForget takes the coroutine
    // and the prefix for any error that escapes it.
    const auto submit = [this] {
        fireAndForget(_submit(), QStringLiteral("Email sign-in failed: "));
    };
    connect(_submitButton, &QAbstractButton::clicked, this, submit);
    for (AccountTextField* field : {_emailField, _passwordField, _nicknameField})
        connect(field, &QLineEdit::returnPressed, this, submit);
    connect(_modeLink, &QAbstractButton::clicked, this, &EmailLoginPage::_toggleMode);
    connect(_forgotPasswordLink, &QAbstractButton::clicked, this, [this] {
        fireAndForget(_openPasswordReset(), QStringLiteral("Password reset page failed: "));
    });
    // Sets texts and visibility for the starting mode, which is sign-in.
    _applyMode();
}

void EmailLoginPage::showEvent(QShowEvent* event)
{
    AccountFormPage::showEvent(event);
    // The user comes here to type: start in the e-mail field rather than on the back arrow.
    if (!_shownOnce) {
        _shownOnce = true;
        _emailField->setFocus();
    }
}

void EmailLoginPage::_toggleMode()
{
    _loginMode = !_loginMode;
    _applyMode();
}

void EmailLoginPage::_applyMode()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    _title->setText(_loginMode ? texts.welcomeBack() : texts.createAnAccount());
    _subtitle->setText(_loginMode ? texts.signInToContinue()
                                  : texts.createAccountToStartLearning());
    _submitButton->setText(_loginMode ? texts.signIn() : texts.createAccount());
    // The accessible name follows the visible label each time the mode changes.
    _submitButton->setAccessibleName(_submitButton->text());
    _modeLink->setText(_loginMode ? texts.noAccountRegister() : texts.haveAccountSignIn());
    // Nickname only when registering; the forgotten-password link only when signing in.
    _nicknameRow->setVisible(!_loginMode);
    _forgotPasswordLink->setVisible(_loginMode);
}

void EmailLoginPage::_setBusy(bool busy)
{
    // The page flag is what _submit checks, because Return in a field still emits returnPressed
    // even while the button is busy.
    _busy = busy;
    _submitButton->setBusy(busy);
}

QCoro::Task<> EmailLoginPage::_openPasswordReset()
{
    Navigator* navigator = Navigator::of(this);
    // Without a navigator nothing opens.
    if (!navigator)
        co_return;
    // Nothing of this page is touched once the reset page is up.
    co_await navigator->push(new PasswordResetPage(_context));
}

QCoro::Task<> EmailLoginPage::_submit()
{
    // A second click or Return while a request is running is ignored.
    if (_busy)
        co_return;
    const QString email = _emailField->text().trimmed();
    // The password is trimmed like the other fields, so leading and trailing spaces are never
    // sent.
    const QString password = _passwordField->text().trimmed();
    const QString nickname = _nicknameField->text().trimmed();
    // The nickname may be empty; it is only passed to the register call.
    if (email.isEmpty() || password.isEmpty()) {
        quelmPlainSnackBar(this, AppLocalizations::of(*this).emailAndPasswordRequired());
        co_return;
    }
    // The answer is worded for the mode the request was sent in, even if the user switches.
    const bool loginMode = _loginMode;
    _setBusy(true);

    // The page can be deleted while a request is awaited; self becomes null then, and each step
    // after an await checks it before touching members.
    QPointer self = this;
    std::optional<QString> failureText;
    try {
        Json answer;
        if (loginMode)
            answer = co_await _authService.loginWithEmail(email, password);
        else
            answer = co_await _authService.registerWithEmail(email, password, nickname);
        if (!self)
            co_return;
        // An answer without a non-empty token shows no message and leaves the page open; only busy
        // is cleared below.
        if (const auto tokens = sessionTokensOf(answer)) {
            // Waits until the provider has taken the tokens before announcing success.
            co_await _context.userProvider().login(tokens->accessToken, tokens->refreshToken);
            if (!self)
                co_return;
            const AppLocalizations& texts = AppLocalizations::of(*this);
            quelmPlainSnackBar(this, loginMode ? texts.signedIn() : texts.accountCreated());
            // Passes true to close; without a navigator the page stays where it is.
            if (Navigator* navigator = Navigator::of(this))
                navigator->close(this, true);
        }
    } catch (const ServiceFailure& failure) {
        // AuthException is already worded for the user; so is a credential store refusal.
        failureText = failure.message();
    } catch (const std::exception& error) {
        // Any other exception shows its what() text unchanged.
        failureText = QString::fromUtf8(error.what());
    }
    // Reached after success, after a failure, and after an answer without tokens; busy is cleared
    // in every one of these cases.
    if (!self)
        co_return;
    if (failureText)
        quelmPlainSnackBar(this, *failureText);
    _setBusy(false);
}
