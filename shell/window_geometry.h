// The main window's size and state: how it opens (maximized, or as the player left it), the board
// rectangle inside its client area, full screen, and the size and state kept in the preferences.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "board/game_state.h"
#include "board/host.h"

class QAction;
class QMainWindow;
class QWidget;

namespace tarnwick {

class Preferences;

// The largest board the pictures serve sharply, in device pixels: the size the "@2x" drawings are
// drawn for.
inline constexpr int LargestBoardWidth = 2048;
inline constexpr int LargestBoardHeight = 1536;
// The smallest client area the player can make the window.
inline constexpr int SmallestClientWidth = 640;
inline constexpr int SmallestClientHeight = 480;
// Group of the preferences file that keeps the window's size and state.
inline constexpr const char* WindowGroup = "window";

// The board in a client area of `client` logical pixels at `ratio` device pixels per logical
// pixel: the largest rectangle of 4 by 3 proportions that fits, no larger than the pictures
// serve, centred. Its size is a whole multiple of 4 by 3, so 1024 by 768 fits a client of that
// size exactly.
QRect BoardRectangle(QSize client, double ratio);

// The smallest client area the player can make the window on a screen whose work area is
// `available`, below a menu bar `menuBarHeight` pixels high, inside a window frame that adds
// `frame`: 640 x 480, or what that screen leaves for it when it is smaller, so that the whole
// window always fits on its screen.
QSize SmallestClientSize(QSize available, int menuBarHeight, QSize frame = QSize(0, 0));

class WindowGeometry : public QObject {
    Q_OBJECT

public:
    // `client` is the window's client area; `host` repaints the board after a change of size.
    WindowGeometry(QMainWindow& window, QWidget& client, GameState& g, GameHost& host, Preferences& prefs);

    // Shows the window as it opens at start-up: as the player left it (maximized unless the
    // preferences say otherwise, full screen when left so), and lets its first size arrive.
    void Open();
    // The board's width once the window has opened, as far as the density of its pictures goes
    // (UsesDoubleDensity gives the same for both): what the pictures may be decoded for ahead.
    int ExpectedBoardWidth() const;
    // The client area has become `w` by `h`: the board rectangle is placed in it.
    void OnClientSize(int w, int h);
    // The window is on a screen whose work area is `available`: the client area may become as
    // small as the window then needs to fit on it (SmallestClientSize).
    void FitScreen(QRect available);

    void ToggleFullScreen();
    // The menu item whose check mark shows whether the window is full screen.
    void SetFullScreenItem(QAction* item);
    // Keeps the size and state in the preferences (the window is closing).
    void Remember();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QMainWindow& window_;
    QWidget& client_;
    GameState& g_;
    GameHost& host_;
    Preferences& prefs_;
    QPointer<QAction> fullScreenItem_;
};

}  // namespace tarnwick
