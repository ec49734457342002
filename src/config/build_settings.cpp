/*
 * Hands out the checkout domain and the support WeChat account, which are given to the compiler as
 * macros when the program is built.
 */
#include "config/build_settings.h"

namespace BuildSettings {

QString checkoutDomain()
{
    return QStringLiteral(QUELM_CHECKOUT_DOMAIN);
}

QString supportWeChatId()
{
    return QStringLiteral(QUELM_SUPPORT_WECHAT_ID);
}

} // namespace BuildSettings
