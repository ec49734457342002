/*
 * Builds the network failure texts, English then Chinese into pick; the three timeouts name which
 * stage ran out of time.
 */
#include "l10n/sections/network_texts.h"

using namespace Qt::Literals::StringLiterals;

QString NetworkTexts::connectingTimedOut() const
{
    return pick(u"Connecting to the server timed out"_s, u"连接服务器超时"_s);
}
QString NetworkTexts::sendingTimedOut() const
{
    return pick(u"Sending the request timed out"_s, u"发送请求超时"_s);
}
QString NetworkTexts::answerTimedOut() const
{
    return pick(u"The server took too long to answer"_s, u"等待服务器响应超时"_s);
}
QString NetworkTexts::networkError(const QString& detail) const
{
    // detail follows the colon unchanged in both variants, so it stays in whatever language the
    // caller gave.
    return pick(u"Network error: "_s + detail, u"网络连接失败: "_s + detail);
}
QString NetworkTexts::requestFailedWithoutMessage() const
{
    return pick(u"Request failed"_s, u"请求失败"_s);
}
QString NetworkTexts::unexpectedResponseFormat() const
{
    return pick(u"Unexpected response format"_s, u"返回数据格式错误"_s);
}
