#pragma once

#include <cstdint>
#include <string>

namespace devserver {

// Seconds since the Unix epoch, now.
std::int64_t unixNow();

// "2025-03-07T08:15:00Z" for a moment in seconds since the epoch.
std::string isoUtc(std::int64_t unixSeconds);

// "2025-03-07" for a moment in seconds since the epoch (UTC day).
std::string utcDate(std::int64_t unixSeconds);

} // namespace devserver
