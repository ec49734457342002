/*
 * The byte bound is checked first, so the character count only runs on input of at most 256 bytes.
 */
#include "accounts/password_rules.h"

#include "core/utf8.h"
#include "http/api_error.h"

namespace devserver {

void checkNewPassword(const std::string& password)
{
    if (password.size() > 256)
        throw ApiError(400, "Password must be at most 256 bytes");
    if (characterCount(password) < 6)
        throw ApiError(400, "Password must be at least 6 characters");
}

} // namespace devserver
