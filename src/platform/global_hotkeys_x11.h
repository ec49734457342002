#pragma once

#include "platform/global_hotkey_book.h"
#include "platform/global_hotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QSet>

#include <xcb/xcb.h>

#include <map>

// Global hotkeys as passive key grabs on the X11 root window. Each hotkey is grabbed once per
// NumLock/CapsLock state so it works whatever the lock keys are; presses are picked out of the
// application's own X connection. Without an X11 connection (offscreen, Wayland) every
// registration fails with a description instead.
class X11GlobalHotkeys final : public QObject,
                               public GlobalHotkeys,
                               public QAbstractNativeEventFilter {
public:
    X11GlobalHotkeys();
    ~X11GlobalHotkeys() override;

    std::optional<QString> registerHotKey(const HotKey& hotKey,
                                          std::function<void()> onPressed) override;
    std::optional<QString> unregisterHotKey(const QString& identifier) override;
    std::optional<QString> unregisterAll() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Grab {
        QList<xcb_keycode_t> keycodes;
        quint16 modifiers = 0;
    };

    std::optional<QString> keycodesFor(quint32 keysym, QList<xcb_keycode_t>& keycodes) const;
    std::optional<QString> grab(const Grab& grab);
    std::optional<QString> ungrab(const Grab& grab);
    const QString* identifierPressedBy(xcb_keycode_t keycode, quint16 state) const;

    xcb_connection_t* _connection = nullptr;
    xcb_window_t _root = XCB_WINDOW_NONE;
    GlobalHotkeyBook _book;
    std::map<QString, Grab> _grabs;
    // Keys whose press fired and whose release has not come yet: auto-repeat must not fire again.
    QSet<xcb_keycode_t> _heldKeys;
};
