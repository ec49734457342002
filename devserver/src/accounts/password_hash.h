#pragma once

#include <string>
#include <string_view>

namespace devserver {

// scrypt with a random 16-byte salt, stored as "scrypt$<log2 N>$<r>$<p>$<salt>$<hash>" so the
// cost can be raised later without breaking stored accounts.
std::string hashPassword(std::string_view password);

// Constant-time comparison against a stored hash; false for any malformed stored form.
bool passwordMatches(std::string_view password, std::string_view stored);

} // namespace devserver
