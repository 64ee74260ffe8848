// What a board click costs with its end check, and a whole game of clicks, on a 144-tile stack.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "board/commands.h"
#include "board/play.h"
#include "board/rules.h"

namespace tarnwick {
namespace {

// Three layers (8 × 12, 6 × 6, 4 × 3 = 144 tiles) of 40 × 50 tiles, neighbours overlapping by a
// pixel, each layer centred on the one below; faces in pairs, shuffled with a fixed seed.
std::unique_ptr<GameState> StackBoard() {
    auto g = std::make_unique<GameState>();
    g->boardWidth = 1024;
    g->boardHeight = 768;
    g->layerStep = 6;
    g->layerCount = 3;
    const int rows[3] = {8, 6, 4}, cols[3] = {12, 6, 3};
    for (int l = 0; l < 3; ++l) {
        const int x0 = 100 + (12 - cols[l]) * 39 / 2, y0 = 100 + (8 - rows[l]) * 50 / 2;
        for (int r = 0; r < rows[l]; ++r)
            for (int c = 0; c < cols[l]; ++c)
                g->tiles[l][g->layerTileCount[l]++] = TileSlot{x0 + c * 39, y0 + r * 50, 40, 50, 0, 1};
    }
    std::vector<int32_t> faces;
    for (int k = 0; k < 72; ++k) faces.insert(faces.end(), {k % 36, k % 36});
    std::shuffle(faces.begin(), faces.end(), std::mt19937(7));
    size_t i = 0;
    for (int l = 0; l < 3; ++l)
        for (int s = 0; s < g->layerTileCount[l]; ++s) g->tiles[l][s].face = faces[i++];
    g->tileTotal = g->tilesLeft = 144;
    g->gameStarted = 1;
    return g;
}

std::pair<int32_t, int32_t> Point(const GameState& g, TileRef t) {
    const TileSlot& s = g.At(t);
    return {s.x - t.layer * g.layerStep + 1, s.y - t.layer * g.layerStep + 1};
}

// Selecting a free tile on the full board (the end check searches for a pair) and dropping it.
void BM_ClickOnFullBoard(benchmark::State& state) {
    auto g = StackBoard();
    NullHost host;
    TilePair p;
    FindPair(*g, p);
    const auto [x, y] = Point(*g, p.first);
    for (auto _ : state) {
        OnBoardClick(*g, host, x, y);
        OnBoardClick(*g, host, x, y);
    }
    benchmark::DoNotOptimize(g->score);
}
BENCHMARK(BM_ClickOnFullBoard)->Unit(benchmark::kMicrosecond);

// Removing pairs by clicking until no pair is left, then restarting.
void BM_WholeGameOfClicks(benchmark::State& state) {
    auto g = StackBoard();
    NullHost host;
    int64_t clicks = 0;
    for (auto _ : state) {
        TilePair p;
        while (FindPair(*g, p)) {
            for (TileRef t : {p.first, p.second}) {
                const auto [x, y] = Point(*g, t);
                OnBoardClick(*g, host, x, y);
                ++clicks;
            }
        }
        Restart(*g, host);
    }
    state.counters["clicks"] = benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGameOfClicks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
