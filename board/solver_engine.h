// The solver's engine, shared by the files that implement it: the class, its rule tables and the
// few small steps every part uses. Not for use outside the solver (see solver.h).
//
// The exact solver. Everything rests on one property of the rules: taking tiles away never closes
// anything. A tile is covered by present tiles above it and its sides are blocked by present tiles
// of its layer; with fewer present tiles every count only falls. So if CanPair(a, b) holds while a
// set P of tiles is present, it holds for every subset of P that still holds a and b
// ("monotonicity"). Two consequences shape the search:
// - Taking a legal pair never harms any other pair; it only uses up its two tiles. Clearing the
//   board is therefore a question of how each face's tiles are matched into pairs: once every
//   face's matching is fixed, taking any legal pair of it, again and again, clears the board
//   whenever any order does.
// - So the search decides matchings, not orders. At a node it takes one face with legal pairs
//   and branches: take one of those pairs now, or "wait", which rules those pairs out of the
//   face's matching for the rest of that branch. Wait loses nothing: a solution whose matching
//   holds a pair that is legal now may take that pair first (monotonicity), so the take
//   branches cover it. This keeps the search from trying every interleaving of independent
//   moves, which a search over orders does.
// Around it: per-tile rule tables (cover count and blocker count per side) kept up to date as
// tiles go and come back; a table of positions proven dead, keyed by the present tiles and the
// ruled-out pairs and compared in full, so a hash collision can never turn a clearable board
// into a dead one; reductions that never lose a solution and early detection of dead positions,
// each argued where it is made.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "board/game_state.h"
#include "board/solver.h"

namespace tarnwick::solver_engine {

enum Kind : uint8_t { KindTop = 0, KindBottom = 1, KindLeft = 2, KindRight = 3, KindCover = 4 };

struct Link {
    int32_t tile;
    uint8_t kind;
};

// Faces with at most this many tiles have their matchings decided by the search; larger ones
// (none in the bundled layouts) are searched over plain orders of their pairs. The bound also
// bounds the cost of one matching test (at most 11 × 9 × ... × 1 pairings).
constexpr int SmallFace = 12;
using PairMask = unsigned __int128;  // one bit per pair of a small face's tiles

constexpr int PairBit(int i, int j) { return i < j ? j * (j - 1) / 2 + i : i * (i - 1) / 2 + j; }
inline PairMask Bit(int i, int j) { return PairMask{1} << PairBit(i, j); }

inline uint64_t SplitMix(uint64_t& s) {
    uint64_t z = (s += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Positions proven dead: open addressing on the position's hash, every key compared word by word.
class DeadSet {
public:
    DeadSet() { slots_.assign(1024, Slot{}); }

    bool Contains(uint64_t hash, const std::vector<uint64_t>& key) const {
        for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (!s.used) return false;
            if (s.hash == hash && s.length == key.size() &&
                std::equal(key.begin(), key.end(), pool_.begin() + static_cast<std::ptrdiff_t>(s.offset)))
                return true;
        }
    }

    void Insert(uint64_t hash, const std::vector<uint64_t>& key) {
        if (Contains(hash, key)) return;
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Place(Slot{hash, pool_.size(), key.size(), true});
        pool_.insert(pool_.end(), key.begin(), key.end());
        ++count_;
    }

private:
    struct Slot {
        uint64_t hash = 0;
        size_t offset = 0, length = 0;
        bool used = false;
    };

    void Place(const Slot& slot) {
        size_t i = slot.hash & (slots_.size() - 1);
        while (slots_[i].used) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = slot;
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.size() * 2, Slot{});
        for (const Slot& s : old)
            if (s.used) Place(s);
    }

    size_t count_ = 0;
    std::vector<Slot> slots_;
    std::vector<uint64_t> pool_;
};

class Solver {
public:
    Solver(const GameState& g, SolveFrom from, const SolveBudget& budget, const std::vector<TilePair>& prefer);

    SolveResult Run();

private:
    struct Move {
        int32_t a, b;
    };

    // What the search knows of a small face at a node.
    struct FaceView {
        uint32_t present = 0;    // local indices of present tiles
        PairMask allowed = 0;    // pairs that can still be part of the face's matching
        PairMask legal = 0;      // allowed pairs that are legal now and lie in some full matching
        int legalCount = 0;
    };

    // ---- Rule tables (solver_tables.cpp) ----
    void BuildFaces();
    void BuildLinks(int32_t gap);
    void Group(const std::vector<std::pair<int32_t, Link>>& links, std::vector<int32_t>& start, std::vector<Link>& out,
               bool byBlocker);
    uint8_t UsableSides(int32_t a, int32_t b) const;
    void BuildPossiblePairs();

