// Writing an empty window title to the X server past Qt's substitution of the application name.
#include "shell/window_title.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace tarnwick {
namespace {

// Asks the X server for the atom named `name` and blocks until it answers; with only_if_exists at
// 0 the server creates the atom when it has none. A missing reply gives XCB_ATOM_NONE. The reply
// is allocated by xcb and freed here with std::free.
xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

class EmptyTitleKeeper : public QObject {
public:
    using QObject::QObject;

    // Installed on the application, this filter sees the events of every object, so the check for
    // a widget comes before the cast.
    bool eventFilter(QObject* obj, QEvent* e) override {
        // Both arrive after Qt has handed the window system its own version of the title.
        if ((e->type() == QEvent::Show || e->type() == QEvent::WindowTitleChange) && obj->isWidgetType())
            ClearNativeTitleIfEmpty(static_cast<QWidget*>(obj));
        // Returning false lets every event go on to its object unchanged.
        return false;
    }
};

}  // namespace

bool ClearNativeTitleIfEmpty(QWidget* w) {
    // Only a top-level widget with an empty title goes further; a titled window or a child widget
    // returns false at once.
    if (!w || !w->isWindow() || !w->windowTitle().isEmpty()) return false;
    if (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog) return false;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    const QWindow* window = w->windowHandle();
    if (!window || !window->handle()) return false;

    xcb_connection_t* c = x11->connection();
    // Both atoms are looked up once, on the first call that gets this far; if either lookup failed
    // it stays XCB_ATOM_NONE and every later call returns false.
    static const xcb_atom_t netWmName = InternAtom(c, "_NET_WM_NAME");
    static const xcb_atom_t utf8String = InternAtom(c, "UTF8_STRING");
    if (netWmName == XCB_ATOM_NONE || utf8String == XCB_ATOM_NONE) return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Both the UTF-8 name and the older WM_NAME are replaced with zero bytes, so an empty title is
    // found whichever one the window manager reads.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmName, utf8String, 8, 0, "");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    // Sends the queued requests now rather than whenever the connection is next flushed.
    xcb_flush(c);
    return true;
}

void InstallEmptyTitleKeeper() {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    // The filter is a child of the application, which owns and deletes it. Each call installs one
    // more filter.
    app->installEventFilter(new EmptyTitleKeeper(app));
}

}  // namespace tarnwick
