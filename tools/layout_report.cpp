// Measures the bundled layouts with the game's own deal and rules, for choosing and tuning designs:
// per layout, board width and difficulty, the time allowance and how many starts the deal needs
// (first start, median, 95th percentile, most, and the share of deals placed within four starts);
// the share of solution pairs (taken last pair first) whose two tiles share an open side when
// taken; how often a player who takes a random removable pair clears the board; the share of
// deals the exact solver finds clearable (deals it could not decide within its budget are counted
// apart) and the share whose recorded take-down is legal at every step; and the game's own new
// game (the deal with its check): the share of games that needed a new order or a new deal, the
// share the check decided (no board of it left open by the budget) and why games were dealt again
// (a board proven dead, or one the budget left open), the median and the most starts, the solver's time per game (median and most), and the share of new
// games that their stored order (the one demo and training replay) clears with the play rule.
// With --hidden it prints, per layout and tile height from 3 to 15, how many tiles would show less
// than a tenth of their face at the moment they become free (the layouts suited to thick tiles are
// those with none).
// With --new-games-only --literal it also decides the literal deals with the report's budgets
// (counts of clearable, proven dead and still undecided after the second budget).
// Usage: layout_report [--new-games-only [--literal] | --floors | --hidden] [--deep N] [--only FILE]... DATA_FOLDER
// [DEALS_PER_LEVEL] [BOARD_WIDTH...] (widths 1024, 640, 1600 and 2048 by default). With --new-games-only it
// measures only the recorded order and the game's new game (the players and the literal-deal solver
// take most of the time on large boards) and prints a shorter table. With --floors it prints only
// what a layout must meet: the starts, the share of deals placed within four starts, and the share
// of literal deals the solver proves clearable (deals still undecided after its second, far larger
// budget count as not clearable, and are shown apart with the proven dead ones). --only FILE
// (repeatable) measures only the named layout files; --deep N sets the second budget in solver
// nodes (2 000 000 by default).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// A silent host whose clock moves a little at every look, as a real one does while dealing.
class ClockHost : public NullHost {
public:
    uint32_t Ticks() override { return ticks += 3; }
};

struct Figures {
    int deals = 0, failed = 0, firstStart = 0;
    std::vector<int> starts;
    long pairs = 0, shared = 0;
    int randomClears = 0, carefulClears = 0;
    int clearable = 0, undecided = 0, dead = 0, secondPass = 0, recordedLegal = 0;
    int newGames = 0, newOrder = 0, newDeal = 0, newGameFailed = 0, newGameLegal = 0;
    int newDealDead = 0, newDealBudget = 0, undecidedGames = 0;
    std::vector<int> newGameStarts;
    std::vector<double> solverMs;
};

// The report decides boards with a far larger budget than a new game allows, and gives the deals
// that budget leaves open a second pass with a budget larger again, so that nearly every deal is
// decided; what still stays open counts as not clearable.
constexpr int64_t ReportSolveNodes = 200000;
int64_t secondPassSolveNodes = 2000000;  // --deep N sets it

// Asks the solver about the full board and replays the recorded take-down with the play rule. A
// deal counts as clearable only when the solver's order replays to an empty board.
void CountClearable(GameState& g, Figures& f) {
    ResetBoard(g);
    if (ReplayClears(g, RecordedOrder(g))) ++f.recordedLegal;
    SolveResult r = SolveBoard(g, {ReportSolveNodes, 0}, SolveFrom::FullBoard);
    if (r.verdict == SolveVerdict::OverBudget) {
        ++f.secondPass;
        r = SolveBoard(g, {secondPassSolveNodes, 0}, SolveFrom::FullBoard);
    }
    if (r.verdict == SolveVerdict::Clearable && ReplayClears(g, r.order)) ++f.clearable;
    if (r.verdict == SolveVerdict::NotClearable) ++f.dead;
    if (r.verdict == SolveVerdict::OverBudget) ++f.undecided;
}

