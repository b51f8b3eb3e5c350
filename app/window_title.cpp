/*
 * Sets window titles, and on X11 keeps an empty title empty by writing the window's name
 * properties through Qt's own XCB connection. A title with text takes only the Qt call. In a build
 * without XCB the extra step does nothing.
 */
#include "app/window_title.h"

#include <QGuiApplication>

#if VINTREL_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace vintrel {
namespace {

#if VINTREL_HAVE_XCB
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // The caller owns the reply; freeing null, after a failed request, does nothing.
    std::free(reply);
    return atom;
}

// Qt's X11 windows name themselves after the program when their title is empty;
// this writes the empty name over it, before the window is mapped.
void ClearX11WindowName(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, so the properties have something to
    // be set on.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t netWmName = InternAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8String = InternAtom(connection, "UTF8_STRING");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8String, 8, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    // XCB buffers requests; without the flush the change could wait for later traffic.
    xcb_flush(connection);
}
#else
void ClearX11WindowName(QWidget&) {}
#endif

}  // namespace

void SetWindowTitleExactly(QWidget& window, const QString& title)
{
    window.setWindowTitle(title);
    if (title.isEmpty()) {
        ClearX11WindowName(window);
    }
}

}  // namespace vintrel
