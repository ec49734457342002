/*
 * Reads the fields of wire records strictly. Every reader goes through member(), which treats a
 * missing key and a JSON null alike; the reader then either returns the fallback or checks the
 * JSON type and throws JsonFieldError naming the key. The optional readers first test presence
 * with member() and then reuse the plain readers. objectMember() and list() return references to
 * shared empty values, so callers can iterate without checking that the member is there.
 */
#include "core/json_fields.h"

#include <limits>

namespace JsonFields {

namespace {

// The member, or nullptr when it is missing or null.
const Json* member(const Json& object, const char* key)
{
    // find() on a value that is not an object gives end(), so a non-object reads as having no
    // members.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

// The message names the key in quotes, for example "count" must be an integer.
[[noreturn]] void wrongType(const char* key, const char* expected)
{
    throw JsonFieldError(std::string("\"") + key + "\" must be " + expected);
}

} // namespace

const Json& object(const Json& value, const char* what)
{
    if (!value.is_object())
        throw JsonFieldError(std::string(what) + " must be a JSON object");
    return value;
}

qint64 integer(const Json& object, const char* key, qint64 fallback)
{
    const Json* value = member(object, key);
    if (!value)
        return fallback;
    // Unsigned values count as integers too; only those within 64 signed bits are usable.
    if (value->is_number_unsigned()) {
        // 2^63 is stored as unsigned and exceeds qint64, so it falls through to wrongType even
        // though it is a whole number.
        if (value->get<quint64>() <= quint64(std::numeric_limits<qint64>::max()))
            return qint64(value->get<quint64>());
    } else if (value->is_number_integer()) {
        return value->get<qint64>();
    }
    // Reached for reals, texts, booleans, containers and unsigned values that are too large.
    wrongType(key, "an integer");
}

double real(const Json& object, const char* key, double fallback)
{
    const Json* value = member(object, key);
    if (!value)
        return fallback;
    if (!value->is_number())
        wrongType(key, "a number");
    // get<double> converts integer values, so 5 reads as 5.0; 64-bit integers beyond 2^53 may lose
    // precision.
    return value->get<double>();
}

QString text(const Json& object, const char* key, const QString& fallback)
{
    const Json* value = member(object, key);
    // Never throws on type: any value becomes its text form, so 5 gives "5" and true gives "true".
    return value ? jsonTextForm(*value) : fallback;
}

QString string(const Json& object, const char* key, const QString& fallback)
{
    return string(object, key).value_or(fallback);
}

std::optional<QString> string(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        wrongType(key, "a text");
    return QString::fromStdString(value->get_ref<const std::string&>());
}

bool boolean(const Json& object, const char* key, bool fallback)
{
    const Json* value = member(object, key);
    if (!value)
        return fallback;
    if (!value->is_boolean())
        wrongType(key, "true or false");
    return value->get<bool>();
}

bool isTrue(const Json& object, const char* key)
{
    // Skips member() and the type check: a string "true" or the number 1 reads as false rather
    // than throwing.
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

std::optional<qint64> optionalInteger(const Json& object, const char* key)
{
    if (!member(object, key))
        return std::nullopt;
    // The fallback 0 is never used, since presence was just checked; a value of the wrong type
    // still throws.
    return integer(object, key, 0);
}

std::optional<double> optionalReal(const Json& object, const char* key)
{
    if (!member(object, key))
        return std::nullopt;
    return real(object, key, 0);
}

std::optional<Json> optionalObject(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        wrongType(key, "an object");
    return *value;
}

const Json& objectMember(const Json& object, const char* key)
{
    // A function-local static, so the reference returned for a missing key stays valid after the
    // call.
    static const Json emptyObject = Json::object();
    const Json* value = member(object, key);
    if (!value)
        return emptyObject;
    if (!value->is_object())
        wrongType(key, "a JSON object");
    return *value;
}

const Json& list(const Json& object, const char* key)
{
    // As in objectMember(), a static empty list backs the reference returned for a missing or null
    // key.
    static const Json emptyList = Json::array();
    const Json* value = member(object, key);
    if (!value)
        return emptyList;
    if (!value->is_array())
        wrongType(key, "a list");
    return *value;
}

} // namespace JsonFields
