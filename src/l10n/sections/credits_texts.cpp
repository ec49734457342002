/*
 * Each getter builds an English and a Chinese variant, in that order, and passes both to the
 * inherited pick, so both strings are assembled on every call.
 */
#include "l10n/sections/credits_texts.h"

using namespace Qt::Literals::StringLiterals;

QString CreditTexts::getCredits() const
{
    return pick(u"Get credits"_s, u"前往充值"_s);
}
QString CreditTexts::notEnoughCredits(const QString& creditName) const
{
    // English puts creditName last and Chinese puts it first, each in its own word order.
    return pick(u"Not enough "_s + creditName, creditName + u"余额不足"_s);
}
QString CreditTexts::insufficientCreditsMessage(int required, int balance,
                                                const QString& creditName) const
{
    // With required 5, balance 2 and creditName "credits", English reads "This action needs 5
    // credits. Your balance is 2 credits. Add credits from your profile to continue."; Chinese
    // breaks the line before its last sentence.
    return pick(u"This action needs "_s + QString::number(required) + u' ' + creditName
                    + u". Your balance is "_s + QString::number(balance) + u' ' + creditName
                    + u". Add credits from your profile to continue."_s,
                u"本次操作需要 "_s + QString::number(required) + u' ' + creditName
                    + u"，您的当前余额为 "_s + QString::number(balance) + u' ' + creditName
                    + u"。\n请前往个人中心充值或开通会员以继续使用。"_s);
}
QString CreditTexts::creditCost(int amount, const QString& creditName) const
{
    // Chinese adds its measure word after the number, so amount 3 gives "消耗 3 点" followed directly
    // by the name.
    return pick(u"Uses "_s + QString::number(amount) + u' ' + creditName,
                u"消耗 "_s + QString::number(amount) + u" 点"_s + creditName);
}
QString CreditTexts::continueCharge() const
{
    return pick(u"继续"_s, u"继续"_s);
}
