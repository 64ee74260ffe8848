// The solver's entry points: solving a board, replaying an order with the play rule, and the check after a deal.
// The engine lives in solver_engine.h and the solver_*.cpp files beside it.
#include "board/solver.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/rules.h"
#include "board/solver_engine.h"

namespace tarnwick {

// A fresh engine is built for each call, so its table of dead positions and its budget counts
// never carry over from one board to the next.
SolveResult SolveBoard(const GameState& g, const SolveBudget& budget, SolveFrom from,
                       const std::vector<TilePair>& prefer) {
    return solver_engine::Solver(g, from, budget, prefer).Run();
}

bool ReplayClears(GameState& g, const std::vector<TilePair>& order, SolveFrom from) {
    const int layers = std::clamp(g.layerCount, 0, MaxLayers);
    std::vector<int32_t> saved;
    for (int layer = 0; layer < layers; ++layer)
        for (int s = 0; s < std::clamp(g.layerTileCount[layer], 0, MaxSlotsPerLayer); ++s) {
            saved.push_back(g.tiles[layer][s].present);
            if (from == SolveFrom::FullBoard) g.tiles[layer][s].present = 1;
        }
    bool ok = true;
    // Stops at the first illegal step. A tile named twice fails the `present != 1` test once it is
    // gone: in {(a,b),(a,c)}, the second step finds `a` absent.
    for (const TilePair& p : order) {
        if (!IsUsedSlot(g, p.first) || !IsUsedSlot(g, p.second) || p.first == p.second ||
            g.At(p.first).present != 1 || g.At(p.second).present != 1 || !CanPair(g, p.first, p.second)) {
            ok = false;
            break;
        }
        g.At(p.first).present = 0;
        g.At(p.second).present = 0;
    }
    size_t k = 0;
    for (int layer = 0; layer < layers; ++layer)
        for (int s = 0; s < std::clamp(g.layerTileCount[layer], 0, MaxSlotsPerLayer); ++s, ++k) {
            // Restoring runs even after a failed step, so `g` always ends as it was.
            ok = ok && g.tiles[layer][s].present == 0;
            g.tiles[layer][s].present = saved[k];
        }
    return ok;
}

std::vector<TilePair> RecordedOrder(const GameState& g) {
    std::vector<TilePair> order;
    const int32_t pairs = std::clamp(g.solutionPairCount, 0, MaxTiles / 2);
    // `solution` holds the last removal first, so [p0,p1,p2] gives the order [p2,p1,p0].
    for (int32_t p = pairs - 1; p >= 0; --p) order.push_back(g.solution[p]);
    return order;
}

void StoreAsSolution(GameState& g, const std::vector<TilePair>& order) {
    // Only the first MaxTiles/2 pairs of a longer order are kept. The order [x,y,z] is stored as
    // [z,y,x].
    const int32_t pairs = static_cast<int32_t>(std::min<size_t>(order.size(), MaxTiles / 2));
    for (int32_t p = 0; p < pairs; ++p) g.solution[p] = order[static_cast<size_t>(pairs - 1 - p)];
    g.solutionPairCount = pairs;
}

bool MakeSolutionLegal(GameState& g, const SolveBudget& budget, ClearableTally* tally) {
    ClearableTally local;
    // With no tally given, the counts go to a local one and are dropped.
    ClearableTally& t = tally ? *tally : local;
    if (ReplayClears(g, RecordedOrder(g), SolveFrom::FullBoard)) {
        ++t.kept;
        return true;
    }
    // The deal's own pairs are mostly right: the search tries them first.
    const SolveResult r = SolveBoard(g, budget, SolveFrom::FullBoard, RecordedOrder(g));
    t.nodes += r.nodes;
    // The solver's order replaces `solution` only after a replay with `CanPair` clears the board.
    if (r.verdict == SolveVerdict::Clearable && ReplayClears(g, r.order, SolveFrom::FullBoard)) {
        StoreAsSolution(g, r.order);
        ++t.reordered;
        return true;
    }
    // A Clearable order whose replay fails also counts as refused.
    ++t.refused;
    if (r.verdict == SolveVerdict::OverBudget) ++t.overBudget;
    return false;
}

}  // namespace tarnwick
