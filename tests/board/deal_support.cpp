// Boards, tilesets and the take-down check shared by the deal tests.
#include "tests/board/deal_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "board/deal.h"
#include "board/layout.h"
#include "board/rules.h"

namespace tarnwick::testing {

// The layout path is the name that the refusal messages quote, so the deal tests compare their
// message text against "test.lev".
std::unique_ptr<GameState> EmptyBoard(int32_t width, int32_t height) {
    auto g = std::make_unique<GameState>();
    g->boardWidth = width;
    g->boardHeight = height;
    g->layerCount = 0;
    CopyPath(g->layoutPath, "test.lev");
    return g;
}

void AddTile(GameState& g, int32_t layer, int32_t x, int32_t y, int32_t width, int32_t height) {
    // Takes the next free slot of the layer and raises layerCount so that every layer written to
    // is counted; positions are not sorted here.
    TileSlot& t = g.tiles[layer][g.layerTileCount[layer]++];
    t.x = x;
    t.y = y;
    t.width = width;
    t.height = height;
    g.layerCount = std::max(g.layerCount, layer + 1);
}

void OneRow(GameState& g, int32_t count, int32_t gap) {
    // Each step is 48 + gap: for example, gap -2 puts tiles at x = 100, 146, 192, each overlapping
    // its neighbour by 2 pixels.
    for (int32_t k = 0; k < count; ++k) AddTile(g, 0, 100 + k * (48 + gap), 100, 48, 64);
}

Tileset MakeTileset(int32_t count) {
    Tileset ts;
    ts.entryCount = count;
    for (int32_t k = 0; k < count; ++k) {
        // Entries are filled from index 1, so entry k + 1 carries the name F{k}.
        TilesetEntry& e = ts.entries[k + 1];
        e.srcX = k * 10;
        e.srcWidth = 10;
        e.srcHeight = 12;
        std::snprintf(e.name, sizeof e.name, "F%d", k);
    }
    return ts;
}

namespace {

int32_t Pick(std::mt19937& rng, int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
}

// One row of a layer from x0: tiles side by side, each gap between -4 and 0.
void AddRun(GameState& g, std::mt19937& rng, int32_t layer, int32_t x0, int32_t xLimit, int32_t y, int32_t w,
            int32_t h, int32_t count, int32_t budget, bool rough) {
    int32_t x = x0;
    // The budget caps this layer's count, so the total over all layers stays within maxTiles.
    for (int32_t k = 0; k < count && g.layerTileCount[layer] < budget; ++k) {
        if (x + w > xLimit) break;
        // About one tile in ten drops by 0 to 3 pixels, which stays below the 4-pixel spacing
        // between rows.
        const int32_t jitter = Pick(rng, 0, 9) == 0 ? Pick(rng, 0, 3) : 0;
        AddTile(g, layer, x, y + jitter, w, h);
        // In rough layouts, one step in eight moves anywhere from 6 pixels of overlap to 6 pixels
        // apart. Otherwise, one step in three overlaps by 1 to 4 pixels and the rest touch
        // exactly.
        if (rough && Pick(rng, 0, 7) == 0)
            x += w + Pick(rng, -6, 6);
        else
            x += w + (Pick(rng, 0, 2) == 0 ? -Pick(rng, 1, 4) : 0);
    }
}

}  // namespace

void RandomLayout(GameState& g, std::mt19937& rng, int32_t maxTiles, bool rough) {
    static const int32_t widths[] = {640, 800, 1024, 1600};
    g.boardWidth = widths[Pick(rng, 0, 3)];
    // The height is three quarters of the width; for example, a width of 1024 gives 768.
    g.boardHeight = g.boardWidth * 3 / 4;
    g.halvesRule = Pick(rng, 0, 2) == 0 ? 1 : 0;
    g.layerCount = 0;
    g.layerTileCount.fill(0);
    // Tile sizes scale with the board: at width 1024, w is 36 to 56, and at width 800 it is 28 to
    // 43.
    const int32_t w = g.boardWidth * Pick(rng, 36, 56) / 1024;
    const int32_t h = g.boardHeight * Pick(rng, 50, 72) / 768;
    const int32_t layers = Pick(rng, 1, 5);
    int32_t placed = 0;
    int32_t rows = Pick(rng, 2, 4), cols = Pick(rng, 3, 8);
    int32_t left = Pick(rng, 0, 40), top = Pick(rng, 0, 40);
    for (int32_t layer = 0; layer < layers && placed < maxTiles; ++layer) {
        const int32_t budget = std::min(maxTiles - placed, MaxSlotsPerLayer);
        // Rows are split only on layers 2 and up, where CheckTakeDown's halves test also applies.
        const bool split = g.halvesRule != 0 && layer >= 2 && Pick(rng, 0, 1) == 0;
        for (int32_t r = 0; r < rows; ++r) {
            // Rows 4 pixels apart so that small jitters never make two rows one; now and then a
            // row half a tile out of line, which ties two rows together.
            const int32_t y = top + r * (h + 4) + (Pick(rng, 0, 15) == 0 ? h / 2 : 0);
            if (split) {
                const int32_t half = g.boardWidth / 2;
                const int32_t n = std::max(1, cols / 2);
                // The left run is placed so that its n tiles end near the middle, up to 20 pixels
                // short of it. The right run starts at the middle or up to 20 pixels past it.
                AddRun(g, rng, layer, std::max(0, half - n * w - Pick(rng, 0, 20)), half, y, w, h, n, budget, rough);
                AddRun(g, rng, layer, half + (Pick(rng, 0, 2) == 0 ? 0 : Pick(rng, 0, 20)), g.boardWidth, y, w, h, n, budget, rough);
            } else {
                AddRun(g, rng, layer, left + Pick(rng, 0, 1) * (w / 2), g.boardWidth, y, w, h, cols, budget, rough);
            }
        }
        placed += g.layerTileCount[layer];
        // The next layer is narrower and shifted half a tile in, or stacked straight on top.
        if (Pick(rng, 0, 1) == 0) {
            left += w / 2;
            top += h / 2;
            rows = std::max(1, rows - 1);
            cols = std::max(1, cols - 1);
        }
    }
    // An even number of positions: the last tile of the top-most used layer goes.
    if (placed % 2 != 0) {
        // The tile removed is the last one appended to that layer, because sorting has not
        // happened yet.
        for (int32_t layer = g.layerCount - 1; layer >= 0; --layer) {
            if (g.layerTileCount[layer] > 0) {
                --g.layerTileCount[layer];
                break;
            }
        }
        --placed;
    }
    // Sorting comes only after every tile is in place, and tileTotal records the even count that
    // is kept.
    SortLayerTiles(g);
    g.tileTotal = placed;
}

std::string CheckTakeDown(const GameState& g) {
    // Works on a copy whose present flags say which tiles are still on the board.
    auto board = std::make_unique<GameState>(g);
    GameState& b = *board;
    // Positions outside the solution end up absent, so they never block a tile or join a row.
    for (int32_t layer = 0; layer < b.layerCount; ++layer)
        for (int32_t s = 0; s < b.layerTileCount[layer]; ++s) b.tiles[layer][s].present = 0;
    for (int32_t p = 0; p < b.solutionPairCount; ++p) {
        b.At(b.solution[p].first).present = 1;
        b.At(b.solution[p].second).present = 1;
    }
    auto name = [](TileRef t) { return "(" + std::to_string(t.layer) + "," + std::to_string(t.slot) + ")"; };
    // Measures the span of the other present tiles in this tile's row, within its half when the
    // halves rule applies. The tile passes when it lies within 4 pixels of either end of that
    // span. For example, with a span of 100 to 242, a tile at x = 238 passes because |238 − 242| =
    // 4.
    auto atRunEnd = [&](TileRef t) {
        const TileSlot& a = b.At(t);
        int32_t lo = -1, hi = b.boardWidth - 1;
        if (b.halvesRule != 0 && t.layer >= 2) {
            const int32_t half = b.boardWidth / 2;
            if (a.x < half)
                hi = half;
            else
                lo = half;
        }
        bool any = false;
        int32_t least = 0, greatest = 0;
        for (int32_t s = 0; s < b.layerTileCount[t.layer]; ++s) {
            const TileSlot& o = b.tiles[t.layer][s];
            if (s == t.slot || o.present != 1 || !DealRow(a, o) || o.x < lo || o.x > hi) continue;
            least = any ? std::min(least, o.x) : o.x;
            greatest = any ? std::max(greatest, o.right()) : o.right();
            any = true;
        }
        return !any || std::abs(a.x - std::max(lo, greatest)) < 5 || std::abs(a.right() - std::min(hi, least)) < 5;
    };
    // Goes from the last pair to the first, which undoes the order in which the pairs were placed.
    for (int32_t p = b.solutionPairCount - 1; p >= 0; --p) {
        const TilePair pair = b.solution[p];
        if (b.At(pair.first).face != b.At(pair.second).face) return "pair " + std::to_string(p) + " has two faces";
        for (TileRef t : {pair.first, pair.second})
            if (Covered(b, t)) return "pair " + std::to_string(p) + ": " + name(t) + " is covered";
        // The second tile was placed after the first, so it comes off first.
        if (!atRunEnd(pair.second)) return "pair " + std::to_string(p) + ": " + name(pair.second) + " inside its row";
        // The second tile is cleared before the first one is tested, so it no longer counts as
        // part of the first tile's row.
        b.At(pair.second).present = 0;
        if (!atRunEnd(pair.first)) return "pair " + std::to_string(p) + ": " + name(pair.first) + " inside its row";
        b.At(pair.first).present = 0;
    }
    // An empty string means that every pair came off correctly.
    return {};
}

}  // namespace tarnwick::testing
