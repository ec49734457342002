#pragma once

#include "hotkeys/hotkey.h"

#include <QList>
#include <QtGlobal>

#include <optional>

// How a physical key (its USB HID usage code, usage page 7) and a hotkey's modifiers are named by
// each platform's hotkey API. Absent means the key or a modifier cannot be part of a global
// hotkey there. Kept free of platform headers so both tables are checked on every build.

// The X11 keysym whose key the usage names (the unshifted symbol, e.g. XK_c for C).
std::optional<quint32> x11KeysymForUsage(quint32 usageCode);

// The Windows virtual-key code of the key the usage names (e.g. VK_F5 for F5).
std::optional<quint32> windowsVirtualKeyForUsage(quint32 usageCode);

// The X11 modifier mask (Shift, Control, Mod1 = Alt, Mod4 = Meta). CapsLock and Fn have none.
std::optional<quint16> x11ModifierMask(const QList<HotKeyModifier>& modifiers);

// The Windows MOD_* flags (MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN). CapsLock and Fn have none.
std::optional<quint32> windowsModifierFlags(const QList<HotKeyModifier>& modifiers);