// A new game as the game deals it: the deal with the check that keeps only clearable boards.
void CountNewGame(GameState& g, GameHost& host, const Tileset& ts, Figures& f) {
    ClearableTally tally;
    double ms = 0;
    DealStats stats;
    const bool ok = Deal(g, host, ts, g.tileTotal, g.faceKinds - g.kindsB, g.kindCopiesA, g.kindsB, g.kindCopiesB, {},
                         &stats, [&](GameState& d) {
                             const auto t0 = std::chrono::steady_clock::now();
                             const bool accepted = MakeSolutionLegal(d, {}, &tally);
                             ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                             return accepted;
                         });
    ++f.newGames;
    if (!ok) {
        ++f.newGameFailed;
        if (tally.overBudget > 0) ++f.undecidedGames;
        return;
    }
    if (tally.refused > 0) ++f.newDeal;
    else if (tally.reordered > 0) ++f.newOrder;
    // Why it was dealt again: a board proven dead, or one the budget left open (a game can see both).
    if (tally.refused > tally.overBudget) ++f.newDealDead;
    if (tally.overBudget > 0) ++f.newDealBudget;
    if (tally.overBudget > 0) ++f.undecidedGames;
    f.newGameStarts.push_back(stats.starts);
    f.solverMs.push_back(ms);
    // The order demo and training replay, checked with the play rule step by step.
    ResetBoard(g);
    if (ReplayClears(g, RecordedOrder(g))) ++f.newGameLegal;
}

// Takes the solution down from its last pair and counts the pairs that share an open side.
void CountShared(GameState& g, Figures& f) {
    ResetBoard(g);
    for (int p = g.solutionPairCount - 1; p >= 0; --p) {
        const TilePair& pair = g.solution[p];
        ++f.pairs;
        if (IsFree(g, pair.first) && IsFree(g, pair.second) && ShareOpenSide(g, pair.first, pair.second)) ++f.shared;
        g.At(pair.first).present = 0;
        g.At(pair.second).present = 0;
    }
}

