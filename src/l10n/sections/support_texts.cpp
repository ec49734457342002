/*
 * Provides the support page wording: the ticket entry and its signed-out prompt, category names,
 * form labels, the messages after sending or failing to send, and the notice when a link cannot be
 * opened. Each method gives pick an English and a Chinese string. Caller values such as the
 * support address, error or link are inserted verbatim.
 */
#include "l10n/sections/support_texts.h"

using namespace Qt::Literals::StringLiterals;

QString SupportTexts::openSupportTicket() const
{
    return pick(u"Open a support ticket"_s, u"提交客服工单"_s);
}
QString SupportTexts::supportTicketSubtitle() const
{
    return pick(
        u"Billing, privacy, and technical requests stay on this account so support can follow up."_s,
        u"账单、隐私和技术问题会留在本账号，方便客服跟进。"_s);
}
QString SupportTexts::supportTicketSignedOut() const
{
    return pick(u"Sign in to open a support ticket."_s, u"请先登录后再提交客服工单。"_s);
}
QString SupportTexts::billing() const
{
    return pick(u"Billing"_s, u"账单"_s);
}
QString SupportTexts::privacy() const
{
    return pick(u"Privacy"_s, u"隐私"_s);
}
QString SupportTexts::technical() const
{
    return pick(u"Technical"_s, u"技术"_s);
}
QString SupportTexts::other() const
{
    return pick(u"Other"_s, u"其他"_s);
}
QString SupportTexts::subject() const
{
    return pick(u"Subject"_s, u"标题"_s);
}
QString SupportTexts::howCanWeHelp() const
{
    return pick(u"How can we help?"_s, u"请描述您的问题"_s);
}
QString SupportTexts::sendTicket() const
{
    return pick(u"Send ticket"_s, u"发送工单"_s);
}
QString SupportTexts::emailSupportOrOpenTicket(const QString& supportAddress) const
{
    // The address sits mid-sentence in both languages, so an empty address leaves a doubled space
    // in the English and nothing after 至 in the Chinese.
    return pick(u"Email "_s + supportAddress + u" or open a ticket after you sign in."_s,
                u"可发邮件至 "_s + supportAddress + u"，登录后也可提交工单。"_s);
}
QString SupportTexts::ticketSent(const QString& supportAddress) const
{
    return pick(u"Ticket sent. We will follow up at "_s + supportAddress + u'.',
                u"工单已提交。客服将通过 "_s + supportAddress + u" 跟进。"_s);
}
QString SupportTexts::couldNotSendTicket(const QString& error) const
{
    return pick(u"Could not send the ticket: "_s + error, u"提交工单失败: "_s + error);
}
QString SupportTexts::couldNotOpenLink(const QString& link) const
{
    // The link is quoted as given, with no escaping, in both versions.
    return pick(u"Could not open "_s + link + u". No app on this computer handles it."_s,
                u"无法打开 "_s + link + u"：系统中没有可以处理它的程序。"_s);
}
