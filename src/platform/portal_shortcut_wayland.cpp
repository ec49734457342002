/*
 * Marshals PortalShortcut as a D-Bus structure of id and properties, and registers it and its list
 * with QtDBus. It also turns a HotKey into the portal's trigger notation: modifier names and the
 * xkb keysym name joined by '+'. registerPortalShortcutTypes must run before these types are sent
 * or received over D-Bus.
 */
#include "platform/portal_shortcut_wayland.h"

#include "platform/hid_key_codes.h"

#include <QDBusMetaType>

#include <xkbcommon/xkbcommon.h>

#include <array>
#include <utility>

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

void registerPortalShortcutTypes()
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

std::optional<QString> portalTrigger(const HotKey& hotKey)
{
    // A usage code with no X11 keysym has no trigger, so nullopt is returned.
    const auto keysym = x11KeysymForUsage(hotKey.usageCode);
    if (!keysym)
        return std::nullopt;
    std::array<char, 64> name{};
    // The name is written into the 64-character buffer; a failure or an empty name gives no
    // trigger.
    if (xkb_keysym_get_name(*keysym, name.data(), name.size()) <= 0)
        return std::nullopt;
    // The order the shortcut notation writes modifiers in, whatever order the user gave.
    constexpr std::array<std::pair<HotKeyModifier, const char*>, 4> modifierNames{{
        {HotKeyModifier::control, "CTRL"},
        {HotKeyModifier::alt, "ALT"},
        {HotKeyModifier::shift, "SHIFT"},
        {HotKeyModifier::meta, "LOGO"},
    }};
    QStringList parts;
    for (const auto& [modifier, modifierName] : modifierNames) {
        if (hotKey.modifiers.contains(modifier))
            parts.append(QLatin1String(modifierName));
    }
    // For example, control and shift with the keysym named "a" give "CTRL+SHIFT+a".
    parts.append(QString::fromLatin1(name.data()));
    return parts.join(QLatin1Char('+'));
}
