#include "common/TitleBar.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

namespace TitleBar {

void askForNoButtons(QWidget *window)
{
    // The off-screen platform answers as X11 too, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const WId id = window->internalWinId();
    if (!connection || !id)
        return;
    // Asked of the server once: each is a round trip, and the program has one connection.
    static const xcb_atom_t typeProperty = atomNamed(connection, "_NET_WM_WINDOW_TYPE");
    static const xcb_atom_t toolBar = atomNamed(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    if (typeProperty == XCB_ATOM_NONE || toolBar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(id), typeProperty, XCB_ATOM_ATOM, 32, 1,
                        &toolBar);
}

}  // namespace TitleBar
