/*
 * Words the sign-in service's failures and known server errors in the catalogue's language, with
 * each accessor returning the English or Chinese text through pick().
 */
#include "l10n/sections/auth_texts.h"

using namespace Qt::Literals::StringLiterals;

QString AuthTexts::signInFailed() const
{
    return pick(u"Sign-in failed"_s, u"登录失败"_s);
}
QString AuthTexts::registrationFailed() const
{
    return pick(u"Registration failed"_s, u"注册失败"_s);
}
QString AuthTexts::resetCodeFailed() const
{
    return pick(u"Couldn't send the code"_s, u"发送验证码失败"_s);
}
QString AuthTexts::passwordResetFailed() const
{
    return pick(u"Password reset failed"_s, u"重置密码失败"_s);
}
QString AuthTexts::wrongPassword() const
{
    return pick(u"Wrong password, please try again"_s, u"密码错误，请重新输入"_s);
}
QString AuthTexts::unknownAccount() const
{
    // One text serves lookups by user name and by email alike.
    return pick(u"No account with this user name or email"_s, u"该用户/邮箱不存在"_s);
}
QString AuthTexts::validEmailRequired() const
{
    return pick(u"Please enter a valid email address"_s, u"请输入有效的邮箱地址"_s);
}
QString AuthTexts::tooManyRequests() const
{
    return pick(u"Too many requests, please try again later"_s, u"请求过于频繁，请稍后再试"_s);
}
QString AuthTexts::invalidOrExpiredCode() const
{
    return pick(u"The verification code is invalid or has expired"_s, u"验证码无效或已过期"_s);
}
QString AuthTexts::passwordTooShortForServer() const
{
    // Same Chinese as AccountTexts::passwordTooShort but different English wording. The 6 is fixed
    // in the text.
    return pick(u"The password must have at least 6 characters"_s, u"密码长度不能少于6位"_s);
}
QString AuthTexts::emailAlreadyRegistered() const
{
    return pick(u"This email is already registered, please sign in"_s,
                u"该邮箱已被注册，请直接登录"_s);
}
QString AuthTexts::credentialStoreUnavailable(const QString& detail) const
{
    // The detail goes unchanged inside parentheses after the sentence, in either language: detail
    // "no keyring" ends the English text with "kept. (no keyring)".
    return pick(u"The system credential store is not available, so the sign-in cannot be kept. ("_s
                    + detail + u')',
                u"无法使用系统凭据存储，登录状态无法保存。("_s + detail + u')');
}
