/*
 * Compares JSON numbers of any stored kind (unsigned, signed or real) with 64-bit signed integers,
 * and truncates them to such integers.
 */
#include "core/json_numbers.h"

#include <cmath>
#include <limits>

// nlohmann counts unsigned values as integers too: ask for unsigned first.
bool jsonNumberEquals(const Json& value, qint64 number)
{
    if (value.is_number_unsigned())
        return number >= 0 && value.get<quint64>() == quint64(number);
    if (value.is_number_integer())
        return value.get<qint64>() == number;
    // A real matches only when it is exactly equal, so 402.5 does not equal 402.
    if (value.is_number_float())
        return value.get<double>() == double(number);
    return false;
}

std::optional<qint64> jsonTruncatedInteger(const Json& value)
{
    if (value.is_number_unsigned()) {
        const quint64 number = value.get<quint64>();
        if (number > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(number);
    }
    if (value.is_number_integer())
        return value.get<qint64>();
    if (!value.is_number_float())
        return std::nullopt;
    // trunc rounds toward zero: -3.7 gives -3 and 3.7 gives 3.
    const double truncated = std::trunc(value.get<double>());
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // NaN and infinities fail isfinite; -2^63 itself passes, since it is qint64's minimum.
    if (!std::isfinite(truncated) || truncated >= limit || truncated < -limit)
        return std::nullopt;
    return qint64(truncated);
}
