#pragma once

// The market text the program was built with ("CN" for the product). It lives in its own tiny
// library so the app and each test can link either market without rebuilding anything else.
const char* buildMarketSetting();
