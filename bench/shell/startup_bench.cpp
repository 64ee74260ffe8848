// Start-up of the main window on the bundled data, from an empty window to the first dealt frame
// (file lists, settings, first deal and its paint).
//   shell_startup_bench              Google Benchmark runs, sound off and on
//   shell_startup_bench --once       one start from program entry, as the player has it: prints
//                                    the milliseconds to the first dealt frame and the peak memory
//   shell_startup_bench --once-silent  the same with the sound switched off (no "newgame.wav" wait)
#include <benchmark/benchmark.h>

#include <QApplication>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "board/game_state.h"
#include "shell/game_window.h"
#include "shell/wiring.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The bundled data copied into a fresh working directory, as the staged game has it.
fs::path StageData() {
    const fs::path dir = fs::temp_directory_path() / ("tarnwick_startup_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(TARNWICK_GAME_DATA, dir, fs::copy_options::recursive);
    return dir;
}

// Runs the start-up; true when the first frame showed a dealt board.
bool StartOnce(bool sound, double* ms) {
    auto g = std::make_unique<tarnwick::GameState>();
    const auto t0 = Clock::now();
    tarnwick::GameWindow w(*g);
    if (!sound) g->soundOn = 0;
    const bool ok = w.StartUp() && g->gameStarted == 1 && w.Board()->LastPaint() == tarnwick::PaintResult::Board;
    if (ms) *ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    return ok;
}

void BM_StartUpToFirstDealtFrame(benchmark::State& state) {
    const bool sound = state.range(0) != 0;
    for (auto _ : state) {
        if (!StartOnce(sound, nullptr)) state.SkipWithError("the first frame was not a dealt board");
    }
}
BENCHMARK(BM_StartUpToFirstDealtFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    const auto entry = Clock::now();
    const bool silent = argc > 1 && std::strcmp(argv[1], "--once-silent") == 0;
    const bool once = silent || (argc > 1 && std::strcmp(argv[1], "--once") == 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName("tarnwick");
    tarnwick::wiring::InitResources();
    const fs::path old = fs::current_path();
    const fs::path dir = StageData();
    fs::current_path(dir);
    int rc = 0;
    if (once) {
        double windowMs = 0;
        const bool ok = StartOnce(!silent, &windowMs);
        const double totalMs = std::chrono::duration<double, std::milli>(Clock::now() - entry).count();
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        std::printf("first dealt frame: %s, %.1f ms from program entry (%.1f ms from window creation), "
                    "peak memory %.1f MB\n",
                    ok ? "yes" : "NO", totalMs, windowMs, static_cast<double>(ru.ru_maxrss) / 1024.0);
        rc = ok ? 0 : 1;
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    fs::current_path(old);
    fs::remove_all(dir);
    return rc;
}
