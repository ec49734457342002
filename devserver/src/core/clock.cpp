/*
 * Reads the system clock in whole Unix seconds and formats a count of seconds as UTC text through
 * one strftime helper.
 */
#include "core/clock.h"

#include <chrono>
#include <ctime>

namespace devserver {

namespace {

std::string formatUtc(std::int64_t unixSeconds, const char* format)
{
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    // gmtime_r converts to UTC into the local parts struct rather than into shared static storage.
    gmtime_r(&time, &parts);
    char text[32];
    // strftime returns the number of characters written, or 0 when the text does not fit the
    // 32-byte buffer, which gives an empty string.
    const std::size_t length = std::strftime(text, sizeof text, format, &parts);
    return std::string(text, length);
}

} // namespace

std::int64_t unixNow()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string isoUtc(std::int64_t unixSeconds)
{
    return formatUtc(unixSeconds, "%Y-%m-%dT%H:%M:%SZ");
}

std::string utcDate(std::int64_t unixSeconds)
{
    return formatUtc(unixSeconds, "%Y-%m-%d");
}

} // namespace devserver
