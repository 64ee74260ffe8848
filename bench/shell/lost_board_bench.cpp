// The frame after a click with the lost-board warning on and off, in one run: the main window on
// the bundled data (off-screen, sound off) takes the first pair of the dealt board by two clicks,
// the pointer moved onto each tile first;
// timed is the second click, which takes the pair and paints the frame before it returns
// ("click_to_frame"), and then, separately, the work the window's own thread does for the warning
// once the frame is shown ("after_frame": the board's fingerprint, its copy and the start of the
// check on the worker thread). An undo puts the pair back between iterations, untimed, after the
// check has ended. A third run keeps the warning off but runs the same check on another thread
// between the clicks. Medians and 99th percentiles, wall and thread CPU time, in microseconds.
//   shell_lost_board_bench --show-lost [seconds]  plays random legal pairs with the warning on
//       until the board is lost, then keeps the window up for a while (default 20 s) to be looked
//       at or photographed; prints the notice.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "board/board_outlook.h"
#include "board/game_state.h"
#include "board/rules.h"
#include "shell/game_window.h"
#include "shell/lost_board_watch.h"
#include "shell/shell_texts.h"
#include "shell/wiring.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ThreadCpuUs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double At(std::vector<double> v, size_t per100) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * per100 / 100)];
}

void Click(tarnwick::GameWindow& w, const tarnwick::GameState& g, tarnwick::TileRef t) {
    const tarnwick::TileSlot& s = g.At(t);
    w.OnLeftDown(s.x + s.width / 2 - t.layer * g.layerStep, s.y + s.height / 2 - t.layer * g.layerStep);
    w.OnLeftUp();
}

void MoveTo(tarnwick::GameWindow& w, const tarnwick::GameState& g, tarnwick::TileRef t) {
    const tarnwick::TileSlot& s = g.At(t);
    w.OnMouseMove(s.x + s.width / 2 - t.layer * g.layerStep, s.y + s.height / 2 - t.layer * g.layerStep);
    QCoreApplication::processEvents();
}

void BM_ClickFrame(benchmark::State& state) {
    // 0: off; 1: on; 2: off, with the same check run on another thread between the clicks, as the
    // warning runs it (the control that tells the click's own cost from the caches the check uses).
    const bool warn = state.range(0) == 1;
    const bool control = state.range(0) == 2;
    auto g = std::make_unique<tarnwick::GameState>();
    tarnwick::GameWindow w(*g);
    if (!w.StartUp() || g->gameStarted != 1) {
        state.SkipWithError("no game");
        return;
    }
    w.killTimer(w.ClockTimerId());
    g->soundOn = 0;
    tarnwick::LostBoardWatch* watch = tarnwick::LostBoardWatch::Of(&w);
    watch->SetWarning(warn);
    QCoreApplication::processEvents();
    watch->Settle();
    tarnwick::TilePair p;
    if (!tarnwick::FindPair(*g, p)) {
        state.SkipWithError("no pair");
        return;
    }
    std::vector<double> wall, cpu, afterWall, afterCpu;
    int shown = 0;
    for (auto _ : state) {
        // The pointer comes to the tiles before they are clicked, as a player's does; its frames
        // are drawn as in play.
        MoveTo(w, *g, p.first);
        Click(w, *g, p.first);
        MoveTo(w, *g, p.second);
        const double c0 = ThreadCpuUs();
        const auto t0 = Clock::now();
        Click(w, *g, p.second);
        const auto t1 = Clock::now();
        const double c1 = ThreadCpuUs();
        QCoreApplication::sendPostedEvents(watch, QEvent::MetaCall);
        afterWall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t1).count());
        afterCpu.push_back(ThreadCpuUs() - c1);
        wall.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        cpu.push_back(c1 - c0);
        state.PauseTiming();
        if (g->At(p.first).present != 0) state.SkipWithError("the pair was not taken");
        watch->Settle();
        shown += watch->Notice()->isVisible();
        w.OnCommand(tarnwick::cmd::Undo);
        QCoreApplication::processEvents();
        watch->Settle();
        if (control) {
            std::thread check([&g] { benchmark::DoNotOptimize(tarnwick::JudgeBoard(*g, tarnwick::OutlookBudget)); });
            check.join();
        }
        state.ResumeTiming();
    }
    state.counters["click_to_frame_wall_median_us"] = At(wall, 50);
    state.counters["click_to_frame_wall_p99_us"] = At(wall, 99);
    state.counters["click_to_frame_cpu_median_us"] = At(cpu, 50);
    state.counters["click_to_frame_cpu_p99_us"] = At(cpu, 99);
    state.counters["after_frame_wall_median_us"] = At(afterWall, 50);
    state.counters["after_frame_cpu_median_us"] = At(afterCpu, 50);
    state.counters["notice_shown"] = shown;
}
// Off, on and the control taken in turn, twice, so that a drift of the machine shows.
BENCHMARK(BM_ClickFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Random legal pairs until the notice shows; 0 when it does.
int ShowLost(int seconds) {
    auto g = std::make_unique<tarnwick::GameState>();
    tarnwick::GameWindow w(*g);
    if (!w.StartUp() || g->gameStarted != 1) return 1;
    g->soundOn = 0;
    tarnwick::LostBoardWatch* watch = tarnwick::LostBoardWatch::Of(&w);
    watch->SetWarning(true);
    // On a real display the window is mapped and exposed a little later; frames before that are
    // never painted, so nothing would be judged.
    for (const auto until = Clock::now() + std::chrono::milliseconds(1500); Clock::now() < until;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::mt19937 rng(23);
    for (int pairs = 0; pairs < 200 && !watch->Notice()->isVisible(); ++pairs) {
        std::vector<tarnwick::TileRef> free;
        for (int l = 0; l < g->layerCount; ++l)
            for (int s = 0; s < g->layerTileCount[l]; ++s)
                if (g->tiles[l][s].present == 1 && tarnwick::IsFree(*g, {l, s})) free.push_back({l, s});
        std::vector<tarnwick::TilePair> legal;
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = i + 1; j < free.size(); ++j)
                if (tarnwick::CanPair(*g, free[i], free[j])) legal.push_back({free[i], free[j]});
        if (legal.size() < 2) break;  // keep the game from ending
        const tarnwick::TilePair p = legal[rng() % legal.size()];
        Click(w, *g, p.first);
        Click(w, *g, p.second);
        QCoreApplication::processEvents();
        watch->Settle();
    }
    const bool shown = watch->Notice()->isVisible();
    const QRect r = watch->Notice()->geometry();
    std::printf("notice %s: \"%s\" at %d,%d %dx%d, board %d,%d %dx%d\n", shown ? "shown" : "NOT shown",
                watch->Notice()->text().toUtf8().constData(), r.x(), r.y(), r.width(), r.height(), g->boardLeft,
                g->boardTop, g->boardWidth, g->boardHeight);
    std::fflush(stdout);
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::quit(); });
    QApplication::exec();
    return shown ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("tarnwick");
    tarnwick::wiring::InitResources();
    const fs::path old = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("tarnwick_lost_board_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(TARNWICK_GAME_DATA, dir, fs::copy_options::recursive);
    fs::current_path(dir);
    int rc = 0;
    if (argc > 1 && std::strcmp(argv[1], "--show-lost") == 0) {
        rc = ShowLost(argc > 2 ? std::max(1, std::atoi(argv[2])) : 20);
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    fs::current_path(old);
    fs::remove_all(dir);
    return rc;
}
