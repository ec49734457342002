#include "platform/hid_key_codes.h"

#include <algorithm>
#include <array>

namespace {

struct KeyCodes {
    quint32 usage;
    quint32 x11Keysym;
    quint32 windowsVirtualKey;
};

// Runs of keys whose codes rise together on every platform.
struct KeyRun {
    quint32 firstUsage;
    quint32 lastUsage;
    quint32 firstX11Keysym;
    quint32 firstWindowsVirtualKey;
};

constexpr std::array keyRuns{
    KeyRun{0x70004, 0x7001D, 0x0061, 0x41}, // A..Z: XK_a, 'A'
    KeyRun{0x7001E, 0x70026, 0x0031, 0x31}, // 1..9
    KeyRun{0x7003A, 0x70045, 0xFFBE, 0x70}, // F1..F12: XK_F1, VK_F1
    KeyRun{0x70059, 0x70061, 0xFFB1, 0x61}, // keypad 1..9: XK_KP_1, VK_NUMPAD1
    KeyRun{0x70068, 0x70073, 0xFFCA, 0x7C}, // F13..F24: XK_F13, VK_F13
};

constexpr std::array singleKeys{
    KeyCodes{0x70027, 0x0030, 0x30}, // 0
    KeyCodes{0x70028, 0xFF0D, 0x0D}, // Enter: XK_Return, VK_RETURN
    KeyCodes{0x70029, 0xFF1B, 0x1B}, // Escape
    KeyCodes{0x7002A, 0xFF08, 0x08}, // Backspace: XK_BackSpace, VK_BACK
    KeyCodes{0x7002B, 0xFF09, 0x09}, // Tab
    KeyCodes{0x7002C, 0x0020, 0x20}, // Space
    KeyCodes{0x7002D, 0x002D, 0xBD}, // - : XK_minus, VK_OEM_MINUS
    KeyCodes{0x7002E, 0x003D, 0xBB}, // = : XK_equal, VK_OEM_PLUS
    KeyCodes{0x7002F, 0x005B, 0xDB}, // [ : XK_bracketleft, VK_OEM_4
    KeyCodes{0x70030, 0x005D, 0xDD}, // ] : XK_bracketright, VK_OEM_6
    KeyCodes{0x70031, 0x005C, 0xDC}, // \ : XK_backslash, VK_OEM_5
    KeyCodes{0x70033, 0x003B, 0xBA}, // ; : XK_semicolon, VK_OEM_1
    KeyCodes{0x70034, 0x0027, 0xDE}, // ' : XK_apostrophe, VK_OEM_7
    KeyCodes{0x70035, 0x0060, 0xC0}, // ` : XK_grave, VK_OEM_3
    KeyCodes{0x70036, 0x002C, 0xBC}, // , : XK_comma, VK_OEM_COMMA
    KeyCodes{0x70037, 0x002E, 0xBE}, // . : XK_period, VK_OEM_PERIOD
    KeyCodes{0x70038, 0x002F, 0xBF}, // / : XK_slash, VK_OEM_2
    KeyCodes{0x70046, 0xFF61, 0x2C}, // Print Screen: XK_Print, VK_SNAPSHOT
    KeyCodes{0x70047, 0xFF14, 0x91}, // Scroll Lock: XK_Scroll_Lock, VK_SCROLL
    KeyCodes{0x70048, 0xFF13, 0x13}, // Pause
    KeyCodes{0x70049, 0xFF63, 0x2D}, // Insert
    KeyCodes{0x7004A, 0xFF50, 0x24}, // Home
    KeyCodes{0x7004B, 0xFF55, 0x21}, // Page Up: XK_Prior, VK_PRIOR
    KeyCodes{0x7004C, 0xFFFF, 0x2E}, // Delete
    KeyCodes{0x7004D, 0xFF57, 0x23}, // End
    KeyCodes{0x7004E, 0xFF56, 0x22}, // Page Down: XK_Next, VK_NEXT
    KeyCodes{0x7004F, 0xFF53, 0x27}, // Right
    KeyCodes{0x70050, 0xFF51, 0x25}, // Left
    KeyCodes{0x70051, 0xFF54, 0x28}, // Down
    KeyCodes{0x70052, 0xFF52, 0x26}, // Up
    KeyCodes{0x70054, 0xFFAF, 0x6F}, // keypad / : XK_KP_Divide, VK_DIVIDE
    KeyCodes{0x70055, 0xFFAA, 0x6A}, // keypad * : XK_KP_Multiply, VK_MULTIPLY
    KeyCodes{0x70056, 0xFFAD, 0x6D}, // keypad - : XK_KP_Subtract, VK_SUBTRACT
    KeyCodes{0x70057, 0xFFAB, 0x6B}, // keypad + : XK_KP_Add, VK_ADD
    // Windows names keypad Enter like Enter; a hotkey on it also answers the main Enter key.
    KeyCodes{0x70058, 0xFF8D, 0x0D}, // keypad Enter: XK_KP_Enter, VK_RETURN
    KeyCodes{0x70062, 0xFFB0, 0x60}, // keypad 0: XK_KP_0, VK_NUMPAD0
    KeyCodes{0x70063, 0xFFAE, 0x6E}, // keypad . : XK_KP_Decimal, VK_DECIMAL
    KeyCodes{0x70064, 0x003C, 0xE2}, // the extra key beside left Shift: XK_less, VK_OEM_102
    KeyCodes{0x70065, 0xFF67, 0x5D}, // Menu: XK_Menu, VK_APPS
};

std::optional<KeyCodes> keyCodesForUsage(quint32 usageCode)
{
    for (const KeyRun& run : keyRuns) {
        if (usageCode >= run.firstUsage && usageCode <= run.lastUsage) {
            const quint32 offset = usageCode - run.firstUsage;
            return KeyCodes{usageCode, run.firstX11Keysym + offset,
                            run.firstWindowsVirtualKey + offset};
        }
    }
    const auto found = std::find_if(singleKeys.begin(), singleKeys.end(),
                                    [usageCode](const KeyCodes& key) { return key.usage == usageCode; });
    if (found == singleKeys.end())
        return std::nullopt;
    return *found;
}

// The bit of each modifier on one platform, in the order of HotKeyModifier; 0 = none.
struct ModifierBits {
    quint32 alt, capsLock, control, fn, meta, shift;

