// The exact solver. A depth-first search over removals with:
// - rule tables: for every tile, how many present tiles cover it and how many block each of its
//   four sides, kept up to date as tiles go and come back, so a tile's open sides cost four looks;
// - a table of positions already proven dead (keyed by the set of present tiles, compared in
//   full, so a hash collision can never turn a clearable board into a dead one);
// - reductions that never lose a solution, and early detection of dead positions (below).
//
// Everything rests on one property of the rules: taking tiles away never closes anything. A tile
// is covered by present tiles above it and its sides are blocked by present tiles of its layer;
// with fewer present tiles every count only falls. So if CanPair(a, b) holds for a set P of
// present tiles, it holds for every subset of P that still holds a and b ("monotonicity").
#include "board/solver.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdlib>

#include "board/rules.h"

namespace tarnwick {
namespace {

enum Kind : uint8_t { KindTop = 0, KindBottom = 1, KindLeft = 2, KindRight = 3, KindCover = 4 };

struct Link {
    int32_t tile;
    uint8_t kind;
};

uint64_t SplitMix(uint64_t& s) {
    uint64_t z = (s += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Sets of present tiles proven dead: open addressing on the position's hash, every key checked
// word by word against the stored set.
class DeadSet {
public:
    DeadSet() { slots_.assign(1024, Slot{}); }

    bool Contains(uint64_t hash, const std::vector<uint64_t>& bits) const {
        for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (!s.used) return false;
            if (s.hash == hash && std::equal(bits.begin(), bits.end(), pool_.begin() + static_cast<std::ptrdiff_t>(s.offset)))
                return true;
        }
    }

    void Insert(uint64_t hash, const std::vector<uint64_t>& bits) {
        if (Contains(hash, bits)) return;
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Place(hash, pool_.size());
        pool_.insert(pool_.end(), bits.begin(), bits.end());
        ++count_;
    }

private:
    struct Slot {
        uint64_t hash = 0;
        size_t offset = 0;
        bool used = false;
    };

    void Place(uint64_t hash, size_t offset) {
        size_t i = hash & (slots_.size() - 1);
        while (slots_[i].used) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = Slot{hash, offset, true};
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.size() * 2, Slot{});
        for (const Slot& s : old)
            if (s.used) Place(s.hash, s.offset);
    }

    size_t count_ = 0;
    std::vector<Slot> slots_;
    std::vector<uint64_t> pool_;
};

class Solver {
public:
    Solver(const GameState& g, SolveFrom from, const SolveBudget& budget) : budget_(budget) {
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
        bool odd = false;
        for (int32_t f = 0; f < faceCount_; ++f) odd = odd || (remaining_[f] % 2 != 0);
        if (odd) {
            r.verdict = SolveVerdict::NotClearable;
            return r;
        }
        const bool cleared = Search();
        r.nodes = nodes_;
        if (cleared) {
            r.verdict = SolveVerdict::Clearable;
            for (const Move& m : taken_) r.order.push_back({ref_[m.a], ref_[m.b]});
        } else {
            r.verdict = overBudget_ ? SolveVerdict::OverBudget : SolveVerdict::NotClearable;
        }
        return r;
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
    }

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
        for (int32_t k = blocksStart_[t]; k < blocksStart_[t + 1]; ++k) {
            const Link& l = blocks_[k];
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
        for (int32_t k = blocksStart_[t]; k < blocksStart_[t + 1]; ++k) {
            const Link& l = blocks_[k];
            if (l.kind == KindCover) ++cover_[l.tile];
            else ++blocked_[static_cast<size_t>(l.tile) * 4 + l.kind];
        }
    }

