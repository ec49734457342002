/*
 * Normalises and shape-checks e-mail address strings, with no lookup beyond the text itself.
 */
#include "accounts/email_address.h"

#include "core/utf8.h"

namespace devserver {

std::string normalisedEmail(std::string_view email)
{
    return toLowerAscii(trimmed(email));
}

bool looksLikeEmail(std::string_view email)
{
    const auto at = email.find('@');
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos
        || email.size() > 254)
        return false;
    const auto domain = email.substr(at + 1);
    const auto dot = domain.find('.');
    if (dot == std::string_view::npos || dot == 0 || domain.back() == '.')
        return false;
    for (const char c : email) {
        if (static_cast<unsigned char>(c) <= ' ')
            return false;
    }
    return true;
}

} // namespace devserver
