#pragma once

#include <QString>

// Settings fixed when the program is built (see the top-level CMakeLists.txt).
namespace BuildSettings {

// Checkout approval links are trusted only on this domain and its subdomains.
QString checkoutDomain();
// The support WeChat account CN-market buyers pay through.
QString supportWeChatId();

} // namespace BuildSettings
