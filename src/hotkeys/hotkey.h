#pragma once

#include <QList>
#include <QString>

// A modifier of a hotkey, named as in the stored form.
enum class HotKeyModifier { alt, capsLock, control, fn, meta, shift };

// A system-wide hotkey: which action it triggers, the physical key (its USB HID usage code,
// usage page 7, e.g. 0x70006 for C) and its modifiers in the order the user gave them.
struct HotKey {
    QString identifier;
    quint32 usageCode = 0;
    QList<HotKeyModifier> modifiers;

    friend bool operator==(const HotKey&, const HotKey&) = default;
};
