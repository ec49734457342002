#pragma once

#include "hotkeys/hotkey.h"

#include <Qt>

#include <optional>

// The hotkey a key press makes: the physical key (on a US layout, so Shift+1 is the 1 key) with
// the modifiers held, as Ctrl, Alt, Shift, Meta. Nothing for a modifier key on its own or a key
// no hotkey can use. The identifier is left empty for the caller to set.
std::optional<HotKey> recordedHotKey(int qtKey, Qt::KeyboardModifiers modifiers);
