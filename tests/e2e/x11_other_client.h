#pragma once

#include <QtGlobal>

#include <xcb/xcb.h>

// A second X client on the test display, as another program would be: it holds key grabs of its
// own and probes which ones are free.
class X11OtherClient {
public:
    X11OtherClient();
    ~X11OtherClient();
    X11OtherClient(const X11OtherClient&) = delete;
    X11OtherClient& operator=(const X11OtherClient&) = delete;

    // Grabs the key of `keysym` with exactly `modifiers`; true when the server granted it.
    bool grab(quint32 keysym, quint16 modifiers);
    // True when this client can take the combination in every lock state, i.e. nobody else
    // holds any of it. The probe grabs are given back.
    bool canTakeEveryLockState(quint32 keysym, quint16 modifiers);
    quint16 modifierState();

private:
    xcb_keycode_t keycodeOf(quint32 keysym);

    xcb_connection_t* _connection;
    xcb_window_t _root;
};
