// Small boards built by hand for the turn-flow and command tests: tiles placed one by one.
#pragma once

#include <memory>

#include "board/game_state.h"

namespace tarnwick::testing {

constexpr int32_t kTileW = 40;
constexpr int32_t kTileH = 50;

// A started game on a 1024-pixel board (row gap 60) drawn without layer shift, so a tile's
// click point is its stored rectangle.
inline std::unique_ptr<GameState> EmptyGame() {
    auto g = std::make_unique<GameState>();
    g->boardWidth = 1024;
    g->boardHeight = 768;
    g->layerShift = 0;
    g->layerStep = 0;
    g->layerCount = 0;
    g->gameStarted = 1;
    return g;
}

// Adds a present tile and returns its reference; keeps the counts in step.
inline TileRef PlaceTile(GameState& g, int32_t layer, int32_t x, int32_t y, int32_t face, int32_t w = kTileW,
                       int32_t h = kTileH) {
    const int32_t slot = g.layerTileCount[layer]++;
    g.tiles[layer][slot] = TileSlot{x, y, w, h, face, 1};
    if (layer + 1 > g.layerCount) g.layerCount = layer + 1;
    g.tileTotal += 1;
    g.tilesLeft += 1;
    return TileRef{layer, slot};
}

// A single row of tiles on layer 0 with the given faces, left to right from (100, 100).
template <size_t N>
inline void AddRow(GameState& g, const int32_t (&faces)[N], int32_t y = 100) {
    for (size_t i = 0; i < N; ++i) PlaceTile(g, 0, 100 + static_cast<int32_t>(i) * kTileW, y, faces[i]);
}

inline int PresentCount(const GameState& g) {
    int n = 0;
    for (int l = 0; l < g.layerCount; ++l)
        for (int s = 0; s < g.layerTileCount[l]; ++s) n += g.tiles[l][s].present;
    return n;
}

// The point to click for a tile (its drawn rectangle, one pixel in).
inline void ClickPoint(const GameState& g, TileRef t, int32_t& px, int32_t& py) {
    const TileSlot& s = g.tiles[t.layer][t.slot];
    px = s.x - t.layer * g.layerStep + 1;
    py = s.y - t.layer * g.layerStep + 1;
}

}  // namespace tarnwick::testing