    bool IsSmall(int32_t f) const { return faceStart_[f + 1] - faceStart_[f] <= SmallFace; }

    uint8_t Usable(const Move& p) const {
        const int32_t f = face_[p.a];
        if (!IsSmall(f)) return UsableSides(p.a, p.b);
        return usablePairs_[static_cast<size_t>(pairOffset_[f] + PairBit(local_[p.a], local_[p.b]))];
    }

    // Open sides of a present tile as bits (top, bottom, left, right), or 0 when it is covered or
    // has no open side: two tiles pair exactly when their faces match and these masks share a bit.
    uint8_t FreeSides(int32_t t) const {
        if (cover_[t] != 0) return 0;
        const int32_t* b = &blocked_[static_cast<size_t>(t) * 4];
        return static_cast<uint8_t>((b[0] == 0 ? 1 : 0) | (b[1] == 0 ? 2 : 0) | (b[2] == 0 ? 4 : 0) | (b[3] == 0 ? 8 : 0));
    }

    void Take(int32_t t) {
        present_[t] = 0;
        bits_[t / 64] &= ~(uint64_t{1} << (t % 64));
        hash_ ^= zobrist_[t];
        --remaining_[face_[t]];
        --left_;
        viewStale_[face_[t]] = 1;
        for (int32_t k = blocksStart_[t]; k < blocksStart_[t + 1]; ++k) {
            const Link& l = blocks_[k];
            viewStale_[face_[l.tile]] = 1;
            if (l.kind == KindCover) --cover_[l.tile];
            else --blocked_[static_cast<size_t>(l.tile) * 4 + l.kind];
        }
    }

    void PutBack(int32_t t) {
        present_[t] = 1;
        bits_[t / 64] |= uint64_t{1} << (t % 64);
        hash_ ^= zobrist_[t];
        ++remaining_[face_[t]];
        ++left_;
        viewStale_[face_[t]] = 1;
        for (int32_t k = blocksStart_[t]; k < blocksStart_[t + 1]; ++k) {
            const Link& l = blocks_[k];
            viewStale_[face_[l.tile]] = 1;
            if (l.kind == KindCover) ++cover_[l.tile];
            else ++blocked_[static_cast<size_t>(l.tile) * 4 + l.kind];
        }
    }

    void Apply(const Move& m) {
        // A pair from a face with four or more tiles may leave pairs fixed that were not.
        if (remaining_[face_[m.a]] >= 4) propagate_ = true;
        Take(m.a);
        Take(m.b);
        taken_.push_back(m);
    }

    void Unapply(size_t downTo) {
        while (taken_.size() > downTo) {
            const Move m = taken_.back();
            taken_.pop_back();
            PutBack(m.b);
            PutBack(m.a);
        }
    }

    void Exclude(int32_t f, PairMask pairs) {
        exclusions_.push_back({f, excluded_[f]});
        excluded_[f] |= pairs;
        viewStale_[f] = 1;
        propagate_ = true;
    }

    void Unexclude(size_t downTo) {
        while (exclusions_.size() > downTo) {
            excluded_[exclusions_.back().first] = exclusions_.back().second;
            viewStale_[exclusions_.back().first] = 1;
            exclusions_.pop_back();
        }
    }

    // The present tiles of a small face as a bit set of local indices.
    uint32_t PresentLocal(int32_t f) const {
        uint32_t mask = 0;
        for (int32_t k = faceStart_[f]; k < faceStart_[f + 1]; ++k)
            if (present_[faceTiles_[k]]) mask |= 1u << (k - faceStart_[f]);
        return mask;
    }

    // ---- Matchings of a face's tiles and the reductions they allow (solver_matching.cpp) ----
    // Sets of a small face's tiles already shown to have no pairing, one bit per set (a face has
    // at most 12 tiles, so 4096 sets). Without it, refuting a pairing of 10 or 12 tiles walks the
    // same sets again and again.
    using FailedSets = std::array<uint64_t, (1u << SmallFace) / 64>;
    static bool Pairable(uint32_t tiles, PairMask allowed, FailedSets* failed, std::vector<std::pair<int, int>>* out);
    static bool Pairable(uint32_t tiles, PairMask allowed, std::vector<std::pair<int, int>>* out);

    // Whether the tiles in `tiles` can all be paired using only pairs in `allowed`.
    static bool HasMatching(uint32_t tiles, PairMask allowed) { return Pairable(tiles, allowed, nullptr); }

    // Pairs up all of `tiles` with pairs of `allowed`, into `out`; false when impossible.
    static bool Matching(uint32_t tiles, PairMask allowed, std::vector<std::pair<int, int>>& out) {
        return Pairable(tiles, allowed, &out);
    }

