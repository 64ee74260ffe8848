// Start-up of the main window on the bundled data, from an empty window to the first dealt frame
// (file lists, settings, first deal and its paint).
//   shell_startup_bench              Google Benchmark runs, sound off and on
//   shell_startup_bench --once       one start from program entry, as the player has it: prints
//                                    the milliseconds to the first dealt frame and the peak memory
//   shell_startup_bench --once-silent  the same with the sound switched off (no "newgame.wav" wait)
//   shell_startup_bench --compare-ratios [N]  N silent starts (default 7) on each of three
//                                    off-screen screens, taken in turn in one run, each a program
//                                    started afresh: 1024 x 800 logical pixels at ratio 1 (the
//                                    maximized window's board is about 1000 x 750), the same at device
//                                    pixel ratio 2 (QT_SCALE_FACTOR; the same board, 4 x the device
//                                    pixels), and 2560 x 1440 at ratio 1 (a board of about 1870 wide).
//                                    Prints the medians of the wall time from the program's launch
//                                    (as the player starts the game: loading the libraries, the
//                                    application, the window) and from window creation, and of the
//                                    process's CPU time (all threads) from window creation, to the
//                                    first dealt frame, each over the first screen's. Each start
//                                    gets its own fresh copy of the data, made before it is launched.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "board/game_state.h"
#include "shell/game_window.h"
#include "shell/wiring.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The bundled data copied into a fresh working directory, as the staged game has it.
fs::path StageData(const std::string& name = std::to_string(::getpid())) {
    const fs::path dir = fs::temp_directory_path() / ("tarnwick_startup_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(TARNWICK_GAME_DATA, dir, fs::copy_options::recursive);
    return dir;
}

// Nanoseconds on the steady clock, the same in every process of this machine.
long long SteadyNs(Clock::time_point t) {
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
}

// CPU time of the whole process (every thread) so far, in milliseconds.
double ProcessCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct StartFigures {
    double launchMs = 0;  // the program's launch to the first dealt frame (--compare-ratios only)
    double wallMs = 0;  // window creation to the first dealt frame
    double cpuMs = 0;   // CPU time of the process over the same stretch
    double ratio = 0;   // device pixel ratio the board was composed at
    int boardWidth = 0, boardHeight = 0;  // logical pixels
    long long frameNs = 0;  // when the first dealt frame was there, SteadyNs
};

// Runs the start-up; true when the first frame showed a dealt board.
bool StartOnce(bool sound, StartFigures* f = nullptr) {
    auto g = std::make_unique<tarnwick::GameState>();
    const double cpu0 = ProcessCpuMs();
    const auto t0 = Clock::now();
    tarnwick::GameWindow w(*g);
    if (!sound) g->soundOn = 0;
    const bool ok = w.StartUp() && g->gameStarted == 1 && w.Board()->LastPaint() == tarnwick::PaintResult::Board;
    if (f) {
        const auto t1 = Clock::now();
        f->frameNs = SteadyNs(t1);
        f->wallMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        f->cpuMs = ProcessCpuMs() - cpu0;
        f->ratio = w.Board()->Painter().DevicePixelRatio();
        f->boardWidth = g->boardWidth;
        f->boardHeight = g->boardHeight;
    }
    return ok;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One screen a start is measured on: its size in logical pixels and its device pixel ratio.
struct Screen {
    int width, height, ratio;
    int boardWidth;  // the board the maximized window shows there
};

// An off-screen screen as a configuration file for Qt's off-screen platform. Without it that
// platform's screen is 800 x 600 device pixels.
std::string ScreenConfig(const Screen& s) {
    const fs::path file = fs::temp_directory_path() / ("tarnwick_screen_" + std::to_string(::getpid()) + "_" +
                                                       std::to_string(s.width) + "_" + std::to_string(s.ratio) + ".json");
    std::ofstream(file) << "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " << s.width * s.ratio
                        << ", \"height\": " << s.height * s.ratio << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}\n";
    return file.string();
}

// Launches this program with --once-silent in `dir` at `ratio` and reads its figures; the launch
// is timed from just before the new process is made.
bool LaunchOnce(const char* self, const std::string& config, int ratio, const fs::path& dir, StartFigures& f,
                std::string& line) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "QT_SCALE_FACTOR=", 16) != 0)
            env.emplace_back(*e);
    env.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + config);
    env.push_back("QT_SCALE_FACTOR=" + std::to_string(ratio));
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = self, mode = "--once-silent", where = dir.string();
    char* argv[] = {program.data(), mode.data(), where.data(), nullptr};

    int out[2];
    if (::pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const long long launchNs = SteadyNs(Clock::now());
    const int spawned = ::posix_spawn(&pid, self, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char buffer[512] = {};
    size_t used = 0;
    for (ssize_t n; spawned == 0 && used + 1 < sizeof buffer &&
                    (n = ::read(out[0], buffer + used, sizeof buffer - 1 - used)) > 0;)
        used += static_cast<size_t>(n);
    ::close(out[0]);
    int status = 1;
    if (spawned == 0) ::waitpid(pid, &status, 0);
    line = buffer;
    const char* at = std::strstr(buffer, "yes, ");
    double entry = 0;
    if (spawned != 0 || status != 0 || !at ||
        std::sscanf(at,
                    "yes, %lf ms from program entry (%lf ms, CPU %lf ms from window creation), ratio %lf, "
                    "board %d x %d, peak memory %*f MB, frame at %lld ns",
                    &entry, &f.wallMs, &f.cpuMs, &f.ratio, &f.boardWidth, &f.boardHeight, &f.frameNs) != 7)
        return false;
    f.launchMs = static_cast<double>(f.frameNs - launchNs) / 1e6;
    return true;
}

// Launches this program with --once-silent on each screen in turn and compares the medians of the
// wall time from the launch and from window creation, and of the CPU time from window creation,
// to the first dealt frame.
int CompareRatios(const char* self, int runs) {
    constexpr int Screens = 3;
    // The board each screen shows is taken from its first start and held for the others.
    Screen screens[Screens] = {{1024, 800, 1, 0}, {1024, 800, 2, 0}, {2560, 1440, 1, 0}};
    std::vector<double> launch[Screens], wall[Screens], cpu[Screens];
    std::string config[Screens];
    for (int s = 0; s < Screens; ++s) config[s] = ScreenConfig(screens[s]);
    int rc = 0;
    for (int i = 0; i < runs && rc == 0; ++i) {
        for (int s = 0; s < Screens && rc == 0; ++s) {
            const fs::path dir = StageData(std::to_string(::getpid()) + "_run");
            StartFigures f;
            std::string line;
            const bool ok = LaunchOnce(self, config[s], screens[s].ratio, dir, f, line);
            fs::remove_all(dir);
            if (!ok || f.ratio != screens[s].ratio || (screens[s].boardWidth > 0 && f.boardWidth != screens[s].boardWidth)) {
                std::fprintf(stderr, "start on screen %d failed or composed another board: %s\n", s + 1, line.c_str());
                rc = 1;
                break;
            }
            screens[s].boardWidth = f.boardWidth;
            launch[s].push_back(f.launchMs);
            wall[s].push_back(f.wallMs);
            cpu[s].push_back(f.cpuMs);
        }
    }
    for (const std::string& c : config) fs::remove(c);
    if (rc != 0) return rc;
    const auto line = [&](const char* what, const std::vector<double>* v) {
        const double base = Median(v[0]);
        std::printf("%s to the first dealt frame, median of %d starts each:", what, runs);
        for (int s = 0; s < Screens; ++s) {
            const double m = Median(v[s]);
            std::printf(" %dx%d ratio %d (board %d wide) %.1f ms", screens[s].width, screens[s].height, screens[s].ratio,
                        screens[s].boardWidth, m);
            if (s > 0) std::printf(" = %.2f x", base > 0 ? m / base : 0.0);
            std::printf(s + 1 < Screens ? ";" : "\n");
        }
    };
    line("launch (wall)", launch);
    line("window creation (wall)", wall);
    line("window creation (CPU)", cpu);
    return 0;
}

void BM_StartUpToFirstDealtFrame(benchmark::State& state) {
    const bool sound = state.range(0) != 0;
    for (auto _ : state) {
        if (!StartOnce(sound)) state.SkipWithError("the first frame was not a dealt board");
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
    // A directory given after --once-silent is already staged (and removed) by the caller.
    const bool given = once && argc > 2;
    const fs::path dir = given ? fs::path(argv[2]) : StageData();
    fs::current_path(dir);
    int rc = 0;
    if (once) {
        StartFigures f;
        const bool ok = StartOnce(!silent, &f);
        const double totalMs = std::chrono::duration<double, std::milli>(Clock::now() - entry).count();
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        std::printf("first dealt frame: %s, %.1f ms from program entry (%.1f ms, CPU %.1f ms from window creation), "
                    "ratio %.2f, board %d x %d, peak memory %.1f MB, frame at %lld ns\n",
                    ok ? "yes" : "NO", totalMs, f.wallMs, f.cpuMs, f.ratio, f.boardWidth, f.boardHeight,
                    static_cast<double>(ru.ru_maxrss) / 1024.0, f.frameNs);
        std::fflush(stdout);
        rc = ok ? 0 : 1;
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    fs::current_path(old);
    if (!given) fs::remove_all(dir);
    return rc;
}
