// How a face's tiles can be matched into pairs, and the reductions of a position those matchings allow.
#include "board/solver_engine.h"

#include <cstdint>
#include <vector>

namespace tarnwick::solver_engine {

bool Solver::Pairable(uint32_t tiles, PairMask allowed, FailedSets* failed, std::vector<std::pair<int, int>>* out) {
    if (tiles == 0) return true;
    if (failed && ((*failed)[tiles / 64] >> (tiles % 64)) & 1) return false;
    const int i = __builtin_ctz(tiles);
    const uint32_t rest = tiles & (tiles - 1);
    for (uint32_t others = rest; others != 0; others &= others - 1) {
        const int j = __builtin_ctz(others);
        if (!(allowed & Bit(i, j))) continue;
        if (out) out->push_back({i, j});
        if (Pairable(rest & ~(1u << j), allowed, failed, out)) return true;
        if (out) out->pop_back();
    }
    if (failed) (*failed)[tiles / 64] |= uint64_t{1} << (tiles % 64);
    return false;
}

// Small sets are refuted quickly without the memo (at most 15 pairings of six tiles).
bool Solver::Pairable(uint32_t tiles, PairMask allowed, std::vector<std::pair<int, int>>* out) {
    if (__builtin_popcount(tiles) <= 6) return Pairable(tiles, allowed, nullptr, out);
    FailedSets failed{};
    return Pairable(tiles, allowed, &failed, out);
}

Solver::FaceView Solver::WorkOutView(int32_t f) const {
    work_ += faceStart_[f + 1] - faceStart_[f];
    FaceView v;
    v.present = PresentLocal(f);
    v.allowed = possible_[f] & ~excluded_[f];
    const int32_t base = faceStart_[f];
    uint8_t sides[SmallFace] = {};
    for (uint32_t m = v.present; m != 0; m &= m - 1) {
        const int i = __builtin_ctz(m);
        sides[i] = FreeSides(faceTiles_[base + i]);
    }
    for (uint32_t m = v.present; m != 0; m &= m - 1) {
        const int i = __builtin_ctz(m);
        if (sides[i] == 0) continue;
        for (uint32_t o = m & (m - 1); o != 0; o &= o - 1) {
            const int j = __builtin_ctz(o);
            if (!(sides[i] & sides[j]) || !(v.allowed & Bit(i, j))) continue;
            if (!HasMatching(v.present & ~(1u << i) & ~(1u << j), v.allowed)) continue;
            v.legal |= Bit(i, j);
            ++v.legalCount;
        }
    }
    return v;
}

// Reductions, applied until none applies; false when the position is found dead.
// - A small face whose present tiles cannot all be paired with allowed pairs is dead: every
//   pair it could still use is ruled out or can never share a side.
// - Whole face: when the present tiles of a face can all be paired with pairs that are legal
//   now, take them all. Let S be any clearing order from here (within the pairs this branch
//   allows) and M the pairs taken now. M followed by S without its pairs of that face is a
//   clearing order: each of S's other steps is taken with a subset of the tiles it had in S
//   (monotonicity), and M is legal now and stays legal pair after pair.
// - Forced pair: a legal pair that every allowed matching of its face contains is in S's
//   matching too, so S may take it first (monotonicity).
bool Solver::Reduce() {
    std::vector<std::pair<int, int>> pairs;
    for (bool changed = true; changed;) {
        changed = false;
        for (int32_t f = 0; f < faceCount_; ++f) {
            if (remaining_[f] == 0) continue;
            const int32_t base = faceStart_[f];
            if (!IsSmall(f)) {
                if (TakeWholeLargeFace(f)) changed = true;
                continue;
            }
            const FaceView v = View(f);
            if (!HasMatching(v.present, v.allowed)) return false;
            if (v.legalCount == 0) continue;
            pairs.clear();
            if (Matching(v.present, v.legal, pairs)) {
                for (const auto& [i, j] : pairs) Apply({faceTiles_[base + i], faceTiles_[base + j]});
                changed = true;
                continue;
            }
            if (__builtin_popcount(v.present) > 6) continue;
            for (PairMask m = v.legal; m != 0; m &= m - 1) {
                const PairMask bit = m & (~m + 1);
                if (HasMatching(v.present, v.allowed & ~bit)) continue;
                const auto [i, j] = Unpair(v.present, bit);
                Apply({faceTiles_[base + i], faceTiles_[base + j]});
                changed = true;
                break;
            }
        }
        // The relation among fixed pairs only loses edges as tiles go (every blocker set
        // shrinks), so it can hold a new cycle or rule out a new pair only after a new pair
        // became fixed: a pair taken from a face of four or more tiles, or a pair ruled out.
        // It is worked out only once few tiles are left: on the bundled boards it then
        // catches the dead ends (they come near the end), while with many tiles left it
        // almost never rules anything out and costs three times the rest of a node.
        if (changed || !propagate_ || left_ > PropagateTiles) continue;
        propagate_ = false;
        if (DeadFixedPairs()) return false;
        changed = ExcludeCyclicPairs();
    }
    return true;
}

std::pair<int, int> Solver::Unpair(uint32_t present, PairMask bit) {
    for (uint32_t m = present; m != 0; m &= m - 1) {
        const int i = __builtin_ctz(m);
        for (uint32_t o = m & (m - 1); o != 0; o &= o - 1) {
            const int j = __builtin_ctz(o);
            if (Bit(i, j) == bit) return {i, j};
        }
    }
    return {0, 0};
}

// The whole-face reduction for a face too large for matchings: every present tile free and
// all of them paired by pairs that share a side.
bool Solver::TakeWholeLargeFace(int32_t f) {
    std::vector<int32_t> tiles;
    std::vector<uint8_t> sides;
    for (int32_t k = faceStart_[f]; k < faceStart_[f + 1]; ++k) {
        const int32_t t = faceTiles_[k];
        if (!present_[t]) continue;
        const uint8_t s = FreeSides(t);
        if (s == 0) return false;
        tiles.push_back(t);
        sides.push_back(s);
    }
    std::vector<Move> pairs;
    matchSteps_ = 0;
    if (!MatchLarge(tiles, sides, 0, pairs)) return false;
    for (const Move& m : pairs) Apply(m);
    return true;
}

// Pairs up the tiles by shared sides, trying pairings in turn; gives up (skipping the
// reduction, which is always sound) after a bounded number of steps, since a face of many
// tiles with no such pairing could otherwise take exponential time to refute.
bool Solver::MatchLarge(std::vector<int32_t>& tiles, std::vector<uint8_t>& sides, size_t from, std::vector<Move>& pairs) {
    if (from == tiles.size()) return true;
    ++work_;
    if (++matchSteps_ > MaxMatchSteps) return false;
    for (size_t j = from + 1; j < tiles.size(); ++j) {
        if ((sides[from] & sides[j]) == 0) continue;
        std::swap(tiles[from + 1], tiles[j]);
        std::swap(sides[from + 1], sides[j]);
        pairs.push_back({tiles[from], tiles[from + 1]});
        if (MatchLarge(tiles, sides, from + 2, pairs)) return true;
        pairs.pop_back();
        std::swap(tiles[from + 1], tiles[j]);
        std::swap(sides[from + 1], sides[j]);
    }
    return false;
}

}  // namespace tarnwick::solver_engine
