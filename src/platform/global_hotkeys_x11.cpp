/*
 * Turns hotkeys into passive key grabs on the root window of the application's own X connection
 * and catches the resulting key events in a native event filter. Registration maps the modifiers
 * and the HID usage to a mask and a keysym, finds every keycode that yields that keysym, and grabs
 * each keycode once per lock-key combination, undoing them all if any grab fails. Presses are
 * matched against the grab map, and a set of held keycodes keeps auto-repeat from firing a hotkey
 * again before its release.
 */
#include "platform/global_hotkeys_x11.h"

#include "platform/hid_key_codes.h"

#include <QGuiApplication>

#include <xcb/xcb_keysyms.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

// The lock keys a grab must not depend on: none, CapsLock, NumLock (Mod2), both.
constexpr std::array<quint16, 4> lockVariants{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                              XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// The modifiers a hotkey may consist of; everything else in a key event's state is ignored.
constexpr quint16 hotkeyModifierMask =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
// The error code that checkRequest reports as the combination being taken by another program.
constexpr quint8 badAccess = 10;

xcb_connection_t* applicationConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::optional<QString> checkRequest(xcb_connection_t* connection, xcb_void_cookie_t cookie)
{
    // xcb_request_check waits for the server's answer and returns a malloc'd error or null, hence
    // the free deleter.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, cookie), &std::free);
    if (!error)
        return std::nullopt;
    if (error->error_code == badAccess)
        return QStringLiteral("The key combination is already taken by another program");
    return QStringLiteral("The X server refused the key grab (X error %1)")
        .arg(error->error_code);
}

} // namespace

X11GlobalHotkeys::X11GlobalHotkeys()
    : _connection(applicationConnection())
{
    if (!_connection)
        return;
    // Root of the first screen in the setup; without a connection the filter is never installed.
    _root = xcb_setup_roots_iterator(xcb_get_setup(_connection)).data->root;
    qGuiApp->installNativeEventFilter(this);
}

X11GlobalHotkeys::~X11GlobalHotkeys()
{
    // The connection belongs to the application; once that is gone, so are our grabs.
    if (qGuiApp)
        unregisterAll();
}

std::optional<QString> X11GlobalHotkeys::registerHotKey(const HotKey& hotKey,
                                                        std::function<void()> onPressed)
{
    const auto modifiers = x11ModifierMask(hotKey.modifiers);
    if (!modifiers)
        return lockModifierHotkeyError();
    const auto keysym = x11KeysymForUsage(hotKey.usageCode);
    if (!keysym)
        return unusableKeyHotkeyError(hotKey.usageCode);
    // Checked after the key checks, so an unmappable modifier or key still gets its own message
    // where there is no X11 display.
    if (!_connection)
        return globalHotkeysUnavailableError(QStringLiteral("no X11 display connection"));
    if (const auto conflict = _book.conflictWith(hotKey))
        return conflict;

    Grab wanted{{}, *modifiers};
    if (const auto error = keycodesFor(*keysym, wanted.keycodes))
        return error;
    if (const auto error = grab(wanted))
        return error;
    _grabs[hotKey.identifier] = wanted;
    _book.add(hotKey, std::move(onPressed));
    return std::nullopt;
}

std::optional<QString> X11GlobalHotkeys::unregisterHotKey(const QString& identifier)
{
    const auto found = _grabs.find(identifier);
    if (found == _grabs.end())
        return std::nullopt;
    const Grab released = found->second;
    _grabs.erase(found);
    _book.remove(identifier);
    for (const xcb_keycode_t keycode : released.keycodes)
        _heldKeys.remove(keycode);
    // Clearing the held marks keeps a key whose grab is gone from counting as held for a later
    // registration.
    return ungrab(released);
}

std::optional<QString> X11GlobalHotkeys::unregisterAll()
{
    return _book.releaseEach(
        [this](const QString& identifier) { return unregisterHotKey(identifier); });
}

