/*
 * Turns any JSON value into display text and reads single members as text. It also offers a parser
 * that reports failure through a discarded value instead of throwing. jsonTextForm recurses
 * through lists and objects, and jsonMemberText builds on it.
 */
#include "core/json.h"

#include <QByteArray>
#include <QStringList>

QString jsonTextForm(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string&>());
    case Json::value_t::number_integer:
        return QString::number(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return QString::number(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        // Shortest round-trip form; whole reals keep their ".0" so 5.0 never reads like 5.
        return QString::fromStdString(value.dump());
    case Json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::array: {
        QStringList parts;
        for (const auto& element : value)
            parts << jsonTextForm(element);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case Json::value_t::object: {
        QStringList parts;
        // Keys are written bare, without quotes, in their stored order, because Json keeps
        // insertion order; for example, {"a":[1,true]} reads "{a: [1, true]}".
        for (const auto& [key, member] : value.items())
            parts << QString::fromStdString(key) + QStringLiteral(": ") + jsonTextForm(member);
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    // These cases leave the switch and share the "null" text at the end, so every value_t is named
    // in the switch.
    case Json::value_t::binary:
    case Json::value_t::discarded:
    case Json::value_t::null:
        break;
    }
    return QStringLiteral("null");
}

std::optional<QString> jsonMemberText(const Json& object, const char* key)
{
    if (!object.is_object())
        return std::nullopt;
    const auto it = object.find(key);
    // A null member is treated as missing, so it never reads as "null" here.
    if (it == object.end() || it->is_null())
        return std::nullopt;
    return jsonTextForm(*it);
}

Json parseJsonLenient(const QByteArray& bytes)
{
    // nullptr means no parser callback. With exceptions off, bad input yields a discarded value.
    return Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, /*allow_exceptions=*/false);
}
