/*
 * Supplies the profile page's labels and the credit ledger's lines, each as an English and Chinese
 * pair handed to pick. Methods that take creditName splice the caller's unit name into the
 * sentence rather than fixing one. The wording therefore follows whatever unit name the caller
 * passes.
 */
#include "l10n/sections/profile_texts.h"

using namespace Qt::Literals::StringLiterals;

// Profile

QString ProfileTexts::plansAndUsage() const
{
    return pick(u"Plans and usage"_s, u"会员与扣费说明"_s);
}
QString ProfileTexts::creditHistory() const
{
    return pick(u"Credit history"_s, u"积分流水"_s);
}
QString ProfileTexts::notSignedIn() const
{
    return pick(u"Not signed in"_s, u"尚未登录"_s);
}
QString ProfileTexts::signOut() const
{
    return pick(u"Sign out"_s, u"退出登录"_s);
}
QString ProfileTexts::creditHistorySubtitle() const
{
    return pick(u"See bonuses, translations, and refunds."_s, u"查看赠送、翻译消耗与退还记录。"_s);
}
QString ProfileTexts::plansAndUsageSubtitle() const
{
    return pick(u"See usage rules and how to buy a plan"_s, u"查看扣费规则及开通会员"_s);
}
QString ProfileTexts::balance() const
{
    return pick(u"Balance"_s, u"当前余额"_s);
}
QString ProfileTexts::plan() const
{
    return pick(u"Plan"_s, u"订阅计划"_s);
}
QString ProfileTexts::expires() const
{
    return pick(u"Expires"_s, u"到期时间"_s);
}
QString ProfileTexts::noEmailOnAccount() const
{
    return pick(u"No email on this account"_s, u"未绑定邮箱"_s);
}
// Both arguments are the same text, so the default user name reads identically in either language.
QString ProfileTexts::defaultUserName() const
{
    return pick(u"Quelm User"_s, u"Quelm User"_s);
}
QString ProfileTexts::myCredits(const QString& creditName) const
{
    // Only the Chinese form appends a parenthesised note after the credit name, and the English
    // form has no counterpart.
    return pick(u"My "_s + creditName, u"我的"_s + creditName + u" (积分资产)"_s);
}
QString ProfileTexts::creditExplanation(const QString& creditName) const
{
    return pick(creditName + u" is the compute balance used for AI translation and learning."_s,
                creditName + u"是本平台的算力代币，用于支付翻译和学习功能消耗的 AI 算力"_s);
}

// Credit ledger

QString ProfileTexts::noCreditActivity() const
{
    return pick(u"No credit activity yet."_s, u"暂无积分变动。"_s);
}
QString ProfileTexts::couldNotLoadCreditHistory(const QString& error) const
{
    return pick(u"Could not load credit history: "_s + error, u"无法加载积分流水: "_s + error);
}
QString ProfileTexts::ledgerAmount(qint64 amount, const QString& creditName) const
{
    // QString::number already writes the minus sign for negatives, so the code prefixes '+' only
    // when amount >= 0. With creditName "Credits", 5 gives "+5 Credits", -3 gives "-3 Credits" and
    // 0 gives "+0 Credits".
    const QString text =
        (amount >= 0 ? u"+"_s : QString()) + QString::number(amount) + u' ' + creditName;
    // The same text fills both slots because it contains no words of its own.
    return pick(text, text);
}
