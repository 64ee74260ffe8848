// Judges the layouts' time allowances against a model of a careful player, on boards dealt the way
// a new game deals them (only boards with a clearing order; the player follows that order).
//
// The model: taking a pair costs a fixed part (two aimed clicks and a last look that the two
// tiles really match and are free) plus a search part. The search sweeps the board for the free
// tiles (a glance at each tile that shows its face) and compares the free faces with one another;
// with k removable pairs on the board a search finds one after 1 / (k + 1) of the sweep on
// average. Where a face has more than two free tiles the careful player also stops to choose
// which two to take. All constants are in seconds and stated in the notes with their reasons.
//
// Per layout and difficulty: tiles, layers, the allowance, the model's median and 95th-percentile
// time to clear, the share of boards cleared within the allowance, and the allowance over the
// 95th percentile.
// Usage: time_allowance_report DATA_FOLDER [DEALS_PER_LEVEL] [BOARD_WIDTH]
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/deal.h"
#include "board/game_state.h"
#include "board/host.h"
#include "board/layout.h"
#include "board/rules.h"
#include "board/solver.h"
#include "board/tileset.h"
#include "tools/layout_at.h"

namespace {

using namespace tarnwick;

constexpr double ClickSeconds = 2.5;        // two aimed clicks and the check before the second
constexpr double GlanceSeconds = 0.1;       // one look at a tile that shows its face
constexpr double CompareSeconds = 0.3;      // comparing one free face with the others in mind
constexpr double ChoiceSeconds = 1.5;       // choosing two of three or four free tiles of one face

class ClockHost : public NullHost {
public:
    uint32_t Ticks() override { return ticks += 3; }
};

// Seconds the careful player needs to take the pair `p` from the board as it stands.
double StepSeconds(const GameState& g, const TilePair& p) {
    std::vector<TileRef> free;
    int shown = 0;
    for (int l = 0; l < g.layerCount; ++l)
        for (int s = 0; s < g.layerTileCount[l]; ++s) {
            const TileRef t{l, s};
            if (g.At(t).present != 1) continue;
            if (!CoveredExactly(g, t)) ++shown;
            if (IsFree(g, t)) free.push_back(t);
        }
    int pairs = 0;
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = i + 1; j < free.size(); ++j)
            if (CanPair(g, free[i], free[j])) ++pairs;
    int sameFace = 0;
    for (const TileRef& t : free) sameFace += FacesEqual(g, t, p.first);
    const double search = (GlanceSeconds * shown + CompareSeconds * static_cast<double>(free.size())) / (pairs + 1);
    return ClickSeconds + search + (sameFace > 2 ? ChoiceSeconds : 0.0);
}

// Seconds to clear the dealt board along its clearing order; negative when the order is broken.
double ClearSeconds(GameState& g) {
    ResetBoard(g);
    double total = 0;
    for (const TilePair& p : RecordedOrder(g)) {
        if (!CanPair(g, p.first, p.second)) return -1;
        total += StepSeconds(g, p);
        g.At(p.first).present = 0;
        g.At(p.second).present = 0;
    }
    return total;
}

double At(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    const size_t i = std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())));
    return sorted[i];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: time_allowance_report DATA_FOLDER [DEALS_PER_LEVEL] [BOARD_WIDTH]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int deals = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
    const int width = argc > 3 ? std::atoi(argv[3]) : 1024;
    std::vector<std::filesystem::path> layouts, tilesets;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().extension() == ".lev") layouts.push_back(e.path());
        if (e.path().extension() == ".til") tilesets.push_back(e.path());
    }
    std::sort(layouts.begin(), layouts.end());
    std::sort(tilesets.begin(), tilesets.end());
    if (tilesets.empty()) return 1;
    ClockHost host;
    Tileset ts;
    if (!ReadTilesetFile(ts, host, tilesets.front().string())) return 1;

    std::printf("| layout | tiles | layers | level | allowance s | careful player median s | 95 %% s | cleared in time | allowance / 95 %% |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& path : layouts) {
        for (int level = 1; level <= 3; ++level) {
            auto g = tools::LayoutAt(host, path.string(), width, level);
            if (!g) {
                std::printf("| %s | cannot be read |\n", path.filename().c_str());
                break;
            }
            std::vector<double> seconds;
            int skipped = 0;
            for (int d = 0; d < deals; ++d) {
                g->rng.state = static_cast<uint32_t>(d * 2654435761u + level);
                host.ticks = static_cast<uint32_t>(d * 7919);
                const bool ok = Deal(*g, host, ts, g->tileTotal, g->faceKinds - g->kindsB, g->kindCopiesA, g->kindsB,
                                     g->kindCopiesB, {}, nullptr,
                                     [](GameState& dealt) { return MakeSolutionLegal(dealt); });
                const double s = ok ? ClearSeconds(*g) : -1;
                if (s < 0) {
                    ++skipped;
                    continue;
                }
                seconds.push_back(s);
            }
            std::sort(seconds.begin(), seconds.end());
            const long inTime = std::count_if(seconds.begin(), seconds.end(),
                                              [&](double s) { return s <= g->timeLimitSeconds; });
            int layers = 0;
            for (int l = 0; l < g->layerCount; ++l) layers += g->layerTileCount[l] > 0;
            const double p95 = At(seconds, 0.95);
            std::printf("| %s | %d | %d | %d | %d | %.0f | %.0f | %.0f %% | %.2f |%s\n", path.filename().c_str(),
                        g->tileTotal, layers, level, g->timeLimitSeconds, At(seconds, 0.5), p95,
                        seconds.empty() ? 0.0 : 100.0 * static_cast<double>(inTime) / static_cast<double>(seconds.size()),
                        p95 > 0 ? g->timeLimitSeconds / p95 : 0.0,
                        skipped ? (" " + std::to_string(skipped) + " boards not dealt").c_str() : "");
            std::fflush(stdout);
        }
    }
    return 0;
}
