/*
 * Builds the plan, checkout and usage texts of the billing page in English or Chinese. Most
 * accessors join the credit name and the counts passed in into a fixed sentence. English puts a
 * space between a count and the name, while Chinese puts 点 after the count and the name right
 * after it. Counts are written with QString::number, in plain decimal.
 */
#include "l10n/sections/billing_texts.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

QString BillingTexts::contactSupport() const
{
    return pick(u"Contact support"_s, u"联系客服"_s);
}
QString BillingTexts::howBillingWorks() const
{
    return pick(u"How billing works"_s, u"计费提示"_s);
}
QString BillingTexts::plans() const
{
    return pick(u"Plans"_s, u"会员版本介绍"_s);
}
QString BillingTexts::freePlan() const
{
    // The Chinese names the free plan as a basic edition with a free note, while the English just
    // says Free.
    return pick(u"Free"_s, u"基础版 (免费)"_s);
}
QString BillingTexts::howToBuy() const
{
    return pick(u"How to buy"_s, u"如何充值或开通会员？"_s);
}
QString BillingTexts::payPalInstructions() const
{
    return pick(
        u"Choose a plan to open PayPal Checkout securely in your browser. Your balance updates only after PayPal confirms payment."_s,
        u"请选择套餐，在系统浏览器中安全打开 PayPal 结账。只有 PayPal 确认付款后才会更新余额。"_s);
}
QString BillingTexts::addSupportOnWeChat() const
{
    return pick(u"Add customer support on WeChat"_s, u"添加客服微信人工办理"_s);
}
QString BillingTexts::weChatId(const QString& id) const
{
    // The id is appended as given after the label, so "abc" gives "WeChat ID: abc".
    return pick(u"WeChat ID: "_s + id, u"微信号: "_s + id);
}
QString BillingTexts::usage() const
{
    return pick(u"Usage"_s, u"扣费规则"_s);
}
QString BillingTexts::standardTranslation() const
{
    return pick(u"Standard translation"_s, u"标准翻译"_s);
}
QString BillingTexts::highDetailTranslation() const
{
    return pick(u"High-detail translation"_s, u"高精度翻译"_s);
}
QString BillingTexts::learning() const
{
    return pick(u"Learning"_s, u"学习功能"_s);
}
QString BillingTexts::openingPayPal() const
{
    // Uses a single ellipsis character, unlike the three dots used in CaptureTexts.
    return pick(u"Opening PayPal…"_s, u"正在打开 PayPal…"_s);
}
QString BillingTexts::buyWithPayPal() const
{
    return pick(u"Buy with PayPal"_s, u"使用 PayPal 购买"_s);
}
QString BillingTexts::billingNote(const QString& creditName, int standardCost,
                                  int highDetailCost) const
{
    // With standardCost 2 and highDetailCost 5 the English reads "... uses 2 credits. A
    // high-detail translation uses 5 credits ...". The word credits is fixed text, and creditName
    // only names the currency in the first sentence.
    return pick(u"This app uses "_s + creditName
                    + u" to pay for AI translation and learning. A standard translation uses "_s
                    + QString::number(standardCost) + u" credits. A high-detail translation uses "_s
                    + QString::number(highDetailCost)
                    + u" credits. Learning prices are listed below."_s,
                u"本平台使用 "_s + creditName + u" 支付翻译和学习的 AI 消耗。标准翻译每次 "_s
                    + QString::number(standardCost) + u" 点，高精度翻译每次 "_s
                    + QString::number(highDetailCost) + u" 点。学习功能按下方分档计费。"_s);
}
QString BillingTexts::freePlanDescription(int registerGift, const QString& creditName,
                                          int dailyGift) const
{
    // registerGift 50 and dailyGift 5 give "New accounts receive 50 <name>. The first login each
    // day adds 5 more." The Chinese adds a parenthetical after the name and a closing sentence of
    // its own.
    return pick(u"New accounts receive "_s + QString::number(registerGift) + u' ' + creditName
                    + u". The first login each day adds "_s + QString::number(dailyGift)
                    + u" more."_s,
                u"新用户注册即送 "_s + QString::number(registerGift) + u" 点"_s + creditName
                    + u" (平台算力积分)；每日首次登录自动发放 "_s + QString::number(dailyGift)
                    + u" 点。适合轻度体验用户。"_s);
}
QString BillingTexts::paidPlanDescription(int creditsGranted, const QString& creditName) const
{
    // The 30 days are fixed text, not a parameter, so only the granted credits vary.
    return pick(u"Purchasing this plan adds "_s + QString::number(creditsGranted) + u' '
                    + creditName + u" and 30 days of access."_s,
                u"开通或续费后，立即发放 "_s + QString::number(creditsGranted) + u" 点"_s
                    + creditName + u" (算力积分)。提供长达 30 天的标准服务。"_s);
}
QString BillingTexts::priceUsdPer30Days(double priceUsd) const
{
    // 'f' with 2 decimals both rounds and pads: 4.999 gives "$5.00" and 12 gives "$12.00".
    const QString price = u'$' + QString::number(priceUsd, 'f', 2);
    return pick(price + u" / 30 days"_s, price + u" / 30 天"_s);
}
QString BillingTexts::priceRmbPerMonth(double priceRmb) const
{
    // std::llround goes half away from zero and returns a long long, so 19.5 prints "¥20" with no
    // decimals.
    const QString price = u"¥"_s + QString::number(std::llround(priceRmb));
    return pick(price + u" / month"_s, price + u" / 月"_s);
}
QString BillingTexts::manualPaymentInstruction(const QString& creditName) const
{
    return pick(u"After paying, send your account email so we can add "_s + creditName
                    + u" or activate your plan."_s,
                u"付款后请提供您的账号邮箱，我们将立即为您下发"_s + creditName
                    + u"或开通对应会员权益。"_s);
}
QString BillingTexts::standardTranslationUsage(int cost, const QString& creditName) const
{
    // The "\n" splits the description from the cost line in both languages.
    return pick(u"Screenshot or clipboard translation.\nUses "_s + QString::number(cost) + u' '
                    + creditName + u" each time."_s,
                u"普通难度的图文翻译或划词翻译。\n每次消耗 "_s + QString::number(cost) + u" 点"_s
                    + creditName + u"。"_s);
}
QString BillingTexts::highDetailTranslationUsage(int cost, const QString& creditName) const
{
    return pick(u"Richer definitions, pinyin or phonetics, and examples.\nUses "_s
                    + QString::number(cost) + u' ' + creditName + u" each time."_s,
                u"调用更强大的算力，提供更精准的释义、词性及例句等详情。\n每次消耗 "_s
                    + QString::number(cost) + u" 点"_s + creditName + u"。"_s);
}
QString BillingTexts::learningUsage(const CreditRules& rules, const QString& creditName) const
{
    // light and heavy are reused across tiers. light prices dictionary lookups, writing prompts,
    // the speaking opener and word lists of up to 10 words. heavy prices the speaking score, 11–25
    // word lists and 201–800 word essays. Changing either rule therefore changes all of those
    // figures.
    const QString light = QString::number(rules.learningCostLight);
    const QString heavy = QString::number(rules.learningCostHeavy);
    // The tier bounds are fixed in both texts rather than taken from rules: 10, 25, 50 and 100
    // words for lists, and 200, 800 and 2000 for essays.
    return pick(
        u"Dictionary lookup, writing prompts, and a speaking opener each use "_s + light + u' '
            + creditName + u". Each speaking turn uses "_s + QString::number(rules.learningCostTurn)
            + u". A speaking score uses "_s + heavy + u". Reading and listening each use "_s
            + QString::number(rules.learningCostPassage) + u". Word lists: up to 10 words "_s + light
            + u", 11–25 words "_s + heavy + u", 26–50 words "_s + QString::number(rules.learningCostWordsMedium)
            + u", 51–100 words "_s + QString::number(rules.learningCostWordsLong)
            + u". Essay feedback follows length: up to 200 words "_s
            + QString::number(rules.learningCostEssayShort) + u", 201–800 words "_s + heavy
            + u", 801–2000 words "_s + QString::number(rules.learningCostEssayLong) + u", and longer essays "_s
            + QString::number(rules.learningCostEssayMax) + u'.',
        u"词典、写作出题和口语开场各 "_s + light + u" 点"_s + creditName + u"。口语每一轮 "_s
            + QString::number(rules.learningCostTurn) + u" 点，口语评分 "_s + heavy + u" 点。阅读和听力各 "_s
            + QString::number(rules.learningCostPassage) + u" 点。词表：10 词及以内 "_s + light
            + u" 点，11–25 词 "_s + heavy + u" 点，26–50 词 "_s + QString::number(rules.learningCostWordsMedium)
            + u" 点，51–100 词 "_s + QString::number(rules.learningCostWordsLong)
            + u" 点。作文批改按实际字数：200 词及以内 "_s + QString::number(rules.learningCostEssayShort)
            + u" 点，201–800 词 "_s + heavy + u" 点，801–2000 词 "_s
            + QString::number(rules.learningCostEssayLong) + u" 点，更长 "_s + QString::number(rules.learningCostEssayMax)
            + u" 点。"_s);
}
QString BillingTexts::dictionaryOnlyUsage(int cost, const QString& creditName) const
{
    return pick(u"Each dictionary lookup uses "_s + QString::number(cost) + u' ' + creditName
                    + u'.',
                u"词典查询每次消耗 "_s + QString::number(cost) + u" 点"_s + creditName + u"。"_s);
}
QString BillingTexts::refundNote(const QString& creditName) const
{
    // The credit name appears once. The second sentence states the exception for passages that
    // were already generated.
    return pick(
        u"If a translation or learning request fails because of a network or server error, the prepaid "_s
            + creditName
            + u" is refunded automatically. A reading or listening passage that was already created is not refunded when only the quiz fails."_s,
        u"如果因为网络超时、服务器异常或生成失败导致翻译或学习请求未成功，系统将自动全额退还预扣的"_s
            + creditName + u"。阅读和听力在正文已生成、仅题目失败时不退还。"_s);
}
QString BillingTexts::couldNotStartPayPalCheckout(const QString& error) const
{
    // The error is appended unchanged, and the Chinese uses a full-width colon.
    return pick(u"Could not start PayPal checkout: "_s + error,
                u"无法发起 PayPal 结账："_s + error);
}
