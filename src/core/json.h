#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

// Wire JSON keeps key order and the integer/real distinction, which the records rely on.
using Json = nlohmann::ordered_json;

// The text form of any JSON value, as it reads to a person: a string is itself, a number its
// decimal text (a real keeps a ".0"), a bool "true"/"false", null "null", and lists and objects
// their bracketed listing ("[1, 2]", "{a: 1}").
QString jsonTextForm(const Json& value);

// Text form of `object[key]`, or nothing when the key is missing, null, or `object` is no object.
std::optional<QString> jsonMemberText(const Json& object, const char* key);

// Parses UTF-8 bytes without throwing: a discarded value stands for "not JSON".
Json parseJsonLenient(const QByteArray& bytes);
