#pragma once

#include "hotkeys/hotkey.h"

#include <QCoro/QCoroTask>

class QSettings;

// The two hotkeys in the preferences store, under "clipboard_hotkey" and "screenshot_hotkey".
// The store is read and written before the task is made, so `preferences` need only live for
// the call.

inline constexpr const char* clipboardHotKeyPreference = "clipboard_hotkey";
inline constexpr const char* screenshotHotKeyPreference = "screenshot_hotkey";

// The stored hotkey, or the default when nothing usable is stored. Never fails.
QCoro::Task<HotKey> loadClipboardHotKey(QSettings& preferences);
QCoro::Task<HotKey> loadScreenshotHotKey(QSettings& preferences);

// Writes whatever it is given; callers validate first.
QCoro::Task<> saveClipboardHotKey(QSettings& preferences, const HotKey& hotKey);
QCoro::Task<> saveScreenshotHotKey(QSettings& preferences, const HotKey& hotKey);
