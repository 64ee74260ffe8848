// A layout read as a new game reads it, shared by the layout and time-allowance reports.
#pragma once

#include <memory>
#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "board/layout.h"

namespace tarnwick::tools {

// The layout at `path` on a board `width` pixels wide (and three quarters as high) at difficulty
// `level`, its layers' tiles in row order; null when it does not read.
inline std::unique_ptr<GameState> LayoutAt(GameHost& host, const std::string& path, int width, int level) {
    auto g = std::make_unique<GameState>();
    g->boardWidth = width;
    g->boardHeight = width * 768 / 1024;
    g->difficulty = level;
    if (!LoadLayout(*g, host, path)) return nullptr;
    SortLayerTiles(*g);
    return g;
}

}  // namespace tarnwick::tools
