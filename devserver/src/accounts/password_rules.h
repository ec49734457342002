#pragma once

#include <string>

namespace devserver {

// Refuses (ApiError 400) a password shorter than 6 characters or longer than 256 bytes.
void checkNewPassword(const std::string& password);

} // namespace devserver
