#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace devserver {

// Tells which user an access token belongs to, or nothing when it is not accepted.
class AccessVerifier {
public:
    virtual ~AccessVerifier() = default;
    virtual std::optional<std::int64_t> userForAccessToken(std::string_view token) const = 0;
};

} // namespace devserver
