/*
 * Keeps one slot per action, pairing the hotkey in force with the signal its press emits and a
 * name for the log. registerStored loads both slots from the preferences, swap replaces one and
 * rolls back on failure, and suspend/resume keep a nesting count so only the outermost pair
 * releases and registers again. Each registration goes through _hold, whose callback, like the
 * late-failure report, captures a QPointer, so a press after the controller is destroyed emits
 * nothing. HotkeySuspension binds one suspend to the life of a scope.
 */
#include "app/hotkey_controller.h"

#include "core/log.h"
#include "hotkeys/hotkey_prefs.h"
#include "hotkeys/hotkey_prefs_store.h"
#include "platform/global_hotkeys.h"

#include <QPointer>

#include <utility>

HotkeyController::HotkeyController(GlobalHotkeys& hotkeys, QObject* parent)
    : QObject(parent)
    , _hotkeys(hotkeys)
    , _screenshot{defaultScreenshotHotKey(), &HotkeyController::screenshotPressed, "screenshot"}
    , _clipboard{defaultClipboardHotKey(), &HotkeyController::clipboardPressed, "clipboard"}
{
    // The report can arrive after the controller is destroyed; the QPointer turns it into a no-op
    // then.
    QPointer self = this;
    _hotkeys.setLateFailureReport([self](const QString& message) {
        if (self)
            emit self->hotKeysUnavailable(message);
    });
}

HotKey HotkeyController::hotKey(Action action) const
{
    return _slot(action).hotKey;
}

QCoro::Task<> HotkeyController::registerStored(QSettings& preferences)
{
    QPointer self = this;
    HotKey screenshot = co_await loadScreenshotHotKey(preferences);
    // Each await may outlive the controller, so self is checked after each one before any member
    // is touched.
    if (!self)
        co_return;
    HotKey clipboard = co_await loadClipboardHotKey(preferences);
    if (!self)
        co_return;
    // Both slots change only after both loads finish, so until then hotKey() keeps returning the
    // defaults.
    _screenshot.hotKey = std::move(screenshot);
    _clipboard.hotKey = std::move(clipboard);
    // While suspended the loaded hotkeys are only stored; the last resume registers them.
    if (!_suspended()) {
        for (const Slot* slot : {&_screenshot, &_clipboard})
            _holdOrLog(*slot, "Register");
    }
    emit hotKeysChanged();
}

bool HotkeyController::swap(Action action, const HotKey& hotKey)
{
    Slot& slot = _slot(action);
    const HotKey wanted = normalizeHotKey(hotKey, slot.hotKey.identifier);
    // The old hotkey is released first; if that fails nothing has changed yet and the swap is
    // refused.
    if (const auto error = _hotkeys.unregisterHotKey(slot.hotKey.identifier)) {
        debugLog(QStringLiteral("Unregister %1 hotkey error: ").arg(QLatin1String(slot.logName))
                 + *error);
        return false;
    }
    const HotKey previous = std::exchange(slot.hotKey, wanted);
    // While suspended the new hotkey is still tried, so the answer is true only when it can be
    // held once the suspension ends.
    if (const auto error = _hold(slot)) {
        debugLog(QStringLiteral("Register %1 hotkey error: ").arg(QLatin1String(slot.logName))
                 + *error);
        // Rollback: the previous hotkey goes back into the slot and, unless suspended, is
        // registered again; a failure there is only logged.
        slot.hotKey = previous;
        if (!_suspended())
            _holdOrLog(slot, "Restore");
        return false;
    }
    // The new hotkey was registered only as a test, so it is released again and the suspension
    // still holds no hotkeys.
    if (_suspended())
        _release(slot);
    emit hotKeysChanged();
    return true;
}

void HotkeyController::suspend()
{
    // Only the first of nested suspends releases the keys; suspend, suspend, resume leaves the
    // count at 1 and the keys still released.
    if (_suspensions++ > 0)
        return;
    for (const Slot* slot : {&_screenshot, &_clipboard})
        _release(*slot);
}

void HotkeyController::resume()
{
    // A resume with no matching suspend is ignored, and only the resume that brings the count to 0
    // registers again.
    if (_suspensions == 0 || --_suspensions > 0)
        return;
    for (const Slot* slot : {&_screenshot, &_clipboard})
        _holdOrLog(*slot, "Register");
}

void HotkeyController::releaseAll()
{
    if (const auto error = _hotkeys.unregisterAll())
        debugLog(QStringLiteral("Unregister hotkeys error: ") + *error);
}

HotkeyController::Slot& HotkeyController::_slot(Action action)
{
    return action == Action::screenshot ? _screenshot : _clipboard;
}

const HotkeyController::Slot& HotkeyController::_slot(Action action) const
{
    return action == Action::screenshot ? _screenshot : _clipboard;
}

std::optional<QString> HotkeyController::_hold(const Slot& slot)
{
    QPointer self = this;
    const auto pressed = slot.pressed;
    // The callback copies the member pointer rather than the slot, so a press signal is emitted
    // even after the slot's hotkey changes.
    return _hotkeys.registerHotKey(slot.hotKey, [self, pressed] {
        if (self)
            emit(self->*pressed)();
    });
}

void HotkeyController::_holdOrLog(const Slot& slot, const char* failure)
{
    if (const auto error = _hold(slot))
        debugLog(QStringLiteral("%1 %2 hotkey error: ")
                     .arg(QLatin1String(failure), QLatin1String(slot.logName))
                 + *error);
}

void HotkeyController::_release(const Slot& slot)
{
    if (const auto error = _hotkeys.unregisterHotKey(slot.hotKey.identifier))
        debugLog(QStringLiteral("Unregister %1 hotkey error: ").arg(QLatin1String(slot.logName))
                 + *error);
}

HotkeySuspension::HotkeySuspension(HotkeyController& controller)
    : _controller(&controller)
{
    controller.suspend();
}

HotkeySuspension::~HotkeySuspension()
{
    // A suspension may outlive its controller; the QPointer is then null and resume is skipped.
    if (_controller)
        _controller->resume();
}
