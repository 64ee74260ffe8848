// The pair search on boards with no pair left, where it must visit every candidate: the fast
// search against the literal pairwise scan it replaces.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "board/rules.h"
#include "tests/board/literal_pair_search.h"

namespace tarnwick {
namespace {

void Place(GameState& g, int layer, int x, int y) {
    TileSlot& t = g.tiles[layer][g.layerTileCount[layer]++];
    t = {x, y, 48, 66, 0, 1};
    if (layer + 1 > g.layerCount) g.layerCount = layer + 1;
}

// Gives every free tile a face of its own and the covered or closed tiles the rest, each face used
// an even number of times, so that no pair is left.
void FacesWithoutPair(GameState& g, int faceCount, bool checkLiterally) {
    std::vector<TileRef> freeTiles, others;
    for (int layer = 0; layer < g.layerCount; ++layer)
        for (int s = 0; s < g.layerTileCount[layer]; ++s)
            (IsFree(g, {layer, s}) ? freeTiles : others).push_back({layer, s});
    int face = 0;
    for (TileRef t : freeTiles) g.At(t).face = face++;
    for (size_t k = 0; k < others.size(); ++k) g.At(others[k]).face = static_cast<int>(k / 2) % faceCount;
    TilePair p;
    if (FindPair(g, p) || (checkLiterally && testing::FindPairLiteral(g, p))) {
        std::fprintf(stderr, "benchmark board still has a pair\n");
        std::abort();
    }
}

// 144 tiles in 5 layers, each layer half a tile right and down of the one below, so that upper
// tiles cover corners of lower ones: 12 x 6, 8 x 5, 5 x 4, 4 x 2 and 2 x 2.
std::unique_ptr<GameState> Pyramid144() {
    auto g = std::make_unique<GameState>();
    g->boardWidth = 1024;
    g->boardHeight = 768;
    g->layerCount = 0;
    const int cols[] = {12, 8, 5, 4, 2}, rows[] = {6, 5, 4, 2, 2};
    int x0 = 100, y0 = 100;
    for (int layer = 0; layer < 5; ++layer) {
        if (layer > 0) {
            x0 += 24 + 48 * ((cols[layer - 1] - cols[layer]) / 2);
            y0 += 33 + 66 * ((rows[layer - 1] - rows[layer]) / 2);
        }
        for (int r = 0; r < rows[layer]; ++r)
            for (int c = 0; c < cols[layer]; ++c) Place(*g, layer, x0 + 48 * c, y0 + 66 * r);
    }
    FacesWithoutPair(*g, 36, true);
    return g;
}

// Every slot of the board in use: 20 layers of 20 x 10 tiles. Each layer is shifted right by a
// different amount under half a tile with the same row tops, so no tile covers another and every
// covering test must look at all the layers above; free tiles are those on each layer's rim.
std::unique_ptr<GameState> Full20x200() {
    auto g = std::make_unique<GameState>();
    g->boardWidth = 1024;
    g->boardHeight = 768;
    g->layerCount = 0;
    for (int layer = 0; layer < MaxLayers; ++layer)
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 20; ++c) Place(*g, layer, 20 + 2 * layer + 48 * c, 50 + 66 * r);
    FacesWithoutPair(*g, 100, false);
    return g;
}

void BM_FastPyramid144(benchmark::State& state) {
    auto g = Pyramid144();
    for (auto _ : state) benchmark::DoNotOptimize(AnyPairLeft(*g));
}
void BM_LiteralPyramid144(benchmark::State& state) {
    auto g = Pyramid144();
    TilePair p;
    for (auto _ : state) benchmark::DoNotOptimize(testing::FindPairLiteral(*g, p));
}
void BM_FastFull20x200(benchmark::State& state) {
    auto g = Full20x200();
    for (auto _ : state) benchmark::DoNotOptimize(AnyPairLeft(*g));
}
void BM_LiteralFull20x200(benchmark::State& state) {
    auto g = Full20x200();
    TilePair p;
    for (auto _ : state) benchmark::DoNotOptimize(testing::FindPairLiteral(*g, p));
}

BENCHMARK(BM_FastPyramid144)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LiteralPyramid144)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FastFull20x200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The literal scan of the full board takes minutes; it runs only when asked for.
const bool kSlowRegistered = [] {
    if (std::getenv("TARNWICK_BENCH_SLOW") != nullptr)
        benchmark::RegisterBenchmark("BM_LiteralFull20x200", BM_LiteralFull20x200)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace
}  // namespace tarnwick

BENCHMARK_MAIN();
