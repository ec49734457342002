/*
 * Gives the English or Chinese wording of the e-mail sign-in, registration and password-reset
 * forms, choosing through pick() by the section's language. Each method builds both versions and
 * returns one. Only secondsLeft takes a value.
 */
#include "l10n/sections/account_texts.h"

using namespace Qt::Literals::StringLiterals;

// E-mail sign-in and registration

QString AccountTexts::welcomeBack() const
{
    return pick(u"Welcome back"_s, u"欢迎回来"_s);
}
QString AccountTexts::createAnAccount() const
{
    return pick(u"Create an account"_s, u"创建账号"_s);
}
QString AccountTexts::signInToContinue() const
{
    return pick(u"Sign in to continue"_s, u"登录您的账号以继续"_s);
}
QString AccountTexts::createAccountToStartLearning() const
{
    return pick(u"Create an account to start learning"_s, u"注册一个新账号，开启体验"_s);
}
QString AccountTexts::email() const
{
    return pick(u"Email"_s, u"邮箱"_s);
}
QString AccountTexts::password() const
{
    return pick(u"Password"_s, u"密码"_s);
}
QString AccountTexts::nicknameOptional() const
{
    return pick(u"Nickname (optional)"_s, u"昵称 (可选)"_s);
}
QString AccountTexts::signIn() const
{
    // Its Chinese differs from CaptureTexts::goToSignIn, though the English is the same, so the
    // two stay separate.
    return pick(u"Sign in"_s, u"登录"_s);
}
QString AccountTexts::createAccount() const
{
    return pick(u"Create account"_s, u"注册"_s);
}
QString AccountTexts::noAccountRegister() const
{
    return pick(u"No account? Register"_s, u"没有账号？去注册"_s);
}
QString AccountTexts::haveAccountSignIn() const
{
    return pick(u"Have an account? Sign in"_s, u"已有账号？去登录"_s);
}
QString AccountTexts::forgotPassword() const
{
    return pick(u"Forgot password?"_s, u"忘记密码？"_s);
}
QString AccountTexts::signedIn() const
{
    return pick(u"Signed in"_s, u"登录成功"_s);
}
QString AccountTexts::accountCreated() const
{
    return pick(u"Account created"_s, u"注册成功"_s);
}
QString AccountTexts::emailAndPasswordRequired() const
{
    return pick(u"Email and password are required"_s, u"邮箱和密码不能为空"_s);
}

// Password reset

QString AccountTexts::resetPasswordTitle() const
{
    // Its English matches resetPasswordButton, but its Chinese title differs, so the two cannot
    // share one accessor.
    return pick(u"Reset password"_s, u"找回密码"_s);
}
QString AccountTexts::resetPasswordIntro() const
{
    return pick(u"Enter your account email to get a verification code"_s,
                u"输入您的注册邮箱以获取验证码"_s);
}
QString AccountTexts::accountEmail() const
{
    return pick(u"Account email"_s, u"注册邮箱"_s);
}
QString AccountTexts::verificationCode() const
{
    return pick(u"Verification code"_s, u"验证码"_s);
}
QString AccountTexts::sendCode() const
{
    // Only the verb, with no object, in both languages.
    return pick(u"Send"_s, u"获取"_s);
}
QString AccountTexts::newPasswordHint() const
{
    // The minimum of 6 is written into the text, as it is in passwordTooShort and
    // AuthTexts::passwordTooShortForServer, so a new minimum needs all three changed.
    return pick(u"New password (at least 6 characters)"_s, u"新密码 (至少6位)"_s);
}
QString AccountTexts::resetPasswordButton() const
{
    return pick(u"Reset password"_s, u"确认重置"_s);
}
QString AccountTexts::passwordResetDone() const
{
    return pick(u"Password reset. Please sign in again."_s, u"密码重置成功，请重新登录"_s);
}
QString AccountTexts::passwordTooShort() const
{
    return pick(u"Password must be at least 6 characters"_s, u"密码长度不能少于6位"_s);
}
QString AccountTexts::fillAllRequiredFields() const
{
    return pick(u"Please fill in all required fields"_s, u"请填写所有必填项"_s);
}
QString AccountTexts::codeSent() const
{
    return pick(u"Code sent. Check your email."_s, u"验证码已发送，请检查邮箱"_s);
}
QString AccountTexts::enterYourEmail() const
{
    return pick(u"Please enter your email"_s, u"请输入邮箱地址"_s);
}
QString AccountTexts::secondsLeft(int seconds) const
{
    // A countdown label: 42 gives "42s" in English and "42秒" in Chinese. It adds no plural or
    // padding, so 5 gives "5s", and a negative count keeps its sign.
    return pick(QString::number(seconds) + u's', QString::number(seconds) + u"秒"_s);
}
