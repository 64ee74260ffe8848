// Start-up of the main window on the bundled data, from an empty window to the first dealt frame
// (file lists, settings, first deal and its paint).
//   shell_startup_bench              Google Benchmark runs, sound off and on
//   shell_startup_bench --once       one start from program entry, as the player has it: prints
//                                    the milliseconds to the first dealt frame and the peak memory
//   shell_startup_bench --once-silent  the same with the sound switched off (no "newgame.wav" wait)
//   shell_startup_bench --compare-ratios [N]  N silent starts (default 7) each at device pixel
//                                    ratio 1 and 2 (QT_SCALE_FACTOR), taken in turn in one run:
//                                    prints the medians and the ratio-2 figure over the ratio-1 one
#include <benchmark/benchmark.h>

#include <QApplication>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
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

// Runs the start-up; true when the first frame showed a dealt board. `ratio` receives the device
// pixel ratio the board was composed at.
bool StartOnce(bool sound, double* ms, double* ratio = nullptr) {
    auto g = std::make_unique<tarnwick::GameState>();
    const auto t0 = Clock::now();
    tarnwick::GameWindow w(*g);
    if (!sound) g->soundOn = 0;
    const bool ok = w.StartUp() && g->gameStarted == 1 && w.Board()->LastPaint() == tarnwick::PaintResult::Board;
    if (ms) *ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (ratio) *ratio = w.Board()->Painter().DevicePixelRatio();
    return ok;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Starts this program with --once-silent at each ratio in turn and compares the medians of the
// time from window creation to the first dealt frame.
int CompareRatios(const char* self, int runs) {
    std::vector<double> ms[2];
    for (int i = 0; i < runs; ++i) {
        for (int r = 0; r < 2; ++r) {
            const std::string command = std::string("QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=") + (r ? "2" : "1") +
                                        " '" + self + "' --once-silent";
            FILE* out = ::popen(command.c_str(), "r");
            if (!out) return 1;
            char line[512] = {};
            double entry = 0, window = 0, ratio = 0;
            const bool read = std::fgets(line, sizeof line, out) != nullptr;
            const int status = ::pclose(out);
            const char* at = std::strstr(line, "yes, ");
            if (!read || status != 0 || !at ||
                std::sscanf(at, "yes, %lf ms from program entry (%lf ms from window creation), ratio %lf", &entry,
                            &window, &ratio) != 3 ||
                ratio != (r ? 2.0 : 1.0)) {
                std::fprintf(stderr, "start at ratio %d failed: %s\n", r + 1, line);
                return 1;
            }
            ms[r].push_back(window);
        }
    }
    const double one = Median(ms[0]), two = Median(ms[1]);
    std::printf("start to first dealt frame, median of %d starts each: ratio 1 %.1f ms, ratio 2 %.1f ms, "
                "ratio 2 / ratio 1 = %.2f\n",
                runs, one, two, one > 0 ? two / one : 0.0);
    return 0;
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
    if (argc > 1 && std::strcmp(argv[1], "--compare-ratios") == 0)
        return CompareRatios(argv[0], argc > 2 ? std::max(1, std::atoi(argv[2])) : 7);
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
        double windowMs = 0, ratio = 0;
        const bool ok = StartOnce(!silent, &windowMs, &ratio);
        const double totalMs = std::chrono::duration<double, std::milli>(Clock::now() - entry).count();
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        std::printf("first dealt frame: %s, %.1f ms from program entry (%.1f ms from window creation), "
                    "ratio %.2f, peak memory %.1f MB\n",
                    ok ? "yes" : "NO", totalMs, windowMs, ratio, static_cast<double>(ru.ru_maxrss) / 1024.0);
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
