// The main window's size and state.
#include "shell/window_geometry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace tarnwick {

namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

WindowGeometry::WindowGeometry(QMainWindow& window, GameState& g, GameHost& host)
    : window_(window), g_(g), host_(host) {}

void WindowGeometry::Open() {
    // Without a window manager a maximize request does nothing, so the window asks for the
    // screen's whole work area itself first.
    if (QScreen* screen = QGuiApplication::primaryScreen()) window_.setGeometry(screen->availableGeometry());
    // A Wayland compositor holds a maximized window to the size it configured: a buffer of the
    // design size drawn while maximized is a protocol error that ends the connection. There the
    // window opens unmaximized at the work area's size, so the size rule can shrink it as it must.
    if (OnWayland())
        window_.show();
    else
        window_.showMaximized();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WindowGeometry::OnClientSize(int w, int h) {
    g_.boardWidth = w;
    g_.boardHeight = h;
    if (w < 100 || h < 100) return;
    const bool tooLarge = w > DesignWidth || h > DesignHeight;
    if (g_.firstSize == 1) {
        g_.firstSize = 0;
        g_.boardImageStale = 0;
        if (tooLarge) {
            g_.boardImageStale = 1;
            SnapToDesignSize();
            host_.Repaint();
        }
        return;
    }
    g_.boardImageStale = 1;
    if (!tooLarge)
        host_.Repaint();
    else
        SnapToDesignSize();
}

void WindowGeometry::SnapToDesignSize() {
    // A window cannot be resized from inside its own first resize (during show); the move
    // runs as soon as the handler has returned, before anything else is dealt or drawn.
    if (snapPending_) return;
    snapPending_ = true;
    QMetaObject::invokeMethod(&window_, [this] {
        snapPending_ = false;
        SnapNow();
    }, Qt::QueuedConnection);
}

void WindowGeometry::SnapNow() {
    // Outer size 1024 by 768 at the top-left corner of the screen, frame included.
    window_.setWindowState(window_.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    // A Wayland client cannot place its own window: the size rule holds, the compositor places it.
    if (!OnWayland()) window_.move(0, 0);
    window_.resize(DesignWidth - frame.width(), DesignHeight - frame.height());
}

}  // namespace tarnwick
