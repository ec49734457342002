#pragma once

#include <QString>

#include <optional>

// The keys of the USB HID keyboard usage page (page 7) that a hotkey can use: usage codes are
// written with the page, e.g. 0x70006 for C.
namespace KeyboardKeys {

// The label a person reads for the key ("C", "F5", "Space", "Num 7"), or nothing for a usage
// code that names no key of the page.
std::optional<QString> label(quint32 usageCode);

bool isKnown(quint32 usageCode);

// Logical keys, the layout-independent names older stored hotkeys used. Both lookups give the
// physical key that produces the logical key on a US layout.
//   name: "keyA", "digit7", "f5", "space", "arrowUp", "numpad1", ...
//   id:   the unshifted character's code point for printable keys ('a' = 0x61), or
//         0x1_0000_0000 plus the key's number for the others (F1 = 0x1_0000_0801).
std::optional<quint32> usageForLogicalName(const QString& name);
std::optional<quint32> usageForLogicalId(qint64 logicalId);

} // namespace KeyboardKeys