    void Apply(const Move& m) {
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

    // Pairs up all of `tiles` (open sides in `sides`) so that every pair shares a side; fills
    // `pairs` and returns true when that is possible.
    static bool Match(std::vector<int32_t>& tiles, std::vector<uint8_t>& sides, size_t from, std::vector<Move>& pairs) {
        if (from == tiles.size()) return true;
        for (size_t j = from + 1; j < tiles.size(); ++j) {
            if ((sides[from] & sides[j]) == 0) continue;
            std::swap(tiles[from + 1], tiles[j]);
            std::swap(sides[from + 1], sides[j]);
            pairs.push_back({tiles[from], tiles[from + 1]});
            if (Match(tiles, sides, from + 2, pairs)) return true;
            pairs.pop_back();
            std::swap(tiles[from + 1], tiles[j]);
            std::swap(sides[from + 1], sides[j]);
        }
        return false;
    }

    // Reduction: when every remaining tile of a face can go in pairs right now, take them all.
    // Sound: let S be any clearing order from here and M the pairs taken now. Moving M to the
    // front of S and dropping S's own pairs of that face leaves every other step of S legal by
    // monotonicity (each is taken with a subset of the tiles that were present in S), and M
    // itself is legal now and stays legal pair after pair, again by monotonicity. So if the
    // position can be cleared, it can be cleared after M.
    bool TakeWholeFaces() {
        bool any = false;
        std::vector<int32_t> tiles;
        std::vector<uint8_t> sides;
        std::vector<Move> pairs;
        for (bool changed = true; changed;) {
            changed = false;
            for (int32_t f = 0; f < faceCount_; ++f) {
                const int32_t rem = remaining_[f];
                if (rem == 0 || rem > 12) continue;
                tiles.clear();
                sides.clear();
                bool allFree = true;
                for (int32_t k = faceStart_[f]; k < faceStart_[f + 1] && allFree; ++k) {
                    const int32_t t = faceTiles_[k];
                    if (!present_[t]) continue;
                    const uint8_t s = FreeSides(t);
                    if (s == 0) allFree = false;
                    tiles.push_back(t);
                    sides.push_back(s);
                }
                if (!allFree) continue;
                pairs.clear();
                if (!Match(tiles, sides, 0, pairs)) continue;
                for (const Move& m : pairs) Apply(m);
                changed = any = true;
            }
        }
        return any;
    }

    // Early dead detection on the faces with exactly two tiles left. Such a face's pair P goes
    // in one step, so "tile y of such a face is gone" means "y's face went before P". P needs
    // both tiles uncovered, so every present tile covering one of them must be gone; and P needs
    // a side s open on both, so every present tile blocking s on either must be gone. A side
    // blocked by P's own other tile can never be used (both are present until P goes); a tile of
    // P covering the other makes P impossible. The faces P must wait for are therefore those of
    // its covering tiles plus those common to the blockers of every usable side. If P has no
    // usable side, or the wait-for relation among these faces has a cycle, no order can clear
    // the board: each face in the cycle would have to go before itself. (The four-tile diagonal
    // block is the smallest such cycle.) Tiles of faces with more tiles left give no edge, which
    // only makes the test weaker, never wrong.
    bool DeadLastPairs() {
        lastPairFaces_.clear();
        for (int32_t f = 0; f < faceCount_; ++f)
            if (remaining_[f] == 2) lastPairFaces_.push_back(f);
        if (lastPairFaces_.empty()) return false;
        const size_t m = lastPairFaces_.size();
        index_.assign(static_cast<size_t>(faceCount_), -1);
        for (size_t i = 0; i < m; ++i) index_[lastPairFaces_[i]] = static_cast<int32_t>(i);
        const size_t words = (m + 63) / 64;
        waits_.assign(m * words, 0);
        std::vector<uint64_t> side(4 * words), must(words);
        for (size_t i = 0; i < m; ++i) {
            const int32_t f = lastPairFaces_[i];
            int32_t pair[2], found = 0;
            for (int32_t k = faceStart_[f]; k < faceStart_[f + 1] && found < 2; ++k)
                if (present_[faceTiles_[k]]) pair[found++] = faceTiles_[k];
            std::fill(side.begin(), side.end(), 0);
            std::fill(must.begin(), must.end(), 0);
            bool usable[4] = {true, true, true, true};
            for (int32_t p = 0; p < 2; ++p) {
                const int32_t t = pair[p];
                for (int32_t k = blockerStart_[t]; k < blockerStart_[t + 1]; ++k) {
                    const Link& l = blockers_[k];
                    if (!present_[l.tile]) continue;
                    if (l.tile == pair[1 - p]) {
                        if (l.kind == KindCover) return true;
                        usable[l.kind] = false;
                        continue;
                    }
                    const int32_t j = index_[face_[l.tile]];
                    if (j < 0) continue;
                    if (l.kind == KindCover) must[j / 64] |= uint64_t{1} << (j % 64);
                    else side[l.kind * words + j / 64] |= uint64_t{1} << (j % 64);
                }
            }
            bool anyUsable = false;
            std::vector<uint64_t> common(words, ~uint64_t{0});
            for (int s = 0; s < 4; ++s) {
                if (!usable[s]) continue;
                anyUsable = true;
                for (size_t w = 0; w < words; ++w) common[w] &= side[s * words + w];
            }
            if (!anyUsable) return true;
            for (size_t w = 0; w < words; ++w) waits_[i * words + w] = must[w] | common[w];
            if (waits_[i * words + i / 64] & (uint64_t{1} << (i % 64))) return true;
        }
        return HasCycle(m, words);
    }

    bool HasCycle(size_t m, size_t words) {
        // Iterative depth-first search with three colours.
        color_.assign(m, 0);
        std::vector<std::pair<size_t, size_t>> stack;
        for (size_t root = 0; root < m; ++root) {
            if (color_[root] != 0) continue;
            stack.push_back({root, 0});
            color_[root] = 1;
            while (!stack.empty()) {
                auto& [v, next] = stack.back();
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
                    color_[stack.back().first] = 2;
                    stack.pop_back();
                }
            }
        }
        return false;
    }

