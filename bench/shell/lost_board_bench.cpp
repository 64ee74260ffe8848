// The frame after a click with the lost-board warning off and on, measured in the same run and in
// the same iterations: the main window on the bundled data (off-screen, sound off) takes the first
// pair of the dealt board by two clicks, the pointer moved onto each tile first, the warning
// switched off for one pair and on for the other (which comes first alternates). Timed is the
// second click, which takes the pair and paints the frame before it returns ("click_to_frame"),
// and then, separately, the work the window's own thread does for the warning once the frame is
// shown ("after_frame": the board's fingerprint, its copy and the start of the check on the
// worker thread). An undo puts the pair back, untimed. Before each timed click every check
// started has ended, so that a check left running never lands on the other option's click.
// The argument is the pause in milliseconds before each click, spent in the event loop as the
// game spends it while a player moves the pointer: 0 clicks as fast as the machine allows, 100 is
// still quicker than any player. A pause makes every frame slower whatever the options (the
// thread's caches go cold while it waits), so the options are only compared at the same pause.
// Medians and 99th percentiles, wall and thread CPU time, in microseconds, and the median of the
// difference on minus off within an iteration.
//   shell_lost_board_bench --show-lost [seconds]  plays random legal pairs with the warning on
//       until the board is lost, then keeps the window up for a while (default 20 s) to be looked
//       at or photographed; prints the notice.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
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

// Runs the event loop for `ms` milliseconds (with 0: handles what is waiting and returns).
void Idle(int64_t ms) {
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

// Takes in the result of every check started, without letting the thread wait: a blocked thread
// cools down like a pause, which would slow only the option that starts checks; and the pool keeps
// its thread, as it does in play.
void Drain(tarnwick::LostBoardWatch& watch) {
    do QCoreApplication::sendPostedEvents(&watch, QEvent::MetaCall);
    while (watch.Checking());
    QCoreApplication::sendPostedEvents(&watch, QEvent::MetaCall);
}

struct Samples {
    std::vector<double> wall, cpu, afterWall, afterCpu;
};

void BM_ClickFrame(benchmark::State& state) {
    const int64_t pause = state.range(0);
    auto g = std::make_unique<tarnwick::GameState>();
    tarnwick::GameWindow w(*g);
    if (!w.StartUp() || g->gameStarted != 1) {
        state.SkipWithError("no game");
        return;
    }
    w.killTimer(w.ClockTimerId());
    g->soundOn = 0;
    tarnwick::LostBoardWatch* watch = tarnwick::LostBoardWatch::Of(&w);
    QCoreApplication::processEvents();
    tarnwick::TilePair p;
    if (!tarnwick::FindPair(*g, p)) {
        state.SkipWithError("no pair");
        return;
    }
    Samples off, on;
    std::vector<double> difference;
    int shown = 0, round = 0;
    for (auto _ : state) {
        double wallOf[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const bool warn = (k + round) % 2 == 1;
            Samples& s = warn ? on : off;
            state.PauseTiming();
            watch->SetWarning(warn);
            Idle(pause);
            MoveTo(w, *g, p.first);
            Click(w, *g, p.first);
            MoveTo(w, *g, p.second);
            Idle(pause);
            Drain(*watch);
            state.ResumeTiming();
            const double c0 = ThreadCpuUs();
            const auto t0 = Clock::now();
            Click(w, *g, p.second);
            const auto t1 = Clock::now();
            const double c1 = ThreadCpuUs();
            QCoreApplication::sendPostedEvents(watch, QEvent::MetaCall);
            s.afterWall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t1).count());
            s.afterCpu.push_back(ThreadCpuUs() - c1);
            s.wall.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            s.cpu.push_back(c1 - c0);
            wallOf[warn ? 1 : 0] = s.wall.back();
            state.PauseTiming();
            if (g->At(p.first).present != 0) state.SkipWithError("the pair was not taken");
            shown += watch->Notice()->isVisible();
            w.OnCommand(tarnwick::cmd::Undo);
            QCoreApplication::processEvents();
            Drain(*watch);
            state.ResumeTiming();
        }
        difference.push_back(wallOf[1] - wallOf[0]);
        ++round;
    }
    watch->Settle();
    for (const auto& [name, s] : {std::pair<const char*, const Samples*>{"off", &off}, {"on", &on}}) {
        const std::string n(name);
        state.counters[n + "_click_to_frame_wall_median_us"] = At(s->wall, 50);
        state.counters[n + "_click_to_frame_wall_p99_us"] = At(s->wall, 99);
        state.counters[n + "_click_to_frame_cpu_median_us"] = At(s->cpu, 50);
        state.counters[n + "_click_to_frame_cpu_p99_us"] = At(s->cpu, 99);
        state.counters[n + "_after_frame_wall_median_us"] = At(s->afterWall, 50);
        state.counters[n + "_after_frame_cpu_median_us"] = At(s->afterCpu, 50);
    }
    state.counters["on_minus_off_wall_median_us"] = At(difference, 50);
    state.counters["notice_shown"] = shown;
}
BENCHMARK(BM_ClickFrame)->Arg(0)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickFrame)->Arg(2)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickFrame)->Arg(10)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickFrame)->Arg(100)->Iterations(100)->Unit(benchmark::kMicrosecond);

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
