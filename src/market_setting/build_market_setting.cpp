#include "config/build_market_setting.h"

const char* buildMarketSetting()
{
    // Returns the market setting fixed at build time by QUELM_MARKET_SETTING.
    return QUELM_MARKET_SETTING;
}
