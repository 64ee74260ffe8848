// The deal on two boards, fast and literal:
// - "Pyramid144": 144 tiles in five layers (9 × 8, 7 × 6, 5 × 4, 4 × 2, 2 × 1), rows of tiles
//   overlapping by 2 pixels, each layer centred on the one below, on a 1024 × 768 board;
// - "Full4000": every slot of the board in use, 20 layers of 10 rows × 20 tiles stacked straight
//   on each other, neighbours overlapping by 1 pixel, on a 1600 × 1200 board.
// Each iteration deals from its own random stream (16 streams in turn) at a fixed tick count;
// the "starts" counter is the mean number of starts per deal.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/deal.h"
#include "board/layout.h"
#include "tests/board/deal_literal.h"

namespace tarnwick {
namespace {

void Add(GameState& g, int32_t layer, int32_t x, int32_t y, int32_t w, int32_t h) {
    TileSlot& t = g.tiles[layer][g.layerTileCount[layer]++];
    t.x = x;
    t.y = y;
    t.width = w;
    t.height = h;
    if (layer + 1 > g.layerCount) g.layerCount = layer + 1;
}

std::unique_ptr<GameState> Pyramid144() {
    auto g = std::make_unique<GameState>();
    g->boardWidth = 1024;
    g->boardHeight = 768;
    g->layerCount = 0;
    const int32_t w = 48, h = 64, step = 46;
    struct Level {
        int32_t cols, rows;
    };
    const Level levels[] = {{9, 8}, {7, 6}, {5, 4}, {4, 2}, {2, 1}};
    for (int32_t layer = 0; layer < 5; ++layer) {
        const Level l = levels[layer];
        // Centred on layer 0 (x from 300, y from 100): offsets in half tiles.
        const int32_t x0 = 300 + (9 - l.cols) * step / 2, y0 = 100 + (8 - l.rows) * h / 2;
        for (int32_t r = 0; r < l.rows; ++r)
            for (int32_t c = 0; c < l.cols; ++c) Add(*g, layer, x0 + c * step, y0 + r * h, w, h);
    }
    SortLayerTiles(*g);
    g->tileTotal = 144;
    return g;
}

std::unique_ptr<GameState> Full4000() {
    auto g = std::make_unique<GameState>();
    g->boardWidth = 1600;
    g->boardHeight = 1200;
    g->layerCount = 0;
    for (int32_t layer = 0; layer < MaxLayers; ++layer)
        for (int32_t r = 0; r < 10; ++r)
            for (int32_t c = 0; c < 20; ++c) Add(*g, layer, 20 + c * 77, 40 + r * 110, 78, 110);
    SortLayerTiles(*g);
    g->tileTotal = MaxTiles;
    return g;
}

Tileset Faces() {
    Tileset ts;
    ts.entryCount = 42;
    return ts;
}

template <bool Literal>
void Run(benchmark::State& state, std::unique_ptr<GameState> (*make)(), int32_t kinds, int32_t copies) {
    auto g = make();
    const Tileset ts = Faces();
    NullHost host;
    host.ticks = 123456;
    int64_t deals = 0, starts = 0;
    uint32_t seed = 0;
    for (auto _ : state) {
        g->rng.state = 1 + 7919u * (seed++ % 16);
        DealStats stats;
        const bool ok = Literal ? testing::DealLiteral(*g, host, ts, g->tileTotal, kinds, copies, 0, 0, {}, &stats)
                                : Deal(*g, host, ts, g->tileTotal, kinds, copies, 0, 0, {}, &stats);
        if (!ok) state.SkipWithError("the board was not dealt");
        ++deals;
        starts += stats.starts;
    }
    state.counters["starts"] = static_cast<double>(starts) / static_cast<double>(deals ? deals : 1);
}

void BM_Pyramid144_Fast(benchmark::State& s) { Run<false>(s, Pyramid144, 36, 4); }
void BM_Pyramid144_Literal(benchmark::State& s) { Run<true>(s, Pyramid144, 36, 4); }
void BM_Full4000_Fast(benchmark::State& s) { Run<false>(s, Full4000, 40, 100); }
// The literal deal of a full board takes minutes: one iteration only.
void BM_Full4000_Literal(benchmark::State& s) { Run<true>(s, Full4000, 40, 100); }

BENCHMARK(BM_Pyramid144_Fast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pyramid144_Literal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Full4000_Fast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Full4000_Literal)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tarnwick

BENCHMARK_MAIN();
