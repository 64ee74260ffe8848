// The solver on boards of the bundled layouts as the deal leaves them (the full board, before any
// check): 256 deals of the default layout (cascade.lev, 144 tiles) at each level (the argument)
// and of valley.lev (the largest bundled board; counter "tiles") at the difficult level, solved
// one per iteration in turn (with the deal's pairs preferred, as the game does); the median and
// the 99th percentile of one solve are reported as counters. "OverBudget" runs the game's budget out on every bundled layout (the
// benchmark's name ends in the layout): on a board of it with its faces shuffled over the
// positions that the solver cannot decide within the budget. "NewGame" compares the deal alone
// with the deal plus the check of the new-game path on the default layout at each level (the
// argument), in the same run; "NewGame/<layout>/<level>" times the new game with its check on
// every bundled layout and level. Each reports the median and the 99th percentile of one new game
// in wall time and in the thread's CPU time.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/deal.h"
#include "board/layout.h"
#include "board/solver.h"
#include "board/tileset.h"

namespace tarnwick {
namespace {

const std::string DataDir = TARNWICK_GAME_DATA;

class StepClock : public NullHost {
public:
    uint32_t Ticks() override { return ticks += 3; }
};

std::unique_ptr<GameState> Layout(const std::string& name, int difficulty) {
    auto g = std::make_unique<GameState>();
    g->boardWidth = 1024;
    g->boardHeight = 768;
    g->difficulty = difficulty;
    StepClock host;
    if (!LoadLayout(*g, host, DataDir + "/" + name)) return nullptr;
    SortLayerTiles(*g);
    return g;
}

Tileset Faces() {
    Tileset ts;
    ts.entryCount = 42;
    return ts;
}

bool DealOnce(GameState& g, StepClock& host, const Tileset& ts, const DealAcceptance& accept = {}) {
    return Deal(g, host, ts, g.tileTotal, g.faceKinds - g.kindsB, g.kindCopiesA, g.kindsB, g.kindCopiesB, {},
                nullptr, accept);
}

// 256 literal deals of a layout, each board full.
std::vector<std::unique_ptr<GameState>> Boards(const std::string& name, int difficulty) {
    std::vector<std::unique_ptr<GameState>> boards;
    const Tileset ts = Faces();
    StepClock host;
    for (uint32_t seed = 1; boards.size() < 256; ++seed) {
        auto g = Layout(name, difficulty);
        if (!g) break;
        g->rng.state = seed * 2654435761u;
        if (!DealOnce(*g, host, ts)) continue;
        ResetBoard(*g);
        boards.push_back(std::move(g));
    }
    return boards;
}

void SolveEach(benchmark::State& state, const std::string& name, int difficulty) {
    const auto boards = Boards(name, difficulty);
    if (boards.empty()) {
        state.SkipWithError("layout not found");
        return;
    }
    std::vector<double> micros;
    size_t k = 0;
    int64_t clearable = 0, solved = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const GameState& board = *boards[k++ % boards.size()];
        const SolveResult r = SolveBoard(board, {}, SolveFrom::FullBoard, RecordedOrder(board));
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(r.nodes);
        clearable += r.verdict == SolveVerdict::Clearable;
        ++solved;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["clearable"] = static_cast<double>(clearable) / static_cast<double>(solved);
    state.counters["tiles"] = boards.front()->tileTotal;
}

void BM_Solve_Cascade144(benchmark::State& s) { SolveEach(s, "cascade.lev", static_cast<int>(s.range(0))); }
void BM_Solve_Valley(benchmark::State& s) { SolveEach(s, "valley.lev", 3); }

// A board of the layout with its faces shuffled (difficult level's kinds, four copies each) that
// runs the game's budget out (else the one that took most nodes), solved until it runs out.
void OverBudget(benchmark::State& state, const std::string& name) {
    std::unique_ptr<GameState> worst;
    int64_t worstNodes = -1;
    std::mt19937 rng(18);
    for (int n = 0; n < 40 && !(worst && worstNodes > DefaultSolveNodes); ++n) {
        auto g = Layout(name, 3);
        if (!g) break;
        std::vector<int32_t> faces;
        for (int32_t t = 0; t < g->tileTotal; ++t) faces.push_back(t / 4);
        std::shuffle(faces.begin(), faces.end(), rng);
        size_t k = 0;
        for (int l = 0; l < g->layerCount; ++l)
            for (int s = 0; s < g->layerTileCount[l]; ++s) g->tiles[l][s].face = faces[k++];
        ResetBoard(*g);
        const SolveResult r = SolveBoard(*g);
        const int64_t nodes = r.verdict == SolveVerdict::OverBudget ? DefaultSolveNodes + 1 : r.nodes;
        if (nodes > worstNodes) {
            worstNodes = nodes;
            worst = std::move(g);
        }
    }
    if (!worst) {
        state.SkipWithError("layout not found");
        return;
    }
    int64_t over = 0, work = 0, nodes = 0;
    for (auto _ : state) {
        const SolveResult r = SolveBoard(*worst);
        over += r.verdict == SolveVerdict::OverBudget;
        work = r.work;
        nodes = r.nodes;
    }
    state.counters["budget_nodes"] = static_cast<double>(nodes);
    state.counters["budget_work"] = static_cast<double>(work);
    state.counters["over_budget"] = static_cast<double>(over) / static_cast<double>(state.iterations());
}

double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// A new game's deal on a layout, alone or with the check (and re-deal when needed).
void NewGame(benchmark::State& state, bool check, const std::string& name, int level) {
    auto g = Layout(name, level);
    if (!g) {
        state.SkipWithError("layout not found");
        return;
    }
    const Tileset ts = Faces();
    StepClock host;
    uint32_t seed = 0;
    ClearableTally tally;
    std::vector<double> micros, cpu;
    for (auto _ : state) {
        g->rng.state = 1 + 7919u * (seed++ % 256);
        const double c0 = ThreadCpuMicros();
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = check ? DealOnce(*g, host, ts, [&tally](GameState& d) { return MakeSolutionLegal(d, {}, &tally); })
                              : DealOnce(*g, host, ts);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        cpu.push_back(ThreadCpuMicros() - c0);
        if (!ok) state.SkipWithError("the board was not dealt");
    }
    std::sort(micros.begin(), micros.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["cpu_median_us"] = cpu[cpu.size() / 2];
    state.counters["cpu_p99_us"] = cpu[std::min(cpu.size() - 1, cpu.size() * 99 / 100)];
    state.counters["reordered"] = tally.reordered;
    state.counters["redealt"] = tally.refused;
}

void BM_NewGame_DealAlone(benchmark::State& s) { NewGame(s, false, "cascade.lev", static_cast<int>(s.range(0))); }
void BM_NewGame_WithCheck(benchmark::State& s) { NewGame(s, true, "cascade.lev", static_cast<int>(s.range(0))); }

BENCHMARK(BM_Solve_Cascade144)->Unit(benchmark::kMicrosecond)->Iterations(1024)->DenseRange(1, 3);
BENCHMARK(BM_Solve_Valley)->Unit(benchmark::kMicrosecond)->Iterations(512);

// One over-budget benchmark per bundled layout.
[[maybe_unused]] const bool overBudgetRegistered = [] {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(DataDir, ec))
        if (e.path().extension() == ".lev") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        benchmark::RegisterBenchmark(("BM_OverBudget/" + name).c_str(), [name](benchmark::State& s) { OverBudget(s, name); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    // 256 seeds per layout and level, each new game with its check and any further deal.
    for (const std::string& name : names)
        for (int level = 1; level <= 3; ++level)
            benchmark::RegisterBenchmark(("BM_NewGame/" + name + "/" + std::to_string(level)).c_str(),
                                         [name, level](benchmark::State& s) { NewGame(s, true, name, level); })
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(256);
    return true;
}();
BENCHMARK(BM_NewGame_DealAlone)->Unit(benchmark::kMicrosecond)->Iterations(1024)->DenseRange(1, 3);
BENCHMARK(BM_NewGame_WithCheck)->Unit(benchmark::kMicrosecond)->Iterations(1024)->DenseRange(1, 3);

}  // namespace
}  // namespace tarnwick
