// A quick search for a clearing order before the exact one: whole matchings of the faces, repaired by swaps.
#include "board/solver_engine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick::solver_engine {

// Once every face's matching is fixed, taking any legal pair of it again and again clears the
// board whenever any order with that matching does, and always stops at the same tiles
// (monotonicity, see solver_engine.h). So a matching can be tried in one pass: take its pairs as
// they become legal, following the tiles each taken pair frees. `order` gets the pairs taken,
// `stuck` the tiles left; the board is put back as it was. Returns how many tiles are left.
int32_t Solver::ClearWith(const std::vector<int32_t>& mate, std::vector<Move>& order, std::vector<int32_t>& stuck) {
    order.clear();
    stuck.clear();
    std::vector<int32_t>& todo = free_;
    todo.clear();
    for (int32_t t = n_ - 1; t >= 0; --t)
        if (present_[t]) todo.push_back(t);
    work_ += n_;
    while (!todo.empty()) {
        const int32_t t = todo.back();
        todo.pop_back();
        if (!present_[t]) continue;
        const int32_t m = mate[t];
        if ((FreeSides(t) & FreeSides(m)) == 0) continue;
        Take(t);
        Take(m);
        order.push_back({t, m});
        for (const int32_t x : {t, m}) {
            work_ += 1 + blocksStart_[x + 1] - blocksStart_[x];
            for (int32_t k = blocksStart_[x]; k < blocksStart_[x + 1]; ++k) {
                const int32_t y = blocks_[k].tile;
                if (!present_[y]) continue;
                todo.push_back(y);
                todo.push_back(mate[y]);
            }
        }
    }
    for (int32_t t = 0; t < n_; ++t)
        if (present_[t]) stuck.push_back(t);
    for (size_t k = order.size(); k-- > 0;) {
        PutBack(order[k].b);
        PutBack(order[k].a);
    }
    return static_cast<int32_t>(stuck.size());
}

// Starts from the preferred pairs (the deal's own, for a new game), pairs the other tiles of each
// face in turn, and tries the matching. While tiles are left it swaps partners: a tile left over
// and another tile of its face take each other, their two old partners each other, and the swap
// is kept when no more tiles are left than before (and one time in 33 even when more are, so the
// repair does not stay stuck: at one in 100 it stayed in a dead end on a few boards in a hundred
// of the steeper layouts at difficult, which the budget then left undecided). Swaps are drawn
// from a fixed seed: the same board gives the same answer. Stops after `steps` swaps or once
// `workLimit` table entries are spent; true with the clearing order in `taken_`. It never proves
// anything dead: that is the exact search's part.
bool Solver::Repair(int64_t steps, int64_t workLimit) {
    std::vector<int32_t> mate(static_cast<size_t>(n_), -1);
    for (int32_t t = 0; t < n_; ++t) {
        const int32_t p = partner_[t];
        if (p >= 0 && mate[t] < 0 && mate[p] < 0 && face_[p] == face_[t] && Usable({t, p}) != 0) {
            mate[t] = p;
            mate[p] = t;
        }
    }
    for (int32_t f = 0; f < faceCount_; ++f) {
        std::vector<int32_t> open;
        for (int32_t k = faceStart_[f]; k < faceStart_[f + 1]; ++k)
            if (mate[faceTiles_[k]] < 0) open.push_back(faceTiles_[k]);
        while (open.size() >= 2) {
            size_t j = 1;
            while (j < open.size() && Usable({open[0], open[j]}) == 0) ++j;
            if (j == open.size()) j = 1;
            mate[open[0]] = open[j];
            mate[open[j]] = open[0];
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(j));
            open.erase(open.begin());
        }
        if (!open.empty()) return false;
    }
    std::vector<Move> order, trialOrder;
    std::vector<int32_t> stuck, trialStuck;
    uint64_t seed = 0x2e9a1u;
    int32_t left = ClearWith(mate, order, stuck);
    for (int64_t step = 0; left > 0 && step < steps && work_ <= workLimit; ++step) {
        ++nodes_;
        const int32_t t = stuck[SplitMix(seed) % stuck.size()];
        const int32_t f = face_[t];
        const int32_t size = faceStart_[f + 1] - faceStart_[f];
        if (size <= 2) continue;
        const int32_t u = faceTiles_[faceStart_[f] + static_cast<int32_t>(SplitMix(seed) % static_cast<uint64_t>(size))];
        const int32_t a = mate[t], b = mate[u];
        if (u == t || u == a || Usable({t, u}) == 0 || Usable({a, b}) == 0) continue;
        mate[t] = u;
        mate[u] = t;
        mate[a] = b;
        mate[b] = a;
        const int32_t trialLeft = ClearWith(mate, trialOrder, trialStuck);
        if (trialLeft <= left || SplitMix(seed) % 33 == 0) {
            left = trialLeft;
            order.swap(trialOrder);
            stuck.swap(trialStuck);
        } else {
            mate[t] = a;
            mate[a] = t;
            mate[u] = b;
            mate[b] = u;
        }
    }
    if (left != 0) return false;
    taken_ = order;
    return true;
}

}  // namespace tarnwick::solver_engine
