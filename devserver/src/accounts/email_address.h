#pragma once

#include <string>
#include <string_view>

namespace devserver {

// Accounts are keyed by the trimmed, lower-cased address.
std::string normalisedEmail(std::string_view email);

// A plain shape check: one "@", something before it, a dotted domain after it, no spaces.
bool looksLikeEmail(std::string_view email);

} // namespace devserver
