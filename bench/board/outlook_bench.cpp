// The lost-board warning's work on positions in the middle of a game: boards of the default layout
// (cascade.lev, 144 tiles) and of the largest bundled one (valley.lev, 320 tiles) at the difficult
// level, dealt and then played by random legal pairs for 20 to 60 pairs (each pair recorded in the
// undo history as a click records it; random play loses many of them). "Judge" decides one
// position per iteration within the warning's budget, as the check after each pair does;
// "UndoCount" counts the undos back to a clearable board on the positions proven lost with the
// game's full budget, as the notice does. Each reports the median and the 99th percentile of one
// call, wall and thread CPU time, as counters (microseconds), the share of positions proven lost
// and the share left undecided (Judge: over budget; UndoCount: no clearable board found).
// Few random games on valley.lev are lost, so finding its lost positions (UndoCount_Valley) takes
// minutes; --benchmark_filter=Cascade or =Judge leaves it out.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/board_outlook.h"
#include "board/deal.h"
#include "board/layout.h"
#include "board/rules.h"
#include "board/tileset.h"

namespace tarnwick {
namespace {

const std::string DataDir = TARNWICK_GAME_DATA;

class StepClock : public NullHost {
public:
    uint32_t Ticks() override { return ticks += 3; }
};

double ThreadCpuUs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// A dealt board of `name` played from full by `pairs` random legal pairs; null when the layout is
// missing, the deal fails or play runs out of pairs first.
std::unique_ptr<GameState> MidGame(const std::string& name, uint32_t seed, int pairs, std::mt19937& rng) {
    auto g = std::make_unique<GameState>();
    g->boardWidth = 1024;
    g->boardHeight = 768;
    g->difficulty = 3;
    StepClock host;
    if (!LoadLayout(*g, host, DataDir + "/" + name)) return nullptr;
    SortLayerTiles(*g);
    Tileset ts;
    ts.entryCount = 42;
    g->rng.state = seed * 2654435761u;
    if (!Deal(*g, host, ts, g->tileTotal, g->faceKinds - g->kindsB, g->kindCopiesA, g->kindsB, g->kindCopiesB, {}))
        return nullptr;
    ResetBoard(*g);
    g->undoCount = 0;
    for (int p = 0; p < pairs; ++p) {
        std::vector<TileRef> free;
        for (int l = 0; l < g->layerCount; ++l)
            for (int s = 0; s < g->layerTileCount[l]; ++s)
                if (g->tiles[l][s].present == 1 && IsFree(*g, {l, s})) free.push_back({l, s});
        std::vector<TilePair> legal;
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = i + 1; j < free.size(); ++j)
                if (CanPair(*g, free[i], free[j])) legal.push_back({free[i], free[j]});
        if (legal.empty()) return nullptr;
        const TilePair take = legal[rng() % legal.size()];
        for (TileRef t : {take.first, take.second}) {
            g->At(t).present = 0;
            g->undoHistory[static_cast<size_t>(g->undoCount++)] = t;
            g->tilesLeft -= 1;
        }
    }
    return g;
}

// 128 positions of `name`, 20 to 60 pairs in; with `lostOnly` only those proven lost.
std::vector<std::unique_ptr<GameState>> Positions(const std::string& name, bool lostOnly) {
    std::vector<std::unique_ptr<GameState>> out;
    std::mt19937 rng(2323);
    for (uint32_t seed = 1; out.size() < 128 && seed < (lostOnly ? 600u : 400u); ++seed) {
        auto g = MidGame(name, seed, 20 + static_cast<int>(rng() % 41), rng);
        if (!g) continue;
        if (lostOnly && JudgeBoard(*g) != BoardOutlook::Lost) continue;
        out.push_back(std::move(g));
    }
    return out;
}

template <typename Work>
void Each(benchmark::State& state, const std::string& name, bool lostOnly, Work work) {
    const auto boards = Positions(name, lostOnly);
    if (boards.empty()) {
        state.SkipWithError("no positions");
        return;
    }
    std::vector<double> wall, cpu;
    size_t k = 0;
    int64_t lost = 0, unknown = 0, n = 0;
    for (auto _ : state) {
        const GameState& g = *boards[k++ % boards.size()];
        const double c0 = ThreadCpuUs();
        const auto t0 = std::chrono::steady_clock::now();
        const int r = work(g);
        lost += r == 1;
        unknown += r == 1000;
        wall.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        cpu.push_back(ThreadCpuUs() - c0);
        ++n;
    }
    auto at = [](std::vector<double>& v, size_t per100) {
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, v.size() * per100 / 100)];
    };
    state.counters["wall_median_us"] = at(wall, 50);
    state.counters["wall_p99_us"] = at(wall, 99);
    state.counters["cpu_median_us"] = at(cpu, 50);
    state.counters["cpu_p99_us"] = at(cpu, 99);
    state.counters["lost"] = static_cast<double>(lost) / static_cast<double>(n);
    state.counters["undecided"] = static_cast<double>(unknown) / static_cast<double>(n);
    state.counters["positions"] = static_cast<double>(boards.size());
}

int Judge(const GameState& g) {
    const BoardOutlook o = JudgeBoard(g, OutlookBudget);
    return o == BoardOutlook::Lost ? 1 : o == BoardOutlook::Unknown ? 1000 : 0;
}
int UndoCount(const GameState& g) {
    return UndosToClearable(g, OutlookBudget) < 0 ? 1000 : 1;
}

void BM_Judge_Cascade(benchmark::State& s) { Each(s, "cascade.lev", false, Judge); }
void BM_Judge_Valley(benchmark::State& s) { Each(s, "valley.lev", false, Judge); }
void BM_UndoCount_Cascade(benchmark::State& s) { Each(s, "cascade.lev", true, UndoCount); }
void BM_UndoCount_Valley(benchmark::State& s) { Each(s, "valley.lev", true, UndoCount); }

BENCHMARK(BM_Judge_Cascade)->Unit(benchmark::kMicrosecond)->Iterations(1024);
BENCHMARK(BM_Judge_Valley)->Unit(benchmark::kMicrosecond)->Iterations(1024);
BENCHMARK(BM_UndoCount_Cascade)->Unit(benchmark::kMicrosecond)->Iterations(512);
BENCHMARK(BM_UndoCount_Valley)->Unit(benchmark::kMicrosecond)->Iterations(512);

}  // namespace
}  // namespace tarnwick