std::optional<QString> X11GlobalHotkeys::keycodesFor(quint32 keysym,
                                                      QList<xcb_keycode_t>& keycodes) const
{
    // The keyboard map can change while we run, so it is read afresh for every registration.
    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
        xcb_key_symbols_alloc(_connection), &xcb_key_symbols_free);
    std::unique_ptr<xcb_keycode_t, decltype(&std::free)> found(
        symbols ? xcb_key_symbols_get_keycode(symbols.get(), keysym) : nullptr, &std::free);
    // The list ends at XCB_NO_SYMBOL; several keycodes can produce one keysym, and each is grabbed
    // once.
    for (const xcb_keycode_t* keycode = found.get(); keycode && *keycode != XCB_NO_SYMBOL;
         ++keycode) {
        if (!keycodes.contains(*keycode))
            keycodes.append(*keycode);
    }
    if (keycodes.isEmpty())
        return QStringLiteral("No key of this keyboard produces keysym 0x%1").arg(keysym, 0, 16);
    return std::nullopt;
}

std::optional<QString> X11GlobalHotkeys::grab(const Grab& wanted)
{
    QList<xcb_void_cookie_t> cookies;
    for (const xcb_keycode_t keycode : wanted.keycodes) {
        // Example: Control+Alt (0x0C) on one keycode is grabbed as 0x0C, 0x0E (CapsLock), 0x1C
        // (NumLock) and 0x1E (both).
        for (const quint16 locks : lockVariants) {
            // Not owner_events: the press always reports on the root window, even while one of
            // our own windows has the focus.
            cookies.append(xcb_grab_key_checked(_connection, 0, _root, wanted.modifiers | locks,
                                                keycode, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC));
        }
    }
    std::optional<QString> firstError;
    // All requests go out before any is checked, so the server answers them together; every cookie
    // is still checked, and only the first error is kept.
    for (const xcb_void_cookie_t cookie : cookies) {
        const auto error = checkRequest(_connection, cookie);
        if (error && !firstError)
            firstError = error;
    }
    // A half-held combination would fire only in some lock states: give back what we got.
    // Ungrabbing touches only this client's grabs, never the other program's.
    if (firstError)
        ungrab(wanted);
    return firstError;
}

std::optional<QString> X11GlobalHotkeys::ungrab(const Grab& held)
{
    QList<xcb_void_cookie_t> cookies;
    for (const xcb_keycode_t keycode : held.keycodes) {
        for (const quint16 locks : lockVariants)
            cookies.append(
                xcb_ungrab_key_checked(_connection, keycode, _root, held.modifiers | locks));
    }
    std::optional<QString> firstError;
    for (const xcb_void_cookie_t cookie : cookies) {
        const auto error = checkRequest(_connection, cookie);
        if (error && !firstError)
            firstError = error;
    }
    return firstError;
}

const QString* X11GlobalHotkeys::identifierPressedBy(xcb_keycode_t keycode, quint16 state) const
{
    // Lock and other bits are masked away, then compared exactly: with NumLock on, a state of 0x14
    // becomes 0x04 and matches a Control hotkey, while a Control+Shift press does not.
    const quint16 modifiers = state & hotkeyModifierMask;
    for (const auto& [identifier, held] : _grabs) {
        if (held.modifiers == modifiers && held.keycodes.contains(keycode))
            return &identifier;
    }
    return nullptr;
}

bool X11GlobalHotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client; clearing it lets those match as well.
    const quint8 type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Press and release events share one layout.
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Only grabs report on the root; key events for the application's own windows are left to Qt.
    if (key->event != _root)
        return false;

    if (type == XCB_KEY_RELEASE)
        return _heldKeys.remove(key->detail);

    const QString* identifier = identifierPressedBy(key->detail, key->state);
    if (!identifier)
        return false;
    // Auto-repeat sends more presses before the release; only the first one delivers.
    if (!_heldKeys.contains(key->detail)) {
        _heldKeys.insert(key->detail);
        _book.deliverPress(*identifier, this);
    }
    return true;
}
