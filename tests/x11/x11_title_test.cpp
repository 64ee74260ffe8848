// Window titles as the X server holds them: a window or box without a title shows no text, one
// with a title shows exactly that title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <xcb/xcb.h>

#include "shell/game_window.h"
#include "shell/window_title.h"
#include "tests/shell/fixture.h"

namespace tarnwick {
namespace {

// Returns the xcb connection Qt itself uses, or null when the application is not on the X11
// platform; the helpers below use it unchecked, so they rely on main forcing the xcb platform.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Interns the name with only_if_exists off, so the server creates the atom if needed; a failed
// request gives XCB_ATOM_NONE, and the reply xcb allocated is released with free.
xcb_atom_t Atom(const char* name) {
    xcb_connection_t* c = Connection();
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

// The text of a window's property on the server; "(none)" when the window has no such property.
std::string Property(const QWidget* w, const char* name) {
    xcb_connection_t* c = Connection();
    // winId() makes sure a native X window exists, whose id the property request needs.
    const auto id = static_cast<xcb_window_t>(w->windowHandle()->winId());
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
    // An absent property answers with type NONE, which keeps "(none)" apart from a property that
    // is set but empty ("").
    std::string value = "(none)";
    if (r && r->type != XCB_ATOM_NONE)
        value.assign(static_cast<const char*>(xcb_get_property_value(r)),
                     static_cast<size_t>(xcb_get_property_value_length(r)));
    std::free(r);
    return value;
}

TEST(X11Titles, MainWindowShowsNoTitleUntilTheFirstTick) {
    testing::TempWorkDir dir;
    dir.Standard();
    auto g = std::make_unique<GameState>();
    GameWindow w(*g);
    w.SetTickSource([] { return 100000u; });
    ASSERT_TRUE(w.StartUp());
    // With the clock timer gone, only the explicit OnTick below can set a title.
    w.killTimer(w.ClockTimerId());
    // Lets the pending show and title events reach the server before its properties are read.
    QApplication::processEvents();
    ASSERT_TRUE(w.isVisible());
    // An empty string here means the property exists with no text; an absent one would read
    // "(none)".
    EXPECT_EQ(Property(&w, "_NET_WM_NAME"), "");
    EXPECT_EQ(Property(&w, "WM_NAME"), "");

    w.OnTick();
    const std::string title = w.windowTitle().toStdString();
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(Property(&w, "_NET_WM_NAME"), title);

    // Emptied again, it shows no text again.
    w.setWindowTitle(QString());
    EXPECT_EQ(Property(&w, "_NET_WM_NAME"), "");
}

TEST(X11Titles, MessageBoxCaptions) {
    testing::TempWorkDir dir;
    auto g = std::make_unique<GameState>();
    GameWindow w(*g);
    // The empty caption checks that a box without a title also shows no text.
    for (const char* caption : {"", "tarnwick", "I/O Error"}) {
        SCOPED_TRACE(caption);
        std::string seen = "(not shown)";
        QTimer poll;
        poll.setInterval(5);
        // ShowMessage blocks in a nested modal loop, so this timer reads the box's title and
        // clicks Ok to let it return.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            seen = Property(box, "_NET_WM_NAME");
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        w.ShowMessage("text", caption, MessageButtons::Ok, MessageOwner::None);
        // If the box never showed, seen is still "(not shown)" and this fails.
        EXPECT_EQ(seen, caption);
    }
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "x11_window_tests need an X display (run them through tests/x11/run_on_xvfb.sh)\n");
        return 1;
    }
    // Must be set before QApplication is built, since the platform is chosen then.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName("tarnwick");
    tarnwick::InstallEmptyTitleKeeper();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