    bool OutOfBudget() {
        if (overBudget_) return true;
        if (budget_.nodes > 0 && nodes_ > budget_.nodes) overBudget_ = true;
        if (budget_.microseconds > 0 && (nodes_ & 63) == 0) {
            const auto spent = std::chrono::steady_clock::now() - start_;
            if (std::chrono::duration_cast<std::chrono::microseconds>(spent).count() > budget_.microseconds)
                overBudget_ = true;
        }
        return overBudget_;
    }

    bool Search() {
        ++nodes_;
        if (OutOfBudget()) return false;
        if (left_ == 0) return true;
        if (dead_->Contains(hash_, bits_)) return false;
        const uint64_t entryHash = hash_;
        const std::vector<uint64_t> entryBits = bits_;
        const size_t mark = taken_.size();

        TakeWholeFaces();
        if (left_ == 0) return true;
        if (mark != taken_.size() && dead_->Contains(hash_, bits_)) {
            Unapply(mark);
            return false;
        }

        bool dead = DeadLastPairs();
        std::vector<Move> moves;
        if (!dead) {
            for (int32_t f = 0; f < faceCount_; ++f) {
                if (remaining_[f] == 0) continue;
                free_.clear();
                for (int32_t k = faceStart_[f]; k < faceStart_[f + 1]; ++k) {
                    const int32_t t = faceTiles_[k];
                    if (present_[t] && FreeSides(t) != 0) free_.push_back(t);
                }
                for (size_t i = 0; i < free_.size(); ++i)
                    for (size_t j = i + 1; j < free_.size(); ++j)
                        if (FreeSides(free_[i]) & FreeSides(free_[j])) moves.push_back({free_[i], free_[j]});
            }
            // Pairs that lift most tiles' counts first: they tend to open the board soonest.
            std::stable_sort(moves.begin(), moves.end(), [this](const Move& x, const Move& y) {
                return Reach(x) > Reach(y);
            });
        }
        for (const Move& m : moves) {
            Apply(m);
            if (Search()) return true;
            Unapply(taken_.size() - 1);
            if (overBudget_) break;
        }
        if (!overBudget_) {
            dead_->Insert(hash_, bits_);
            dead_->Insert(entryHash, entryBits);
        }
        Unapply(mark);
        return false;
    }

    int32_t Reach(const Move& m) const {
        return (blocksStart_[m.a + 1] - blocksStart_[m.a]) + (blocksStart_[m.b + 1] - blocksStart_[m.b]);
    }

    SolveBudget budget_;
    int32_t n_ = 0;
    std::vector<TileRef> ref_;
    std::vector<TileSlot> rect_;
    int32_t faceCount_ = 0;
    std::vector<int32_t> face_, remaining_, faceStart_, faceTiles_;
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
    bool overBudget_ = false;
    std::chrono::steady_clock::time_point start_;
    std::vector<int32_t> free_, lastPairFaces_, index_;
    std::vector<uint64_t> waits_;
    std::vector<uint8_t> color_;
};

}  // namespace

SolveResult SolveBoard(const GameState& g, const SolveBudget& budget, SolveFrom from) {
    return Solver(g, from, budget).Run();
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

}  // namespace tarnwick
