/*
 * Turns the preferences store's text into a hotkey and back, and labels and compares hotkeys.
 * Parsing first tries the app's own form: a top-level usage code the key table knows, plus
 * modifier names. Otherwise it reads the hotkey service's forms strictly, failing by exception;
 * there is an older form keyed by a logical key name and a current one with a nested key object.
 * Any failure, and blank or non-object text, gives the fallback default. Only the own form is
 * written, without the identifier, which each load takes from the hotkey being read.
 */
#include "hotkeys/hotkey_prefs.h"

#include "core/json.h"
#include "hotkeys/keyboard_keys.h"
#include "l10n/app_localizations.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

struct ModifierNames {
    HotKeyModifier modifier;
    const char* name;  // in the stored form
    const char* label; // in a hotkey's label
};

// Holds each of the six enumerators once. namesOf dereferences its search result unchecked, so
// every modifier needs an entry here.
constexpr ModifierNames modifierNames[] = {
    {HotKeyModifier::alt, "alt", "Alt"},
    {HotKeyModifier::capsLock, "capsLock", "CapsLock"},
    {HotKeyModifier::control, "control", "Ctrl"},
    {HotKeyModifier::fn, "fn", "Fn"},
    {HotKeyModifier::meta, "meta", "Meta"},
    {HotKeyModifier::shift, "shift", "Shift"},
};

const ModifierNames& namesOf(HotKeyModifier modifier)
{
    return *std::find_if(
        std::begin(modifierNames), std::end(modifierNames),
        [modifier](const ModifierNames& names) { return names.modifier == modifier; });
}

// Modifiers come in the order Ctrl, Alt, Shift, which formatHotKey keeps: with 0x70006 the label
// reads "Ctrl+Alt+Shift+C".
HotKey defaultHotKey(const char* identifier, quint32 usageCode)
{
    return HotKey{QString::fromLatin1(identifier),
                  usageCode,
                  {HotKeyModifier::control, HotKeyModifier::alt, HotKeyModifier::shift}};
}

std::optional<HotKeyModifier> modifierNamed(const std::string& name)
{
    for (const ModifierNames& names : modifierNames) {
        if (name == names.name)
            return names.modifier;
    }
    return std::nullopt;
}

std::optional<quint32> knownUsage(const Json& value)
{
    if (!value.is_number_integer())
        return std::nullopt;
    const auto usage = value.get<qint64>();
    // The range check comes before the narrowing cast, so 0x100070006 is refused rather than
    // wrapping to 0x70006.
    if (usage < 0 || usage > std::numeric_limits<quint32>::max() ||
        !KeyboardKeys::isKnown(quint32(usage)))
        return std::nullopt;
    return quint32(usage);
}

[[noreturn]] void fail(const char* message)
{
    throw std::invalid_argument(message);
}

