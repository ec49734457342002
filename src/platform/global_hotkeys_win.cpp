/*
 * Registers global hotkeys with the Windows RegisterHotKey call bound to no window, so WM_HOTKEY
 * lands in the thread's message queue, where the installed native event filter maps its id back to
 * an identifier and the book delivers the press. Registration checks modifiers, key and book
 * conflicts before touching the system. The id map and the book are updated only after Windows
 * accepts.
 */
#include "platform/global_hotkeys_win.h"

#include "platform/hid_key_codes.h"

#include <QCoreApplication>

#include <qt_windows.h>

namespace {

// RegisterHotKey takes ids 0x0000 to 0xBFFF from applications.
constexpr int lastApplicationHotKeyId = 0xBFFF;
// MOD_NOREPEAT, spelled out for SDK headers that predate it.
constexpr UINT noRepeat = 0x4000;

QString lastErrorDescription()
{
    const DWORD code = GetLastError();
    // Read before any other API call can overwrite the thread's last error; callers invoke this
    // directly after the failing call.
    if (code == ERROR_HOTKEY_ALREADY_REGISTERED)
        return QStringLiteral("The key combination is already taken by another program");
    return QStringLiteral("Windows refused the hotkey: ") + qt_error_string(static_cast<int>(code));
}

} // namespace

WindowsGlobalHotkeys::WindowsGlobalHotkeys()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowsGlobalHotkeys::~WindowsGlobalHotkeys()
{
    unregisterAll();
}

std::optional<QString> WindowsGlobalHotkeys::registerHotKey(const HotKey& hotKey,
                                                            std::function<void()> onPressed)
{
    // Example: Control+Shift gives 0x0002 | 0x0004 = 0x0006, and with noRepeat the call gets
    // 0x4006. CapsLock or Fn have no flag, so the result is empty and the lock-modifier error is
    // returned.
    const auto modifiers = windowsModifierFlags(hotKey.modifiers);
    if (!modifiers)
        return lockModifierHotkeyError();
    const auto virtualKey = windowsVirtualKeyForUsage(hotKey.usageCode);
    if (!virtualKey)
        return unusableKeyHotkeyError(hotKey.usageCode);
    if (const auto conflict = _book.conflictWith(hotKey))
        return conflict;
    const int id = unusedHotKeyId();
    if (id < 0)
        return QStringLiteral("Too many global hotkeys");

    if (!RegisterHotKey(nullptr, id, *modifiers | noRepeat, *virtualKey))
        return lastErrorDescription();
    _ids[hotKey.identifier] = id;
    _book.add(hotKey, std::move(onPressed));
    return std::nullopt;
}

std::optional<QString> WindowsGlobalHotkeys::unregisterHotKey(const QString& identifier)
{
    const auto found = _ids.find(identifier);
    if (found == _ids.end())
        return std::nullopt;
    // The bookkeeping is dropped before the system call, so the identifier is forgotten even when
    // Windows fails to release it.
    const int id = found->second;
    _ids.erase(found);
    _book.remove(identifier);
    if (!UnregisterHotKey(nullptr, id))
        return lastErrorDescription();
    return std::nullopt;
}

std::optional<QString> WindowsGlobalHotkeys::unregisterAll()
{
    return _book.releaseEach(
        [this](const QString& identifier) { return unregisterHotKey(identifier); });
}

int WindowsGlobalHotkeys::unusedHotKeyId() const
{
    // Starts at 1 and scans every held id for each candidate; -1 means every application id is in
    // use.
    for (int id = 1; id <= lastApplicationHotKeyId; ++id) {
        bool used = false;
        for (const auto& [identifier, heldId] : _ids)
            used = used || heldId == id;
        if (!used)
            return id;
    }
    return -1;
}

bool WindowsGlobalHotkeys::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr*)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_HOTKEY)
        return false;
    const int id = static_cast<int>(msg->wParam);
    // Returning true consumes the message; ids not held here pass on to Qt.
    for (const auto& [identifier, heldId] : _ids) {
        if (heldId == id) {
            _book.deliverPress(identifier, this);
            return true;
        }
    }
    return false;
}
