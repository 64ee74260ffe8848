// The solver's rule tables: which tile covers or blocks which, and the sides each pair of a face can ever share.
#include "board/solver_engine.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/rules.h"

namespace tarnwick::solver_engine {

Solver::Solver(const GameState& g, SolveFrom from, const SolveBudget& budget, const std::vector<TilePair>& prefer)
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

void Solver::BuildFaces() {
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

// The static relations of the rules among the tiles on the board: for tile u, every tile b
// that covers u (`Covered`) or blocks one of u's sides (`OpenTop` ... `OpenRight`), each
// tested with the rules' own rectangle relations. Kept both ways: blockers of u, and the tiles
// that b blocks (to update their counts when b goes).
void Solver::BuildLinks(int32_t gap) {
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

void Solver::Group(const std::vector<std::pair<int32_t, Link>>& links, std::vector<int32_t>& start, std::vector<Link>& out,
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
uint8_t Solver::UsableSides(int32_t a, int32_t b) const {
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
void Solver::BuildPossiblePairs() {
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

}  // namespace tarnwick::solver_engine