// Plays the board by taking a removable pair until none is left; true when it is cleared. The random
// player takes any pair; the careful one takes the pair after which the most tiles are free.
bool PlayClears(GameState& g, Lcg& rng, bool careful) {
    ResetBoard(g);
    int left = g.tileTotal;
    for (;;) {
        std::vector<TileRef> free;
        for (int l = 0; l < g.layerCount; ++l)
            for (int s = 0; s < g.layerTileCount[l]; ++s)
                if (g.tiles[l][s].present == 1 && IsFree(g, {l, s})) free.push_back({l, s});
        std::vector<TilePair> pairs;
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = i + 1; j < free.size(); ++j)
                if (FacesEqual(g, free[i], free[j]) && ShareOpenSide(g, free[i], free[j]))
                    pairs.push_back({free[i], free[j]});
        if (pairs.empty()) return left == 0;
        size_t pick = static_cast<size_t>(rng.Next()) % pairs.size();
        if (careful) {
            long best = -1;
            for (size_t k = 0; k < pairs.size(); ++k) {
                const TilePair& p = pairs[(pick + k) % pairs.size()];
                g.At(p.first).present = 0;
                g.At(p.second).present = 0;
                long freed = 0;
                for (int l = 0; l < g.layerCount; ++l)
                    for (int s = 0; s < g.layerTileCount[l]; ++s)
                        if (g.tiles[l][s].present == 1 && IsFree(g, {l, s})) ++freed;
                g.At(p.first).present = 1;
                g.At(p.second).present = 1;
                const long score = freed;
                if (score > best) {
                    best = score;
                    pick = (pick + k) % pairs.size();
                }
            }
        }
        const TilePair& p = pairs[pick];
        g.At(p.first).present = 0;
        g.At(p.second).present = 0;
        left -= 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool newGamesOnly = false, floors = false, hidden = false, literal = false;
    std::vector<std::string> only, args;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--new-games-only") newGamesOnly = true;
        else if (a == "--floors") floors = true;
        else if (a == "--hidden") hidden = true;
        else if (a == "--literal") literal = true;
        else if (a == "--only" && k + 1 < argc) only.push_back(argv[++k]);
        else if (a == "--deep" && k + 1 < argc) secondPassSolveNodes = std::atoll(argv[++k]);
        else args.push_back(a);
    }
    if (args.empty() || newGamesOnly + floors + hidden > 1) {
        std::fprintf(stderr, "usage: layout_report [--new-games-only [--literal] | --floors | --hidden] [--deep N] [--only FILE]... DATA_FOLDER "
                             "[DEALS_PER_LEVEL] [BOARD_WIDTH...]\n");
        return 2;
    }
    const std::filesystem::path folder = args[0];
    const int dealsPerLevel = args.size() > 1 ? std::atoi(args[1].c_str()) : 100;
    std::vector<int> widths;
    for (size_t k = 2; k < args.size(); ++k) widths.push_back(std::atoi(args[k].c_str()));
    if (widths.empty()) widths = {1024, 640, 1600, 2048};
    std::vector<std::filesystem::path> layouts, tilesets;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const bool wanted = only.empty() || std::find(only.begin(), only.end(), e.path().filename().string()) != only.end();
        if (e.path().extension() == ".lev" && wanted) layouts.push_back(e.path());
        if (e.path().extension() == ".til") tilesets.push_back(e.path());
    }
    std::sort(layouts.begin(), layouts.end());
    std::sort(tilesets.begin(), tilesets.end());
    if (tilesets.empty()) return 1;
    std::vector<Tileset> sets(tilesets.size());
    ClockHost host;
    for (size_t k = 0; k < tilesets.size(); ++k) ReadTilesetFile(sets[k], host, tilesets[k].string());

    if (hidden) {
        std::printf("| layout | tiles hidden when free at tile height 3 ... 15 |\n|---|---|\n");
        for (const auto& path : layouts) {
            auto g = tools::LayoutAt(host, path.string(), 1024, 1);
            if (!g) {
                std::printf("| %s | cannot be read |\n", path.filename().c_str());
                continue;
            }
            std::printf("| %s |", path.filename().c_str());
            for (int step = 3; step <= 15; ++step) std::printf(" %zu", tools::TilesHiddenWhenFree(*g, step).size());
            std::printf(" |\n");
            // Named layouts get the hidden tiles themselves, up to tile height 9.
            for (int step = 3; step <= 9 && !only.empty(); ++step)
                for (const TileRef t : tools::TilesHiddenWhenFree(*g, step))
                    std::printf("    height %d: layer %d tile at %d,%d\n", step, t.layer, g->At(t).x, g->At(t).y);
        }
        return 0;
    }
    if (floors) {
        std::printf("| layout | tiles | layers | width | level | seconds | median starts | 95 %% starts | most starts | within 4 starts | clearable | proven dead | undecided | second pass |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    } else if (newGamesOnly) {
        std::printf("| layout | tiles | width | level | deals | recorded order legal | new game: new order | new deal | decided | dealt again: dead | dealt again: budget | cleared by its stored order | failed | median starts | most starts | check ms median | check ms most | literal deals: clearable | proven dead | undecided |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    } else {
        std::printf("| layout | tiles | layers | width | level | seconds | first start | median starts | 95 %% starts | most starts | within 4 starts | shared side | random player clears | careful player clears | clearable | recorded order legal | new game: new order | new deal | median starts | most starts | check ms median | check ms most | new games cleared by their stored order |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    }
    std::fflush(stdout);
    for (const auto& path : layouts) {
        for (const int width : widths)
        for (int level = 1; level <= 3; ++level) {
            auto g = tools::LayoutAt(host, path.string(), width, level);
            if (!g) {
                std::printf("| %s | cannot be read |\n", path.filename().c_str());
                break;
            }
            Figures f;
            Lcg player;
            for (int d = 0; d < dealsPerLevel; ++d) {
                g->rng.state = static_cast<uint32_t>(d * 2654435761u + level);
                host.ticks = static_cast<uint32_t>(d * 7919);
                DealStats stats;
                const Tileset& ts = sets[static_cast<size_t>(d) % sets.size()];
                ++f.deals;
                if (!Deal(*g, host, ts, g->tileTotal, g->faceKinds - g->kindsB, g->kindCopiesA, g->kindsB,
                          g->kindCopiesB, {}, &stats)) {
                    ++f.failed;
                    continue;
                }
                f.starts.push_back(stats.starts);
                if (stats.starts == 1) ++f.firstStart;
                if (floors) {
                    CountClearable(*g, f);
                    continue;
                }
                if (newGamesOnly) {
                    ResetBoard(*g);
                    if (ReplayClears(*g, RecordedOrder(*g))) ++f.recordedLegal;
                    if (literal) CountClearable(*g, f);
                } else {
                    CountShared(*g, f);
                    CountClearable(*g, f);
                    if (PlayClears(*g, player, false)) ++f.randomClears;
                    if (PlayClears(*g, player, true)) ++f.carefulClears;
                }
                // The same random state and clock once more, through the game's new-game deal.
                g->rng.state = static_cast<uint32_t>(d * 2654435761u + level);
                host.ticks = static_cast<uint32_t>(d * 7919);
                CountNewGame(*g, host, ts, f);
            }
            std::sort(f.starts.begin(), f.starts.end());
            std::sort(f.newGameStarts.begin(), f.newGameStarts.end());
            std::sort(f.solverMs.begin(), f.solverMs.end());
            const size_t games = f.newGameStarts.size();
            const int dealt = static_cast<int>(f.starts.size());
            const long withinFour = std::count_if(f.starts.begin(), f.starts.end(), [](int s) { return s <= 4; });
            if (newGamesOnly) {
                const double games100 = f.newGames ? 100.0 / f.newGames : 0.0;
                std::printf("| %s | %d | %d | %d | %d | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %d | %d | %d | %.2f | %.1f | %d | %d | %d |\n",
                            path.filename().c_str(), g->tileTotal, width, level, f.newGames,
                            dealt ? 100.0 * f.recordedLegal / dealt : 0.0, games100 * f.newOrder, games100 * f.newDeal,
                            games100 * (f.newGames - f.undecidedGames), games100 * f.newDealDead,
                            games100 * f.newDealBudget, games100 * f.newGameLegal, f.newGameFailed, games ? f.newGameStarts[games / 2] : -1,
                            games ? f.newGameStarts.back() : -1, games ? f.solverMs[games / 2] : 0.0,
                            games ? f.solverMs.back() : 0.0, f.clearable, f.dead, f.undecided);
                std::fflush(stdout);
                continue;
            }
            int layers = 0;
            for (int l = 0; l < g->layerCount; ++l) layers += g->layerTileCount[l] > 0;
            if (floors) {
                std::printf("| %s | %d | %d | %d | %d | %d | %d | %d | %d | %.1f %% | %.1f %% | %d | %d | %d |%s\n",
                            path.filename().c_str(), g->tileTotal, layers, width, level, g->timeLimitSeconds,
                            dealt ? f.starts[static_cast<size_t>(dealt / 2)] : -1,
                            dealt ? f.starts[static_cast<size_t>(std::min(dealt - 1, (dealt * 95 + 99) / 100 - 1))] : -1,
                            dealt ? f.starts.back() : -1, dealt ? 100.0 * static_cast<double>(withinFour) / dealt : 0.0,
                            f.deals ? 100.0 * f.clearable / f.deals : 0.0, f.dead, f.undecided, f.secondPass,
                            f.failed ? (" " + std::to_string(f.failed) + " deals failed").c_str() : "");
                std::fflush(stdout);
                continue;
            }
            std::printf("| %s | %d | %d | %d | %d | %d | %.0f %% | %d | %d | %d | %.1f %% | %.1f %% | %.0f %% | %.0f %% | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %d | %d | %.2f | %.1f | %.1f %% |%s%s%s\n",
                        path.filename().c_str(), g->tileTotal, layers, width, level, g->timeLimitSeconds,
                        dealt ? 100.0 * f.firstStart / dealt : 0.0, dealt ? f.starts[static_cast<size_t>(dealt / 2)] : -1,
                        dealt ? f.starts[static_cast<size_t>(std::min(dealt - 1, (dealt * 95 + 99) / 100 - 1))] : -1,
                        dealt ? f.starts.back() : -1, dealt ? 100.0 * static_cast<double>(withinFour) / dealt : 0.0,
                        f.pairs ? 100.0 * f.shared / f.pairs : 0.0, dealt ? 100.0 * f.randomClears / dealt : 0.0,
                        dealt ? 100.0 * f.carefulClears / dealt : 0.0, dealt ? 100.0 * f.clearable / dealt : 0.0,
                        dealt ? 100.0 * f.recordedLegal / dealt : 0.0,
                        f.newGames ? 100.0 * f.newOrder / f.newGames : 0.0, f.newGames ? 100.0 * f.newDeal / f.newGames : 0.0,
                        games ? f.newGameStarts[games / 2] : -1, games ? f.newGameStarts.back() : -1,
                        games ? f.solverMs[games / 2] : 0.0, games ? f.solverMs.back() : 0.0,
                        f.newGames ? 100.0 * f.newGameLegal / f.newGames : 0.0,
                        f.newGameFailed ? (" " + std::to_string(f.newGameFailed) + " new games failed").c_str() : "",
                        f.undecided ? (" " + std::to_string(f.undecided) + " undecided").c_str() : "",
                        f.failed ? (" " + std::to_string(f.failed) + " deals failed").c_str() : "");
        }
    }
    return 0;
}
