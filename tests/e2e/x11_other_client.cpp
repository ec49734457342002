/*
 * Acts as a second X client on the default display, probing which key combinations another client
 * could grab and which modifiers are held. It connects in the constructor and disconnects in the
 * destructor, and each probing grab is released again.
 */
#include "x11_other_client.h"

#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

X11OtherClient::X11OtherClient()
    : _connection(xcb_connect(nullptr, nullptr))
    , _root(xcb_setup_roots_iterator(xcb_get_setup(_connection)).data->root)
{
}

X11OtherClient::~X11OtherClient()
{
    xcb_disconnect(_connection);
}

bool X11OtherClient::grab(quint32 keysym, quint16 modifiers)
{
    const auto cookie = xcb_grab_key_checked(_connection, 0, _root, modifiers, keycodeOf(keysym),
                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    // The checked request waits for the server's answer; a non-null error, freed with free, means
    // the combination is taken.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(_connection, cookie), &std::free);
    return !error;
}

bool X11OtherClient::canTakeEveryLockState(quint32 keysym, quint16 modifiers)
{
    bool free = true;
    for (const int locks : {0, int(XCB_MOD_MASK_LOCK), int(XCB_MOD_MASK_2),
                            int(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2)}) {
        // Free only if the combination can be grabbed with the lock mask and mod2 each on or off;
        // grab runs first, so every state is still tried after a failure.
        free = grab(keysym, modifiers | locks) && free;
        xcb_ungrab_key(_connection, keycodeOf(keysym), _root, modifiers | locks);
    }
    xcb_flush(_connection);
    return free;
}

quint16 X11OtherClient::modifierState()
{
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(_connection, xcb_query_pointer(_connection, _root), nullptr),
        &std::free);
    // The pointer query's mask holds the current modifier and button state; 0 if the query fails.
    return reply ? reply->mask : 0;
}

xcb_keycode_t X11OtherClient::keycodeOf(quint32 keysym)
{
    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
        xcb_key_symbols_alloc(_connection), &xcb_key_symbols_free);
    std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(
        xcb_key_symbols_get_keycode(symbols.get(), keysym), &std::free);
    // The first keycode the keysym maps to, or XCB_NO_SYMBOL if none; the symbol table is rebuilt
    // on each call.
    return codes ? codes.get()[0] : XCB_NO_SYMBOL;
}
