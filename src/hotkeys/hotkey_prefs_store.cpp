/*
 * Reads and writes the two hotkeys' preference keys during the call itself, then hands back
 * coroutine tasks that only return what was already computed. Parsing and the stored text come
 * from the hotkey_prefs functions.
 */
#include "hotkeys/hotkey_prefs_store.h"

#include "hotkeys/hotkey_prefs.h"

#include <QSettings>

namespace {

// The value is a coroutine parameter, so it is kept in the task itself and nothing refers back to
// the store.
template<typename T>
QCoro::Task<T> ready(T value)
{
    co_return value;
}

QCoro::Task<> ready()
{
    co_return;
}

std::optional<QString> storedText(const QSettings& preferences, const char* key)
{
    // An absent key and a null value both count as nothing stored, which parsing turns into the
    // default.
    const QVariant value = preferences.value(QLatin1String(key));
    return value.isValid() && !value.isNull() ? std::optional<QString>(value.toString())
                                              : std::nullopt;
}

// The identifier is not stored: it follows from the key the hotkey is stored under.
void store(QSettings& preferences, const char* key, const HotKey& hotKey)
{
    preferences.setValue(QLatin1String(key), hotKeyStorageText(hotKey));
}

} // namespace

QCoro::Task<HotKey> loadClipboardHotKey(QSettings& preferences)
{
    return ready(parseStoredClipboardHotKey(storedText(preferences, clipboardHotKeyPreference)));
}

QCoro::Task<HotKey> loadScreenshotHotKey(QSettings& preferences)
{
    return ready(parseStoredScreenshotHotKey(storedText(preferences, screenshotHotKeyPreference)));
}

QCoro::Task<> saveClipboardHotKey(QSettings& preferences, const HotKey& hotKey)
{
    store(preferences, clipboardHotKeyPreference, hotKey);
    return ready();
}

QCoro::Task<> saveScreenshotHotKey(QSettings& preferences, const HotKey& hotKey)
{
    store(preferences, screenshotHotKeyPreference, hotKey);
    return ready();
}
