// The main window's size and state: how it opens, and the size rules its client area follows.
#pragma once

#include "board/game_state.h"
#include "board/host.h"

class QMainWindow;

namespace tarnwick {

class WindowGeometry {
public:
    // `host` repaints the board after a change of size.
    WindowGeometry(QMainWindow& window, GameState& g, GameHost& host);

    // Shows the window as it opens at start-up, and lets its first size arrive.
    void Open();
    // The client area has become `w` by `h`: the board takes that size, within the size rules.
    void OnClientSize(int w, int h);

private:
    void SnapToDesignSize();
    void SnapNow();

    QMainWindow& window_;
    GameState& g_;
    GameHost& host_;
    bool snapPending_ = false;
};

}  // namespace tarnwick
