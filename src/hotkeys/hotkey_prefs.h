#pragma once

#include "config/market_config.h"
#include "hotkeys/hotkey.h"

#include <QString>

#include <optional>

// The two hotkeys' defaults, their stored form, labels and the rules the settings page applies
// to a recorded hotkey. Nothing here touches the preferences store (see hotkey_prefs_store.h),
// so the parsing can be fuzzed on its own.

inline constexpr const char* clipboardHotKeyIdentifier = "clipboardTranslate";
inline constexpr const char* screenshotHotKeyIdentifier = "captureAndTranslate";

// Ctrl+Alt+Shift+C and Ctrl+Alt+Shift+M.
HotKey defaultClipboardHotKey();
HotKey defaultScreenshotHotKey();

// What the preferences store holds (absent when nothing is stored) turned into a hotkey. Never
// fails: anything unusable gives the default.
HotKey parseStoredClipboardHotKey(const std::optional<QString>& stored);
HotKey parseStoredScreenshotHotKey(const std::optional<QString>& stored);

// The same key and modifiers as a system-wide hotkey with `identifier`.
HotKey normalizeHotKey(const HotKey& hotKey, const QString& identifier);

// The stored form: {"usageCode": <usage code>, "modifiers": [<names in the hotkey's order>]}.
QString hotKeyStorageText(const HotKey& hotKey);

// "Ctrl+Alt+Shift+C": modifier labels in the hotkey's order, then the key's label.
QString formatHotKey(const HotKey& hotKey);

// Same physical key and the same set of modifiers, whatever their order or repeats.
bool hotKeysEqual(const HotKey& a, const HotKey& b);

// Shown when a recorded hotkey has no modifier.
QString modifierHintText(AppMarket market = MarketConfig::market());

// "alt", "capsLock", "control", "fn", "meta", "shift".
QString modifierName(HotKeyModifier modifier);