    quint32 of(HotKeyModifier modifier) const
    {
        switch (modifier) {
        case HotKeyModifier::alt: return alt;
        case HotKeyModifier::capsLock: return capsLock;
        case HotKeyModifier::control: return control;
        case HotKeyModifier::fn: return fn;
        case HotKeyModifier::meta: return meta;
        case HotKeyModifier::shift: return shift;
        }
        return 0;
    }

    std::optional<quint32> combine(const QList<HotKeyModifier>& modifiers) const
    {
        quint32 combined = 0;
        for (const HotKeyModifier modifier : modifiers) {
            const quint32 bit = of(modifier);
            if (bit == 0)
                return std::nullopt;
            combined |= bit;
        }
        return combined;
    }
};

// XCB_MOD_MASK_1 (Alt), XCB_MOD_MASK_CONTROL, XCB_MOD_MASK_4 (Meta), XCB_MOD_MASK_SHIFT.
constexpr ModifierBits x11Bits{0x08, 0, 0x04, 0, 0x40, 0x01};
// MOD_ALT, MOD_CONTROL, MOD_WIN, MOD_SHIFT.
constexpr ModifierBits windowsBits{0x0001, 0, 0x0002, 0, 0x0008, 0x0004};

} // namespace

std::optional<quint32> x11KeysymForUsage(quint32 usageCode)
{
    const auto codes = keyCodesForUsage(usageCode);
    return codes ? std::optional(codes->x11Keysym) : std::nullopt;
}

std::optional<quint32> windowsVirtualKeyForUsage(quint32 usageCode)
{
    const auto codes = keyCodesForUsage(usageCode);
    return codes ? std::optional(codes->windowsVirtualKey) : std::nullopt;
}

std::optional<quint16> x11ModifierMask(const QList<HotKeyModifier>& modifiers)
{
    const auto mask = x11Bits.combine(modifiers);
    return mask ? std::optional(static_cast<quint16>(*mask)) : std::nullopt;
}

std::optional<quint32> windowsModifierFlags(const QList<HotKeyModifier>& modifiers)
{
    return windowsBits.combine(modifiers);
}
