// The main window's size and state, and the board rectangle in its client area.
#include "shell/window_geometry.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "render/picture_density.h"
#include "shell/preferences.h"

namespace tarnwick {

namespace {

constexpr const char* KeyMaximized = "maximized";
constexpr const char* KeyFullScreen = "fullScreen";
constexpr const char* KeyWidth = "width";
constexpr const char* KeyHeight = "height";
// Bounds of a remembered size: anything else in the file is ignored.
constexpr int LargestRememberedSize = 16384;

}  // namespace

QRect BoardRectangle(QSize client, double ratio) {
    if (!(ratio >= 1.0 && ratio <= 8.0)) ratio = 1.0;
    // In steps of 4 by 3 pixels: the most that fit, and the most the pictures serve at this ratio.
    const int fits = std::min(client.width() / 4, client.height() / 3);
    const int served = static_cast<int>(std::floor(LargestBoardWidth / 4 / ratio));
    const int k = std::max(1, std::min(fits, served));
    const QSize board(4 * k, 3 * k);
    return QRect(QPoint((client.width() - board.width()) / 2, (client.height() - board.height()) / 2), board);
}

QSize SmallestClientSize(QSize available, int menuBarHeight, QSize frame) {
    // Never below a size the board can still be drawn at: smaller screens than that do not exist.
    constexpr int Least = 100;
    const int w = available.width() - std::max(0, frame.width());
    const int h = available.height() - std::max(0, frame.height()) - std::max(0, menuBarHeight);
    return {std::clamp(w, Least, SmallestClientWidth), std::clamp(h, Least, SmallestClientHeight)};
}

WindowGeometry::WindowGeometry(QMainWindow& window, QWidget& client, GameState& g, GameHost& host,
                               Preferences& prefs)
    : QObject(&window), window_(window), client_(client), g_(g), host_(host), prefs_(prefs) {
    client_.setMinimumSize(SmallestClientWidth, SmallestClientHeight);
    window_.installEventFilter(this);
}

void WindowGeometry::Open() {
    const bool fullScreen = prefs_.Flag(WindowGroup, KeyFullScreen, false);
    const bool maximized = prefs_.Flag(WindowGroup, KeyMaximized, true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, DesignWidth, DesignHeight);
    FitScreen(work);
    if (maximized) {
        // Without a window manager a maximize request does nothing, so the window asks for the
        // screen's whole work area itself first.
        window_.setGeometry(work);
    } else {
        const int w = prefs_.Number(WindowGroup, KeyWidth, DesignWidth, SmallestClientWidth, LargestRememberedSize);
        const int h = prefs_.Number(WindowGroup, KeyHeight, DesignHeight, SmallestClientHeight, LargestRememberedSize);
        window_.resize(std::min(w, work.width()), std::min(h, work.height()));
    }
    // A Wayland compositor sizes a maximized or full-screen window itself; the window takes the
    // size it is configured with, whatever it is (the board is placed inside it).
    if (fullScreen)
        window_.setWindowState(window_.windowState() | Qt::WindowFullScreen | (maximized ? Qt::WindowMaximized : Qt::WindowNoState));
    else if (maximized)
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    window_.show();
    // Shown, the window knows its frame, which must fit on the screen too.
    FitScreen(work);
    // A window moved to a screen of another density shows another board size there, and one of
    // another size may allow another smallest size.
    if (QWindow* handle = window_.windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            if (screen) FitScreen(screen->availableGeometry());
            Place();
        });
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int WindowGeometry::ExpectedBoardWidth() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return DesignWidth;
    QSize client;
    if (prefs_.Flag(WindowGroup, KeyFullScreen, false))
        client = screen->geometry().size();
    else if (prefs_.Flag(WindowGroup, KeyMaximized, true))
        client = screen->availableGeometry().size();
    else
        client = QSize(prefs_.Number(WindowGroup, KeyWidth, DesignWidth, SmallestClientWidth, LargestRememberedSize),
                       prefs_.Number(WindowGroup, KeyHeight, DesignHeight, SmallestClientHeight, LargestRememberedSize));
    // The menu bar's height needs the fonts, whose first loading takes about as long as decoding a
    // large picture, which this answer lets start on another core: it is measured only when the
    // pictures' density depends on it. A taller bar than this is not seen.
    constexpr int TallestMenuBar = 80;
    const double ratio = screen->devicePixelRatio();
    const int underAnyBar = BoardRectangle(client - QSize(0, TallestMenuBar), ratio).width();
    if (UsesDoubleDensity(ratio, underAnyBar) == UsesDoubleDensity(ratio, BoardRectangle(client, ratio).width()))
        return underAnyBar;
    client.rheight() -= window_.menuBar()->sizeHint().height();
    return BoardRectangle(client, ratio).width();
}

