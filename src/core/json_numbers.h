#pragma once

#include "core/json.h"

#include <QtGlobal>

#include <optional>

// Whether `value` is a JSON number equal to `number` (402 and 402.0 both count).
bool jsonNumberEquals(const Json& value, qint64 number);

// A JSON number as a whole number, fractions dropped. Absent for anything that is not a number
// or does not fit a signed 64-bit integer.
std::optional<qint64> jsonTruncatedInteger(const Json& value);
