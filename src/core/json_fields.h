#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

#include <stdexcept>

// A record met a value of the wrong JSON type: the whole answer it came in is unusable.
class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strict readers for the fields of wire records. A missing key or a JSON null gives the
// fallback; a present value of the wrong type throws JsonFieldError.
namespace JsonFields {

// Throws unless `value` is a JSON object; `what` names it in the error.
const Json& object(const Json& value, const char* what);
// Only a JSON integer that fits 64 bits counts: 5.0 and "5" do not.
qint64 integer(const Json& object, const char* key, qint64 fallback);
// Any JSON number.
double real(const Json& object, const char* key, double fallback);
// The text form of whatever value stands there.
QString text(const Json& object, const char* key, const QString& fallback);
// Only a JSON string counts; absent when the key is missing or null.
std::optional<QString> string(const Json& object, const char* key);
// Only a JSON string counts; `fallback` when the key is missing or null.
QString string(const Json& object, const char* key, const QString& fallback);
// Only a JSON boolean counts.
bool boolean(const Json& object, const char* key, bool fallback);
// True only when the value is exactly the JSON value true; anything else, of any type, is false.
bool isTrue(const Json& object, const char* key);
// An integer or nothing, by the rule of integer().
std::optional<qint64> optionalInteger(const Json& object, const char* key);
// A real number or nothing; a JSON integer is converted.
std::optional<double> optionalReal(const Json& object, const char* key);
// A JSON object or nothing when missing or null.
std::optional<Json> optionalObject(const Json& object, const char* key);
// The member as a JSON object; an empty object when the key is missing or null.
const Json& objectMember(const Json& object, const char* key);
// The member as a JSON list; an empty list when the key is missing or null.
const Json& list(const Json& object, const char* key);

} // namespace JsonFields
