// A layout read as a new game reads it, shared by the layout and time-allowance reports.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/host.h"
#include "board/layout.h"
#include "board/navigation.h"
#include "board/rules.h"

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

// The tiles of `g` that would not show a tenth of their face, as drawn with layer L moved up and
// left by L x `step`, at the moment they become free: every tile lying on them gone (the tiles of
// higher layers that the free-tile rule counts as covering them), every other tile still there.
// Leaves every tile present.
inline std::vector<TileRef> TilesHiddenWhenFree(GameState& g, int step) {
    g.layerStep = step;
    std::vector<TileRef> hidden;
    for (int layer = 0; layer < g.layerCount; ++layer)
        for (int s = 0; s < g.layerTileCount[layer]; ++s) {
            const TileSlot& a = g.tiles[layer][s];
            for (int l = 0; l < g.layerCount; ++l)
                for (int k = 0; k < g.layerTileCount[l]; ++k) {
                    const TileSlot& b = g.tiles[l][k];
                    g.tiles[l][k].present = l > layer && (CornerInside(a, b) || SameColumnOverlap(a, b)) ? 0 : 1;
                }
            if (!SeenFromAbove(g, TileRef{layer, s})) hidden.push_back(TileRef{layer, s});
        }
    for (int l = 0; l < g.layerCount; ++l)
        for (int k = 0; k < g.layerTileCount[l]; ++k) g.tiles[l][k].present = 1;
    return hidden;
}

}  // namespace tarnwick::tools