void WindowGeometry::OnClientSize(int w, int h) {
    const QRect board = BoardRectangle(QSize(w, h), client_.devicePixelRatioF());
    g_.clientWidth = w;
    g_.clientHeight = h;
    g_.boardLeft = board.x();
    g_.boardTop = board.y();
    g_.boardWidth = board.width();
    g_.boardHeight = board.height();
    // A minimized window draws nothing.
    if (w < 100 || h < 100) return;
    if (g_.firstSize == 1) {
        // The first paint sets the painter up at this size anyway.
        g_.firstSize = 0;
        g_.boardImageStale = 0;
        return;
    }
    // The rectangles follow the new size when the painter reloads the layout; faces, presence,
    // marks, clock and score stay as they are.
    g_.boardImageStale = 1;
    host_.Repaint();
}

void WindowGeometry::FitScreen(QRect available) {
    const QSize frame = window_.isVisible() ? window_.frameGeometry().size() - window_.size() : QSize(0, 0);
    client_.setMinimumSize(SmallestClientSize(available.size(), window_.menuBar()->sizeHint().height(), frame));
    // The window's own smallest size follows at once, before any size is asked of it.
    if (QLayout* layout = window_.layout()) layout->activate();
}

void WindowGeometry::Place() { OnClientSize(client_.width(), client_.height()); }

void WindowGeometry::ToggleFullScreen() { window_.setWindowState(window_.windowState() ^ Qt::WindowFullScreen); }

void WindowGeometry::SetFullScreenItem(QAction* item) {
    fullScreenItem_ = item;
    if (item) item->setChecked(window_.windowState().testFlag(Qt::WindowFullScreen));
}

bool WindowGeometry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && fullScreenItem_)
        fullScreenItem_->setChecked(window_.windowState().testFlag(Qt::WindowFullScreen));
    return false;
}

void WindowGeometry::Remember() {
    const Qt::WindowStates state = window_.windowState();
    const bool fullScreen = state.testFlag(Qt::WindowFullScreen);
    const bool maximized = state.testFlag(Qt::WindowMaximized);
    // The size of the window when it is neither maximized nor full screen.
    const QSize normal = fullScreen || maximized ? window_.normalGeometry().size() : window_.size();
    // Only what changed is written: every change rewrites the whole file.
    if (prefs_.Flag(WindowGroup, KeyFullScreen, !fullScreen) != fullScreen) prefs_.SetFlag(WindowGroup, KeyFullScreen, fullScreen);
    if (prefs_.Flag(WindowGroup, KeyMaximized, !maximized) != maximized) prefs_.SetFlag(WindowGroup, KeyMaximized, maximized);
    if (normal.isValid() && normal.width() >= SmallestClientWidth && normal.height() >= SmallestClientHeight) {
        if (prefs_.Number(WindowGroup, KeyWidth, -1, 0, LargestRememberedSize) != normal.width())
            prefs_.SetNumber(WindowGroup, KeyWidth, normal.width());
        if (prefs_.Number(WindowGroup, KeyHeight, -1, 0, LargestRememberedSize) != normal.height())
            prefs_.SetNumber(WindowGroup, KeyHeight, normal.height());
    }
}

}  // namespace tarnwick