const Json* member(const Json& object, const char* key)
{
    const auto it = object.find(key);
    // A JSON null counts as absent, so callers treat it like a missing member.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

void requireTextIfPresent(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (value && !value->is_string())
        fail("hotkey member of the wrong type");
}

// Our own stored form: unknown or non-text modifier entries are skipped.
HotKey fromStorageMap(const Json& object, quint32 usage, const QString& identifier)
{
    HotKey hotKey{identifier, usage, {}};
    // A missing or non-list modifiers member gives a hotkey with no modifiers, and repeated names
    // are kept.
    const auto modifiers = object.find("modifiers");
    if (modifiers == object.end() || !modifiers->is_array())
        return hotKey;
    for (const Json& name : *modifiers) {
        if (!name.is_string())
            continue;
        if (const auto modifier = modifierNamed(name.get_ref<const std::string&>()))
            hotKey.modifiers.append(*modifier);
    }
    return hotKey;
}

// The hotkey service's own form is strict: any unknown name fails it.
QList<HotKeyModifier> strictModifiers(const Json& object)
{
    QList<HotKeyModifier> result;
    const Json* modifiers = member(object, "modifiers");
    // Absent or null modifiers give none. Otherwise a single bad entry throws and rejects the
    // whole service form.
    if (!modifiers)
        return result;
    if (!modifiers->is_array())
        fail("hotkey modifiers are not a list");
    for (const Json& name : *modifiers) {
        if (!name.is_string())
            fail("hotkey modifier is not a text");
        const auto modifier = modifierNamed(name.get_ref<const std::string&>());
        if (!modifier)
            fail("unknown hotkey modifier");
        result.append(*modifier);
    }
    return result;
}

// {"key": {"keyId": <logical id>} or {"usageCode": <usage>}, "modifiers": [...],
//  "identifier": ..., "scope": "system" | "inapp"}; a known logical key wins.
quint32 currentFormKey(const Json& object)
{
    const Json* key = member(object, "key");
    if (!key || !key->is_object())
        fail("Invalid keyboard key");
    // A known logical id wins. An unknown integer id falls through to usageCode, but a non-integer
    // id fails even when usageCode is valid.
    if (const Json* keyId = member(*key, "keyId")) {
        if (!keyId->is_number_integer())
            fail("hotkey key id is not an integer");
        if (const auto usage = KeyboardKeys::usageForLogicalId(keyId->get<qint64>()))
            return *usage;
    }
    if (const Json* usageCode = member(*key, "usageCode")) {
        if (const auto usage = knownUsage(*usageCode))
            return *usage;
    }
    // fail is [[noreturn]], so no value is needed after it.
    fail("Invalid keyboard key");
}

// {"keyCode": <logical key name>, "modifiers": [...], "identifier": ..., "scope": ...}.
quint32 olderFormKey(const std::string& keyCode)
{
    const auto usage = KeyboardKeys::usageForLogicalName(QString::fromStdString(keyCode));
    if (!usage)
        fail("Invalid keyboard key");
    return *usage;
}

// The identifier and scope are checked but not kept: normalising replaces both.
HotKey fromServiceForm(const Json& object)
{
    requireTextIfPresent(object, "identifier");
    requireTextIfPresent(object, "scope");
    const Json* keyCode = member(object, "keyCode");
    // Only a text keyCode selects the older form. A keyCode of any other type falls through to the
    // key object, which must then be valid.
    const quint32 usage = keyCode && keyCode->is_string()
                              ? olderFormKey(keyCode->get_ref<const std::string&>())
                              : currentFormKey(object);
    return HotKey{QString(), usage, strictModifiers(object)};
}

HotKey parseStoredHotKey(const std::optional<QString>& stored, const HotKey& fallback,
                         const QString& identifier)
{
    // Nothing stored, or only whitespace, gives the default without parsing.
    if (!stored || stored->trimmed().isEmpty())
        return fallback;
    const Json object = parseJsonLenient(stored->toUtf8());
    if (!object.is_object())
        return fallback;
    // A top-level usageCode that is not a known key does not end parsing. The text is then tried
    // as a service form, which takes its key from "keyCode" or "key" instead.
    if (const auto usageCode = object.find("usageCode"); usageCode != object.end()) {
        if (const auto usage = knownUsage(*usageCode))
            return fromStorageMap(object, *usage, identifier);
    }
    // fromServiceForm reports every rejection by throwing. Normalising then gives the hotkey the
    // identifier of the hotkey being read.
    try {
        return normalizeHotKey(fromServiceForm(object), identifier);
    } catch (const std::exception&) {
        return fallback;
    }
}

// Uses one bit per enumerator, so order and repeats drop out: [shift, control, shift] gives (1 <<
// 5) | (1 << 2) = 0x24.
unsigned modifierSet(const HotKey& hotKey)
{
    unsigned set = 0;
    for (const HotKeyModifier modifier : hotKey.modifiers)
        set |= 1u << unsigned(modifier);
    return set;
}

} // namespace

HotKey defaultClipboardHotKey()
{
    return defaultHotKey(clipboardHotKeyIdentifier, 0x70006);
}

HotKey defaultScreenshotHotKey()
{
    return defaultHotKey(screenshotHotKeyIdentifier, 0x70010);
}

HotKey parseStoredClipboardHotKey(const std::optional<QString>& stored)
{
    return parseStoredHotKey(stored, defaultClipboardHotKey(),
                             QString::fromLatin1(clipboardHotKeyIdentifier));
}

HotKey parseStoredScreenshotHotKey(const std::optional<QString>& stored)
{
    return parseStoredHotKey(stored, defaultScreenshotHotKey(),
                             QString::fromLatin1(screenshotHotKeyIdentifier));
}

HotKey normalizeHotKey(const HotKey& hotKey, const QString& identifier)
{
    return HotKey{identifier, hotKey.usageCode, hotKey.modifiers};
}

// The usage code goes out as a number and the modifiers as their stored names, which
// fromStorageMap reads back when the key is known.
QString hotKeyStorageText(const HotKey& hotKey)
{
    Json modifiers = Json::array();
    for (const HotKeyModifier modifier : hotKey.modifiers)
        modifiers.push_back(modifierName(modifier).toStdString());
    const Json object = {{"usageCode", hotKey.usageCode}, {"modifiers", std::move(modifiers)}};
    return QString::fromStdString(object.dump());
}

QString formatHotKey(const HotKey& hotKey)
{
    QStringList parts;
    for (const HotKeyModifier modifier : hotKey.modifiers)
        parts << QString::fromLatin1(namesOf(modifier).label);
    parts << KeyboardKeys::label(hotKey.usageCode).value_or(QStringLiteral("Unknown"));
    // Drops any empty part so the join leaves no doubled '+'.
    parts.removeAll(QString());
    return parts.join(QLatin1Char('+'));
}

bool hotKeysEqual(const HotKey& a, const HotKey& b)
{
    return a.usageCode == b.usageCode && modifierSet(a) == modifierSet(b);
}

QString modifierHintText(AppMarket market)
{
    return AppLocalizations::forMarket(market).modifierHint();
}

QString modifierName(HotKeyModifier modifier)
{
    return QString::fromLatin1(namesOf(modifier).name);
}
