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
#include "board/solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "board/rules.h"

namespace tarnwick {
namespace {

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
PairMask Bit(int i, int j) { return PairMask{1} << PairBit(i, j); }

uint64_t SplitMix(uint64_t& s) {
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
    Solver(const GameState& g, SolveFrom from, const SolveBudget& budget, const std::vector<TilePair>& prefer)
        : budget_(budget) {
        const int layers = std::clamp(g.layerCount, 0, MaxLayers);
        for (int layer = 0; layer < layers; ++layer) {
            const int slots = std::clamp(g.layerTileCount[layer], 0, MaxSlotsPerLayer);
            for (int s = 0; s < slots; ++s) {
                const TileSlot& t = g.tiles[layer][s];
                if (from == SolveFrom::AsItStands && t.present != 1) continue;
                ref_.push_back({layer, s});
                rect_.push_back(t);
            }
        }
        n_ = static_cast<int32_t>(ref_.size());
        BuildFaces();
        BuildLinks(RowGap(g));

        cover_.assign(static_cast<size_t>(n_), 0);
        blocked_.assign(static_cast<size_t>(n_) * 4, 0);
        for (int32_t u = 0; u < n_; ++u)
            for (int32_t k = blockerStart_[u]; k < blockerStart_[u + 1]; ++k) {
                const Link& l = blockers_[k];
                if (l.kind == KindCover) ++cover_[u];
                else ++blocked_[static_cast<size_t>(u) * 4 + l.kind];
            }
        BuildPossiblePairs();
        partner_.assign(static_cast<size_t>(n_), -1);
        preferring_ = !prefer.empty();
        if (preferring_) {
            std::vector<int32_t> id(static_cast<size_t>(MaxTiles), -1);
            for (int32_t t = 0; t < n_; ++t) id[static_cast<size_t>(ref_[t].layer * MaxSlotsPerLayer + ref_[t].slot)] = t;
            auto idOf = [&](TileRef r) {
                return IsUsedSlot(g, r) ? id[static_cast<size_t>(r.layer * MaxSlotsPerLayer + r.slot)] : -1;
            };
            for (const TilePair& p : prefer) {
                const int32_t a = idOf(p.first), b = idOf(p.second);
                if (a >= 0 && b >= 0 && a != b) {
                    partner_[a] = b;
                    partner_[b] = a;
                }
            }
        }
        present_.assign(static_cast<size_t>(n_), 1);
        bits_.assign((static_cast<size_t>(n_) + 63) / 64, 0);
        uint64_t seed = 0x7a11c0de;
        zobrist_.resize(static_cast<size_t>(n_));
        for (int32_t t = 0; t < n_; ++t) {
            bits_[t / 64] |= uint64_t{1} << (t % 64);
            zobrist_[t] = SplitMix(seed);
            hash_ ^= zobrist_[t];
        }
        left_ = n_;
        dead_ = std::make_unique<DeadSet>();
        start_ = std::chrono::steady_clock::now();
    }

    SolveResult Run() {
        SolveResult r;
        // Tiles leave in pairs of one face, so a face with an odd number of tiles can never go.
        for (int32_t f = 0; f < faceCount_; ++f)
            if (remaining_[f] % 2 != 0) {
                r.verdict = SolveVerdict::NotClearable;
                return r;
            }
        // Restarts: the time a search over these boards needs is heavy-tailed (one early choice
        // that looks fine but leaves a dead end deep down costs thousands of nodes, while most
        // orders clear the board in a few dozen). So the search runs with a node limit that grows
        // by a fifth per run, each run after the first making its choices another way. A run cut
        // off by its limit proves nothing and leaves the board as it found it; positions it
        // proved dead stay proven (a dead position is dead whatever the way to it). A run that
        // ends without being cut off is a complete search: its "no" is a proof.
        int64_t limit = budget_.firstRunNodes;
        for (int run = 0;; ++run) {
            runLimit_ = limit > 0 ? nodes_ + limit : INT64_MAX;
            cutoff_ = false;
            propagate_ = true;
            Shuffle(run);
            run_ = run;
            const bool cleared = Search();
            r.nodes = nodes_;
            r.work = work_;
            if (cleared) {
                r.verdict = SolveVerdict::Clearable;
                for (const Move& m : taken_) r.order.push_back({ref_[m.a], ref_[m.b]});
                return r;
            }
            if (overBudget_) {
                r.verdict = SolveVerdict::OverBudget;
                return r;
            }
            if (!cutoff_) {
                r.verdict = SolveVerdict::NotClearable;
                return r;
            }
            limit += std::max<int64_t>(1, limit / 5);
        }
    }

private:
    struct Move {
        int32_t a, b;
    };

    void BuildFaces() {
        std::vector<int32_t> kinds;
        for (const TileSlot& t : rect_) kinds.push_back(t.face);
        std::sort(kinds.begin(), kinds.end());
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
        faceCount_ = static_cast<int32_t>(kinds.size());
        face_.resize(static_cast<size_t>(n_));
        local_.resize(static_cast<size_t>(n_));
        remaining_.assign(static_cast<size_t>(faceCount_), 0);
        std::vector<std::pair<int32_t, int32_t>> byFace;
        for (int32_t t = 0; t < n_; ++t) {
            face_[t] = static_cast<int32_t>(std::lower_bound(kinds.begin(), kinds.end(), rect_[t].face) - kinds.begin());
            ++remaining_[face_[t]];
            byFace.push_back({face_[t], t});
        }
        std::sort(byFace.begin(), byFace.end());
        faceStart_.assign(static_cast<size_t>(faceCount_) + 1, 0);
        for (const auto& p : byFace) {
            ++faceStart_[p.first + 1];
            faceTiles_.push_back(p.second);
        }
        for (int32_t f = 0; f < faceCount_; ++f) faceStart_[f + 1] += faceStart_[f];
        for (int32_t f = 0; f < faceCount_; ++f)
            for (int32_t k = faceStart_[f]; k < faceStart_[f + 1]; ++k) local_[faceTiles_[k]] = k - faceStart_[f];
        excluded_.assign(static_cast<size_t>(faceCount_), 0);
        views_.assign(static_cast<size_t>(faceCount_), FaceView{});
        viewStale_.assign(static_cast<size_t>(faceCount_), 1);
    }

    bool IsSmall(int32_t f) const { return faceStart_[f + 1] - faceStart_[f] <= SmallFace; }

    // The static relations of the rules among the tiles on the board: for tile u, every tile b
    // that covers u (`Covered`) or blocks one of u's sides (`OpenTop` ... `OpenRight`), each
    // tested with the rules' own rectangle relations. Kept both ways: blockers of u, and the tiles
    // that b blocks (to update their counts when b goes).
    void BuildLinks(int32_t gap) {
        std::vector<std::pair<int32_t, Link>> links;  // (u, blocker of u)
        std::vector<std::vector<int32_t>> inLayer(MaxLayers);
        for (int32_t t = 0; t < n_; ++t) inLayer[ref_[t].layer].push_back(t);
        for (int layer = 0; layer < MaxLayers; ++layer) {
            const auto& tiles = inLayer[layer];
            for (int32_t u : tiles) {
                const TileSlot& a = rect_[u];
                for (int32_t b : tiles) {
                    if (b == u) continue;
                    const TileSlot& o = rect_[b];
                    if (SameRowForSides(a, o)) {
                        const int32_t reach = o.right() - a.x;
                        if (reach < 10) links.push_back({u, {b, KindLeft}});
                        if (reach > gap) links.push_back({u, {b, KindRight}});
                    }
                    if (SameColumnForSides(a, o)) links.push_back({u, {b, a.y - o.bottom() >= 0 ? KindTop : KindBottom}});
                }
            }
        }
        // Covers: a tile of a higher layer with its left edge on u's or a corner strictly inside
        // u; only tiles whose x lies in a window around u's span can do that, found by sorting.
        std::vector<std::vector<std::pair<int32_t, int32_t>>> byX(MaxLayers);
        std::vector<int64_t> maxW(MaxLayers, 0), minW(MaxLayers, 0);
        for (int layer = 0; layer < MaxLayers; ++layer) {
            for (int32_t t : inLayer[layer]) {
                byX[layer].push_back({rect_[t].x, t});
                maxW[layer] = std::max<int64_t>(maxW[layer], rect_[t].width);
                minW[layer] = std::min<int64_t>(minW[layer], rect_[t].width);
            }
            std::sort(byX[layer].begin(), byX[layer].end());
        }
        for (int32_t u = 0; u < n_; ++u) {
            const TileSlot& a = rect_[u];
            for (int layer = ref_[u].layer + 1; layer < MaxLayers; ++layer) {
                // b.x < a.right and b.x + b.width > a.x for a corner inside, b.x == a.x for the
                // column overlap; widths bound how far b.x can lie from those.
                const int64_t lo = std::min<int64_t>(a.x, static_cast<int64_t>(a.x) - maxW[layer]);
                const int64_t hi = std::max({static_cast<int64_t>(a.x), static_cast<int64_t>(a.right()),
                                             static_cast<int64_t>(a.right()) - minW[layer]});
                const auto& col = byX[layer];
                auto it = std::lower_bound(col.begin(), col.end(), lo,
                                           [](const std::pair<int32_t, int32_t>& e, int64_t v) { return e.first < v; });
                for (; it != col.end() && it->first <= hi; ++it) {
                    const TileSlot& o = rect_[it->second];
                    if (CornerInside(a, o) || SameColumnOverlap(a, o)) links.push_back({u, {it->second, KindCover}});
                }
            }
        }
        Group(links, blockerStart_, blockers_, false);
        Group(links, blocksStart_, blocks_, true);
        // The same links as tile sets, in the rows `TileRelations` reads.
        const size_t tw = (static_cast<size_t>(n_) + 63) / 64;
        linkBits_.assign(static_cast<size_t>(n_) * RelationRows * tw, 0);
        for (const auto& [u, l] : links) {
            const size_t blocks = l.kind == KindCover ? BlocksCover : BlocksSide + l.kind;
            const size_t waits = l.kind == KindCover ? WaitsCover : WaitsSide + l.kind;
            linkBits_[(static_cast<size_t>(l.tile) * RelationRows + blocks) * tw + static_cast<size_t>(u) / 64] |= uint64_t{1} << (u % 64);
            linkBits_[(static_cast<size_t>(u) * RelationRows + waits) * tw + static_cast<size_t>(l.tile) / 64] |= uint64_t{1} << (l.tile % 64);
        }
    }

    void Group(const std::vector<std::pair<int32_t, Link>>& links, std::vector<int32_t>& start, std::vector<Link>& out,
               bool byBlocker) {
        start.assign(static_cast<size_t>(n_) + 1, 0);
        for (const auto& l : links) ++start[(byBlocker ? l.second.tile : l.first) + 1];
        for (int32_t t = 0; t < n_; ++t) start[t + 1] += start[t];
        out.resize(links.size());
        std::vector<int32_t> next(start.begin(), start.end() - 1);
        for (const auto& l : links) {
            if (byBlocker) out[next[l.second.tile]++] = {l.first, l.second.kind};
            else out[next[l.first]++] = l.second;
        }
    }

    // Which sides of a pair (a, b) can ever be shared: both tiles stay present until the pair
    // goes, so a side that one of them blocks on the other never opens, and a pair of which one
    // tile covers the other can never go at all (0).
    uint8_t UsableSides(int32_t a, int32_t b) const {
        uint8_t usable = 15;
        for (int p = 0; p < 2; ++p) {
            const int32_t t = p == 0 ? a : b, other = p == 0 ? b : a;
            for (int32_t k = blockerStart_[t]; k < blockerStart_[t + 1]; ++k) {
                const Link& l = blockers_[k];
                if (l.tile != other) continue;
                if (l.kind == KindCover) return 0;
                usable &= static_cast<uint8_t>(~(1u << l.kind));
            }
        }
        return usable;
    }

    // Usable sides of every pair of a small face, worked out once (`UsableSides` is geometry only).
    void BuildPossiblePairs() {
        possible_.assign(static_cast<size_t>(faceCount_), 0);
        pairOffset_.assign(static_cast<size_t>(faceCount_), 0);
        for (int32_t f = 0; f < faceCount_; ++f) {
            if (!IsSmall(f)) continue;
            const int32_t size = faceStart_[f + 1] - faceStart_[f];
            pairOffset_[f] = static_cast<int32_t>(usablePairs_.size());
            usablePairs_.resize(usablePairs_.size() + static_cast<size_t>(size * (size - 1) / 2), 0);
            for (int i = 0; i < size; ++i)
                for (int j = i + 1; j < size; ++j) {
                    const uint8_t u = UsableSides(faceTiles_[faceStart_[f] + i], faceTiles_[faceStart_[f] + j]);
                    usablePairs_[static_cast<size_t>(pairOffset_[f] + PairBit(i, j))] = u;
                    if (u != 0) possible_[f] |= Bit(i, j);
                }
        }
    }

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

    // Sets of a small face's tiles already shown to have no pairing, one bit per set (a face has
    // at most 12 tiles, so 4096 sets). Without it, refuting a pairing of 10 or 12 tiles walks the
    // same sets again and again.
    using FailedSets = std::array<uint64_t, (1u << SmallFace) / 64>;

    static bool Pairable(uint32_t tiles, PairMask allowed, FailedSets* failed, std::vector<std::pair<int, int>>* out) {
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
    static bool Pairable(uint32_t tiles, PairMask allowed, std::vector<std::pair<int, int>>* out) {
        if (__builtin_popcount(tiles) <= 6) return Pairable(tiles, allowed, nullptr, out);
        FailedSets failed{};
        return Pairable(tiles, allowed, &failed, out);
    }

    // Whether the tiles in `tiles` can all be paired using only pairs in `allowed`.
    static bool HasMatching(uint32_t tiles, PairMask allowed) { return Pairable(tiles, allowed, nullptr); }

    // Pairs up all of `tiles` with pairs of `allowed`, into `out`; false when impossible.
    static bool Matching(uint32_t tiles, PairMask allowed, std::vector<std::pair<int, int>>& out) {
        return Pairable(tiles, allowed, &out);
    }

    // What the search knows of a small face at a node.
    struct FaceView {
        uint32_t present = 0;    // local indices of present tiles
        PairMask allowed = 0;    // pairs that can still be part of the face's matching
        PairMask legal = 0;      // allowed pairs that are legal now and lie in some full matching
        int legalCount = 0;
    };

    // Views are kept per face and worked out again only after something they rest on changed:
    // a tile of the face came or went, a count of one of its tiles changed, or its ruled-out
    // pairs changed (`Take`, `PutBack`, `Exclude`, `Unexclude` mark the face).
    const FaceView& View(int32_t f) {
        if (!viewStale_[f]) return views_[f];
        viewStale_[f] = 0;
        views_[f] = WorkOutView(f);
        return views_[f];
    }

    FaceView WorkOutView(int32_t f) const {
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
    bool Reduce() {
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

    static std::pair<int, int> Unpair(uint32_t present, PairMask bit) {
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
    bool TakeWholeLargeFace(int32_t f) {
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
    bool MatchLarge(std::vector<int32_t>& tiles, std::vector<uint8_t>& sides, size_t from, std::vector<Move>& pairs) {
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

    // Early dead detection on fixed pairs: pairs that every allowed matching of their face holds
    // (a face with two tiles left; a face with four whose other matchings are ruled out). A fixed
    // pair P goes in one step, so "tile y of another fixed pair Q is gone" means "Q went before
    // P". P needs both its tiles uncovered, so every present tile covering one of them must be
    // gone; and P needs a side that both can share (`UsableSides`) open on both, so every present
    // tile blocking that side on either must be gone. The fixed pairs P must wait for are those
    // holding a covering tile, plus those holding a blocker of every usable side. A cycle in this
    // relation means each pair in it would have to go before itself: no order clears the board.
    // (The four-tile diagonal block is the smallest such cycle.) Tiles outside fixed pairs give no
    // edge, which only makes the test weaker, never wrong. Fills `fixed_`, `pairOf_` and the
    // relation `waits_`; true when the position is dead.
    bool DeadFixedPairs() {
        fixed_.clear();
        pairOf_.assign(static_cast<size_t>(n_), -1);
        fixedBits_.assign(bits_.size(), 0);
        for (int32_t f = 0; f < faceCount_; ++f) {
            const int32_t rem = remaining_[f];
            if (rem != 2 && !(rem == 4 && IsSmall(f))) continue;
            const int32_t base = faceStart_[f];
            if (rem == 2) {
                int32_t pair[2], found = 0;
                for (int32_t k = base; k < faceStart_[f + 1] && found < 2; ++k)
                    if (present_[faceTiles_[k]]) pair[found++] = faceTiles_[k];
                AddFixed(pair[0], pair[1]);
                continue;
            }
            const uint32_t present = PresentLocal(f);
            const PairMask allowed = possible_[f] & ~excluded_[f];
            std::vector<std::pair<int, int>> one;
            if (!Matching(present, allowed, one)) continue;
            if (HasMatching(present, allowed & ~Bit(one[0].first, one[0].second))) continue;
            for (const auto& [i, j] : one) AddFixed(faceTiles_[base + i], faceTiles_[base + j]);
        }
        const size_t m = fixed_.size();
        words_ = (m + 63) / 64;
        waits_.assign(m * words_, 0);
        if (m == 0) return false;
        for (size_t i = 0; i < m; ++i) {
            if (!WaitsOf(fixed_[i], &waits_[i * words_])) return true;
            if (waits_[i * words_ + i / 64] & (uint64_t{1} << (i % 64))) return true;
        }
        return m >= 2 && HasCycle(m, words_);
    }

    // The fixed pairs that pair p must wait for, into `out` (`words_` words); false when p can
    // never go (no usable side).
    bool WaitsOf(const Move& p, uint64_t* out) {
        const size_t words = words_, tw = bits_.size();
        side_.assign(4 * words, 0);
        std::fill(out, out + words, 0);
        const uint8_t usable = Usable(p);
        if (usable == 0) return false;
        work_ += 4 * static_cast<int64_t>(words);
        // Only present tiles of fixed pairs count, and never p's own.
        fixedBits_[p.a / 64] &= ~(uint64_t{1} << (p.a % 64));
        fixedBits_[p.b / 64] &= ~(uint64_t{1} << (p.b % 64));
        for (int32_t t : {p.a, p.b}) {
            const uint64_t* links = &linkBits_[static_cast<size_t>(t) * RelationRows * tw];
            for (size_t r = WaitsCover; r < RelationRows; ++r) {
                if (r != WaitsCover && !(usable & (1u << (r - WaitsSide)))) continue;
                uint64_t* into = r == WaitsCover ? out : &side_[(r - WaitsSide) * words];
                work_ += static_cast<int64_t>(tw);
                for (size_t w = 0; w < tw; ++w)
                    for (uint64_t bits = links[r * tw + w] & fixedBits_[w]; bits != 0; bits &= bits - 1) {
                        const int32_t j = pairOf_[w * 64 + static_cast<size_t>(__builtin_ctzll(bits))];
                        into[j / 64] |= uint64_t{1} << (j % 64);
                        ++work_;
                    }
            }
        }
        fixedBits_[p.a / 64] |= uint64_t{1} << (p.a % 64);
        fixedBits_[p.b / 64] |= uint64_t{1} << (p.b % 64);
        for (size_t w = 0; w < words; ++w) {
            uint64_t common = ~uint64_t{0};
            for (int s = 0; s < 4; ++s)
                if (usable & (1 << s)) common &= side_[s * words + w];
            out[w] |= common;
        }
        return true;
    }

    // Pair exclusion by the same relation: a pair p of a face not yet fixed, were it in the
    // matching, would be a pair that goes in one step, with edges to fixed pairs (those p waits
    // for) and from fixed pairs (those with a tile p covers, or with p blocking every usable
    // side). If those edges close a cycle through the relation among fixed pairs, no clearing
    // order uses p, and p is ruled out. (This catches the diagonal block while one of its faces
    // still has tiles elsewhere: once one face's pair across the block is fixed, the other
    // face's pair across it is ruled out, long before the block is reached.) True when any pair
    // was ruled out.
    bool ExcludeCyclicPairs() {
        const size_t m = fixed_.size();
        if (m == 0) return false;
        const size_t words = words_;
        bool any = false, reachable = false;
        after_.assign(words, 0);
        onward_.assign(words, 0);
        before_.assign(words, 0);
        uint64_t* after = after_.data();
        uint64_t* onward = onward_.data();
        uint64_t* before = before_.data();
        // Fixed pairs grouped by their usable sides, for the "blocks every usable side" test.
        group_.assign(16 * words, 0);
        usableMasks_.clear();
        for (size_t q = 0; q < m; ++q) {
            const uint8_t u = Usable(fixed_[q]);
            if (u == 0) continue;
            if (std::find(usableMasks_.begin(), usableMasks_.end(), u) == usableMasks_.end()) usableMasks_.push_back(u);
            group_[u * words + q / 64] |= uint64_t{1} << (q % 64);
        }
        relationsDone_.assign(static_cast<size_t>(n_), 0);
        relations_.resize(static_cast<size_t>(n_) * RelationRows * words);
        for (int32_t f = 0; f < faceCount_; ++f) {
            if (remaining_[f] < 4 || !IsSmall(f)) continue;
            const int32_t base = faceStart_[f];
            const uint32_t present = PresentLocal(f);
            const PairMask allowed = possible_[f] & ~excluded_[f];
            bool fixedFace = false;
            for (uint32_t q = present; q != 0; q &= q - 1) fixedFace = fixedFace || pairOf_[faceTiles_[base + __builtin_ctz(q)]] >= 0;
            if (fixedFace) continue;
            PairMask ruled = 0;
            for (uint32_t a = present; a != 0; a &= a - 1)
                for (uint32_t b = a & (a - 1); b != 0; b &= b - 1) {
                    const int i = __builtin_ctz(a), j = __builtin_ctz(b);
                    if (!(allowed & Bit(i, j))) continue;
                    const Move p{faceTiles_[base + i], faceTiles_[base + j]};
                    // Fixed pairs that would wait for p: a tile of p covers one of theirs, or
                    // blocks every usable side of theirs (on either tile: the pair needs the
                    // side open on both).
                    const uint64_t* ra = TileRelations(p.a, words, false);
                    const uint64_t* rb = TileRelations(p.b, words, false);
                    work_ += static_cast<int64_t>((usableMasks_.size() + 1) * words);
                    bool anyBefore = false;
                    for (size_t w = 0; w < words; ++w) {
                        uint64_t x = ra[BlocksCover * words + w] | rb[BlocksCover * words + w];
                        for (const uint8_t u : usableMasks_) {
                            uint64_t all = group_[u * words + w];
                            for (int sd = 0; sd < 4 && all != 0; ++sd)
                                if (u & (1 << sd)) all &= ra[(BlocksSide + sd) * words + w] | rb[(BlocksSide + sd) * words + w];
                            x |= all;
                        }
                        before[w] = x;
                        anyBefore = anyBefore || x != 0;
                    }
                    if (!anyBefore) continue;
                    if (!reachable) {
                        Closure(m, words);
                        reachable = true;
                    }
                    TileRelations(p.a, words, true);
                    TileRelations(p.b, words, true);
                    const uint8_t usable = Usable(p);
                    if (usable == 0) {
                        ruled |= Bit(i, j);
                        continue;
                    }
                    for (size_t w = 0; w < words; ++w) {
                        uint64_t common = ~uint64_t{0};
                        for (int sd = 0; sd < 4; ++sd)
                            if (usable & (1 << sd)) common &= ra[(WaitsSide + sd) * words + w] | rb[(WaitsSide + sd) * words + w];
                        after[w] = common | ra[WaitsCover * words + w] | rb[WaitsCover * words + w];
                    }
                    std::fill(onward, onward + words, 0);
                    for (size_t w = 0; w < words; ++w)
                        for (uint64_t bits = after[w]; bits != 0; bits &= bits - 1) {
                            const size_t q = w * 64 + static_cast<size_t>(__builtin_ctzll(bits));
                            for (size_t x = 0; x < words; ++x) onward[x] |= reach_[q * words + x];
                        }
                    bool cycle = false;
                    for (size_t w = 0; w < words && !cycle; ++w) cycle = (onward[w] & before[w]) != 0;
                    if (cycle) ruled |= Bit(i, j);
                }
            if (ruled != 0) {
                Exclude(f, ruled);
                any = true;
            }
        }
        return any;
    }

    // Tiles left from which on the wait relation among fixed pairs is worked out.
    static constexpr int32_t PropagateTiles = 32;

    // Rows of `relations_` per tile, each a set of fixed pairs: those with a tile this tile
    // covers, those with a tile whose side s this tile blocks, those with a tile covering this
    // one, those with a tile blocking side s of this one.
    static constexpr size_t BlocksCover = 0, BlocksSide = 1, WaitsCover = 5, WaitsSide = 6, RelationRows = 10;

    // A tile's relations to the fixed pairs, worked out on first use in one pass of pair
    // exclusion (a tile lies in several candidate pairs of its face).
    // `waits` picks the rows from WaitsCover on, else the rows before it: the latter are needed
    // for every candidate pair, the former only for pairs some fixed pair would wait for.
    const uint64_t* TileRelations(int32_t t, size_t words, bool waits) {
        uint64_t* row = &relations_[static_cast<size_t>(t) * RelationRows * words];
        const uint8_t part = waits ? 2 : 1;
        if (relationsDone_[t] & part) return row;
        relationsDone_[t] |= part;
        const size_t from = waits ? WaitsCover : 0, to = waits ? RelationRows : WaitsCover;
        std::fill(row + from * words, row + to * words, 0);
        const size_t tw = bits_.size();
        const uint64_t* links = &linkBits_[static_cast<size_t>(t) * RelationRows * tw];
        work_ += static_cast<int64_t>((to - from) * tw);
        for (size_t r = from; r < to; ++r)
            for (size_t w = 0; w < tw; ++w)
                for (uint64_t b = links[r * tw + w] & fixedBits_[w]; b != 0; b &= b - 1) {
                    const int32_t q = pairOf_[w * 64 + static_cast<size_t>(__builtin_ctzll(b))];
                    row[r * words + static_cast<size_t>(q) / 64] |= uint64_t{1} << (q % 64);
                    ++work_;
                }
        return row;
    }

    // reach_[i]: the fixed pairs reachable from i along the relation, i included.
    void Closure(size_t m, size_t words) {
        work_ += static_cast<int64_t>(m * m * words);
        reach_.assign(m * words, 0);
        for (size_t i = 0; i < m; ++i) {
            for (size_t w = 0; w < words; ++w) reach_[i * words + w] = waits_[i * words + w];
            reach_[i * words + i / 64] |= uint64_t{1} << (i % 64);
        }
        for (size_t k = 0; k < m; ++k)
            for (size_t i = 0; i < m; ++i)
                if (reach_[i * words + k / 64] & (uint64_t{1} << (k % 64)))
                    for (size_t w = 0; w < words; ++w) reach_[i * words + w] |= reach_[k * words + w];
    }

    void AddFixed(int32_t a, int32_t b) {
        pairOf_[a] = pairOf_[b] = static_cast<int32_t>(fixed_.size());
        fixedBits_[a / 64] |= uint64_t{1} << (a % 64);
        fixedBits_[b / 64] |= uint64_t{1} << (b % 64);
        fixed_.push_back({a, b});
    }

    bool HasCycle(size_t m, size_t words) {
        // Depth-first search with three colours, on an explicit stack.
        color_.assign(m, 0);
        std::vector<std::pair<size_t, size_t>> stack;
        for (size_t root = 0; root < m; ++root) {
            if (color_[root] != 0) continue;
            stack.push_back({root, 0});
            color_[root] = 1;
            while (!stack.empty()) {
                const size_t v = stack.back().first;
                size_t& next = stack.back().second;
                bool pushed = false;
                for (; next < m; ++next) {
                    if (!(waits_[v * words + next / 64] & (uint64_t{1} << (next % 64)))) continue;
                    if (color_[next] == 1) return true;
                    if (color_[next] == 0) {
                        color_[next] = 1;
                        const size_t w = next++;
                        stack.push_back({w, 0});
                        pushed = true;
                        break;
                    }
                }
                if (!pushed) {
                    color_[v] = 2;
                    stack.pop_back();
                }
            }
        }
        return false;
    }

    // The choices of a run: the first follows the preferred pairs and the rule-table order; the
    // later ones ignore the preferred pairs (when the deal's own pairs lead into a dead end, they
    // tend to lead there again) and order moves, and break ties between faces, by a random key
    // per tile, drawn from a fixed seed so the same board always gives the same answer.
    void Shuffle(int run) {
        noise_.assign(static_cast<size_t>(n_), 0);
        if (run == 0) return;
        uint64_t s = 0x5eed0000u + static_cast<uint64_t>(run);
        for (auto& v : noise_) v = static_cast<uint32_t>(SplitMix(s));
    }

    bool Stopped() const { return overBudget_ || cutoff_; }

    bool OutOfBudget() {
        if (Stopped()) return true;
        if (budget_.nodes > 0 && nodes_ > budget_.nodes) overBudget_ = true;
        if (budget_.work > 0 && work_ > budget_.work) overBudget_ = true;
        if (budget_.microseconds > 0 && (nodes_ & 63) == 0) {
            const auto spent = std::chrono::steady_clock::now() - start_;
            if (std::chrono::duration_cast<std::chrono::microseconds>(spent).count() > budget_.microseconds)
                overBudget_ = true;
        }
        if (!overBudget_ && nodes_ > runLimit_) cutoff_ = true;
        return Stopped();
    }

    // The position as a key: present tiles, then (face, ruled-out pairs among its present tiles)
    // for every face with any.
    uint64_t Key(std::vector<uint64_t>& key) const {
        key = bits_;
        uint64_t h = hash_;
        for (int32_t f = 0; f < faceCount_; ++f) {
            if (excluded_[f] == 0 || remaining_[f] == 0) continue;
            const uint32_t present = PresentLocal(f);
            PairMask among = 0;
            for (uint32_t m = present; m != 0; m &= m - 1)
                for (uint32_t o = m & (m - 1); o != 0; o &= o - 1) among |= Bit(__builtin_ctz(m), __builtin_ctz(o));
            const PairMask ruled = excluded_[f] & among & possible_[f];
            if (ruled == 0) continue;
            const uint64_t lo = static_cast<uint64_t>(ruled), hi = static_cast<uint64_t>(ruled >> 64);
            key.insert(key.end(), {static_cast<uint64_t>(f), lo, hi});
            uint64_t s = h ^ (static_cast<uint64_t>(f) * 0x9e3779b97f4a7c15ull) ^ lo ^ (hi * 0xff51afd7ed558ccdull);
            h = SplitMix(s);
        }
        return h;
    }

    bool Search() {
        ++nodes_;
        if (OutOfBudget()) return false;
        if (left_ == 0) return true;
        std::vector<uint64_t> entryKey;
        const uint64_t entryHash = Key(entryKey);
        if (dead_->Contains(entryHash, entryKey)) return false;
        const size_t mark = taken_.size(), exclusionMark = exclusions_.size();

        bool dead = !Reduce();
        if (!dead && left_ == 0) return true;
        std::vector<uint64_t> key;
        uint64_t hash = entryHash;
        if (!dead && mark != taken_.size()) {
            hash = Key(key);
            dead = dead_->Contains(hash, key);
        } else {
            key = entryKey;
        }
        if (!dead) {
            // The face to decide: the small face with the fewest legal pairs (fewest branches).
            int32_t best = -1;
            FaceView bestView;
            for (int32_t f = 0; f < faceCount_; ++f) {
                if (remaining_[f] == 0 || !IsSmall(f)) continue;
                const FaceView v = View(f);
                if (v.legalCount > 0 && (best < 0 || v.legalCount < bestView.legalCount ||
                                         (v.legalCount == bestView.legalCount && FaceNoise(f) > FaceNoise(best)))) {
                    best = f;
                    bestView = v;
                }
            }
            if (best >= 0) {
                if (Decide(best, bestView)) return true;
            } else if (TryLargeFaces()) {
                return true;
            }
        }
        if (!Stopped()) {
            dead_->Insert(hash, key);
            dead_->Insert(entryHash, entryKey);
        }
        Unexclude(exclusionMark);
        Unapply(mark);
        return false;
    }

    // Branches on face f: take each of its legal pairs, then wait (rule all of them out).
    bool Decide(int32_t f, const FaceView& v) {
        const int32_t base = faceStart_[f];
        std::vector<Move> moves;
        for (uint32_t m = v.present; m != 0; m &= m - 1)
            for (uint32_t o = m & (m - 1); o != 0; o &= o - 1) {
                const int i = __builtin_ctz(m), j = __builtin_ctz(o);
                if (v.legal & Bit(i, j)) moves.push_back({faceTiles_[base + i], faceTiles_[base + j]});
            }
        std::stable_sort(moves.begin(), moves.end(), [this](const Move& x, const Move& y) { return Before(x, y); });
        // When preferred pairs are known and none of these is one, waiting is tried first.
        const bool waitFirst = preferring_ && run_ == 0 && partner_[moves.front().a] != moves.front().b;
        if (waitFirst && Wait(f, v.legal)) return true;
        if (Stopped()) return false;
        for (const Move& mv : moves) {
            Apply(mv);
            if (Search()) return true;
            Unapply(taken_.size() - 1);
            if (Stopped()) return false;
        }
        return !waitFirst && Wait(f, v.legal);
    }

    bool Wait(int32_t f, PairMask legal) {
        const size_t mark = exclusions_.size();
        Exclude(f, legal);
        if (Search()) return true;
        Unexclude(mark);
        return false;
    }

    // With no small face left to decide, the next step of any clearing order is a pair of a
    // large face: try each legal one.
    bool TryLargeFaces() {
        std::vector<Move> moves;
        for (int32_t f = 0; f < faceCount_; ++f) {
            if (remaining_[f] == 0 || IsSmall(f)) continue;
            free_.clear();
            for (int32_t k = faceStart_[f]; k < faceStart_[f + 1]; ++k) {
                const int32_t t = faceTiles_[k];
                if (present_[t] && FreeSides(t) != 0) free_.push_back(t);
            }
            for (size_t i = 0; i < free_.size(); ++i)
                for (size_t j = i + 1; j < free_.size(); ++j)
                    if (FreeSides(free_[i]) & FreeSides(free_[j])) moves.push_back({free_[i], free_[j]});
        }
        std::stable_sort(moves.begin(), moves.end(), [this](const Move& x, const Move& y) { return Before(x, y); });
        for (const Move& mv : moves) {
            Apply(mv);
            if (Search()) return true;
            Unapply(taken_.size() - 1);
            if (Stopped()) return false;
        }
        return false;
    }

    // In the first run preferred pairs first; then the run's random key (none in the first run);
    // then pairs that lift most tiles' counts (they tend to open the board soonest).
    bool Before(const Move& x, const Move& y) const {
        const bool px = partner_[x.a] == x.b, py = partner_[y.a] == y.b;
        if (px != py && run_ == 0) return px;
        const uint32_t nx = noise_[x.a] ^ noise_[x.b], ny = noise_[y.a] ^ noise_[y.b];
        if (nx != ny) return nx > ny;
        return Reach(x) > Reach(y);
    }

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
    std::vector<int32_t> free_, pairOf_, hit_, partner_;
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

}  // namespace
SolveResult SolveBoard(const GameState& g, const SolveBudget& budget, SolveFrom from,
                       const std::vector<TilePair>& prefer) {
    return Solver(g, from, budget, prefer).Run();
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
            ok = ok && g.tiles[layer][s].present == 0;
            g.tiles[layer][s].present = saved[k];
        }
    return ok;
}

std::vector<TilePair> RecordedOrder(const GameState& g) {
    std::vector<TilePair> order;
    const int32_t pairs = std::clamp(g.solutionPairCount, 0, MaxTiles / 2);
    for (int32_t p = pairs - 1; p >= 0; --p) order.push_back(g.solution[p]);
    return order;
}

void StoreAsSolution(GameState& g, const std::vector<TilePair>& order) {
    const int32_t pairs = static_cast<int32_t>(std::min<size_t>(order.size(), MaxTiles / 2));
    for (int32_t p = 0; p < pairs; ++p) g.solution[p] = order[static_cast<size_t>(pairs - 1 - p)];
    g.solutionPairCount = pairs;
}

bool MakeSolutionLegal(GameState& g, const SolveBudget& budget, ClearableTally* tally) {
    ClearableTally local;
    ClearableTally& t = tally ? *tally : local;
    if (ReplayClears(g, RecordedOrder(g), SolveFrom::FullBoard)) {
        ++t.kept;
        return true;
    }
    // The deal's own pairs are mostly right: the search tries them first.
    const SolveResult r = SolveBoard(g, budget, SolveFrom::FullBoard, RecordedOrder(g));
    t.nodes += r.nodes;
    if (r.verdict == SolveVerdict::Clearable && ReplayClears(g, r.order, SolveFrom::FullBoard)) {
        StoreAsSolution(g, r.order);
        ++t.reordered;
        return true;
    }
    ++t.refused;
    return false;
}

}  // namespace tarnwick