    // Views are kept per face and worked out again only after something they rest on changed:
    // a tile of the face came or went, a count of one of its tiles changed, or its ruled-out
    // pairs changed (`Take`, `PutBack`, `Exclude`, `Unexclude` mark the face).
    const FaceView& View(int32_t f) {
        if (!viewStale_[f]) return views_[f];
        viewStale_[f] = 0;
        views_[f] = WorkOutView(f);
        return views_[f];
    }
    FaceView WorkOutView(int32_t f) const;
    bool Reduce();
    static std::pair<int, int> Unpair(uint32_t present, PairMask bit);
    bool TakeWholeLargeFace(int32_t f);
    bool MatchLarge(std::vector<int32_t>& tiles, std::vector<uint8_t>& sides, size_t from, std::vector<Move>& pairs);

    // ---- Wait cycles among pairs every matching holds (solver_waits.cpp) ----
    bool DeadFixedPairs();
    bool WaitsOf(const Move& p, uint64_t* out);
    bool ExcludeCyclicPairs();
    // Tiles left from which on the wait relation among fixed pairs is worked out.
    static constexpr int32_t PropagateTiles = 32;

    // Rows of `relations_` per tile, each a set of fixed pairs: those with a tile this tile
    // covers, those with a tile whose side s this tile blocks, those with a tile covering this
    // one, those with a tile blocking side s of this one.
    static constexpr size_t BlocksCover = 0, BlocksSide = 1, WaitsCover = 5, WaitsSide = 6, RelationRows = 10;
    const uint64_t* TileRelations(int32_t t, size_t words, bool waits);
    void Closure(size_t m, size_t words);
    void AddFixed(int32_t a, int32_t b);
    bool HasCycle(size_t m, size_t words);

    // ---- The search, its restarts and its table of dead positions (solver_search.cpp) ----
    void Shuffle(int run);
    bool Stopped() const { return overBudget_ || cutoff_; }
    bool OutOfBudget();
    uint64_t Key(std::vector<uint64_t>& key) const;
    bool Search();
    bool Decide(int32_t f, const FaceView& v);
    bool Wait(int32_t f, PairMask legal);
    bool TryLargeFaces();
    bool Before(const Move& x, const Move& y) const;

    // ---- A quick repair of whole matchings, tried before the search (solver_repair.cpp) ----
    int32_t ClearWith(const std::vector<int32_t>& mate, std::vector<Move>& order, std::vector<int32_t>& stuck);
    bool Repair(int64_t steps, int64_t workLimit);

    uint32_t FaceNoise(int32_t f) const { return noise_[faceTiles_[faceStart_[f]]]; }

    int32_t Reach(const Move& m) const {
        return (blocksStart_[m.a + 1] - blocksStart_[m.a]) + (blocksStart_[m.b + 1] - blocksStart_[m.b]);
    }

    SolveBudget budget_;
    int32_t n_ = 0;
    std::vector<TileRef> ref_;
    std::vector<TileSlot> rect_;
    int32_t faceCount_ = 0;
    std::vector<int32_t> face_, local_, remaining_, faceStart_, faceTiles_;
    std::vector<PairMask> possible_, excluded_;
    std::vector<int32_t> pairOffset_;
    std::vector<uint8_t> usablePairs_;
    std::vector<std::pair<int32_t, PairMask>> exclusions_;
    std::vector<int32_t> blockerStart_, blocksStart_;
    std::vector<Link> blockers_, blocks_;
    std::vector<int32_t> cover_, blocked_;
    std::vector<uint8_t> present_;
    std::vector<uint64_t> bits_, zobrist_;
    uint64_t hash_ = 0;
    int32_t left_ = 0;
    std::vector<Move> taken_;
    std::unique_ptr<DeadSet> dead_;
    int64_t nodes_ = 0;
    mutable int64_t work_ = 0;
    static constexpr int64_t MaxMatchSteps = 20000;
    int64_t matchSteps_ = 0;
    bool overBudget_ = false;
    int64_t runLimit_ = 0;
    int run_ = 0;
    bool cutoff_ = false;
    std::vector<uint32_t> noise_;
    bool propagate_ = true;
    bool preferring_ = false;
    std::chrono::steady_clock::time_point start_;
    std::vector<int32_t> free_, pairOf_, partner_;
    std::vector<Move> fixed_;
    size_t words_ = 0;
    std::vector<uint64_t> waits_, reach_, side_;
    std::vector<uint8_t> color_;
    std::vector<uint64_t> after_, onward_, before_, group_, relations_;
    std::vector<uint8_t> usableMasks_, relationsDone_;
    std::vector<uint64_t> linkBits_, fixedBits_;
    std::vector<FaceView> views_;
    std::vector<uint8_t> viewStale_;
};

}  // namespace tarnwick::solver_engine
