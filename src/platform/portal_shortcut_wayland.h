#pragma once

#include "hotkeys/hotkey.h"

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

// One shortcut as the GlobalShortcuts portal passes it (D-Bus type (sa{sv})): its id and
// properties, such as "description" and "preferred_trigger" asked for, or "trigger_description"
// granted.
struct PortalShortcut {
    QString id;
    QVariantMap properties;

    friend bool operator==(const PortalShortcut&, const PortalShortcut&) = default;
};
Q_DECLARE_METATYPE(PortalShortcut)

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut);

// Makes PortalShortcut and lists of it known to QtDBus; safe to call more than once.
void registerPortalShortcutTypes();

// The hotkey in the notation of the desktop's shortcut triggers, modifiers first and the key by
// its xkb keysym name ("CTRL+ALT+SHIFT+c"); nothing when the key has no name there.
std::optional<QString> portalTrigger(const HotKey& hotKey);
