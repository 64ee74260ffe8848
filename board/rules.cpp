// The free-tile rule, the shared-open-side pairing rule, hit testing and the pair search.
#include "board/rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tarnwick {
namespace {

bool Between(int32_t lo, int32_t v, int32_t hi) { return lo < v && v < hi; }

int UsedLayers(const GameState& g) { return g.layerCount < MaxLayers ? g.layerCount : MaxLayers; }

}  // namespace

bool CornerInside(const TileSlot& a, const TileSlot& b) {
    const bool yIn = Between(a.y, b.y, a.bottom()) || Between(a.y, b.bottom(), a.bottom());
    return (Between(a.x, b.x, a.right()) && yIn) || (Between(a.x, b.right(), a.right()) && yIn);
}

bool SameColumnOverlap(const TileSlot& a, const TileSlot& b) {
    if (a.x != b.x || a.width != b.width) return false;
    if (a.y == b.y && a.height == b.height) return true;
    return Between(a.y, b.y, a.bottom()) || Between(a.y, b.bottom(), a.bottom()) ||
           Between(b.y, a.y, b.bottom()) || Between(b.y, a.bottom(), b.bottom());
}

bool SameRowForSides(const TileSlot& a, const TileSlot& b) {
    return b.y == a.y || Between(a.y, b.y, a.bottom()) || Between(a.y, b.bottom(), a.bottom());
}

bool SameColumnForSides(const TileSlot& a, const TileSlot& b) {
    return std::abs(a.x - b.x) < a.width / 2 + 1;
}

bool Covered(const GameState& g, TileRef t) {
    const TileSlot& a = g.At(t);
    for (int layer = t.layer + 1; layer < UsedLayers(g); ++layer) {
        for (int s = 0; s < g.layerTileCount[layer]; ++s) {
            const TileSlot& b = g.tiles[layer][s];
            if (b.present == 1 && (CornerInside(a, b) || SameColumnOverlap(a, b))) return true;
        }
    }
    return false;
}

namespace {

// Runs `blocks` over the present tiles of t's own layer other than t; true when none blocks.
template <typename Blocks>
bool NoNeighbour(const GameState& g, TileRef t, Blocks blocks) {
    const TileSlot& a = g.At(t);
    for (int s = 0; s < g.layerTileCount[t.layer]; ++s) {
        if (s == t.slot) continue;
        const TileSlot& b = g.tiles[t.layer][s];
        if (b.present == 1 && blocks(a, b)) return false;
    }
    return true;
}

}  // namespace

bool OpenLeft(const GameState& g, TileRef t) {
    return NoNeighbour(g, t, [](const TileSlot& a, const TileSlot& b) {
        return SameRowForSides(a, b) && b.right() - a.x < 10;
    });
}

bool OpenRight(const GameState& g, TileRef t) {
    const int32_t gap = RowGap(g);
    return NoNeighbour(g, t, [gap](const TileSlot& a, const TileSlot& b) {
        return SameRowForSides(a, b) && b.right() - a.x > gap;
    });
}

bool OpenTop(const GameState& g, TileRef t) {
    return NoNeighbour(g, t, [](const TileSlot& a, const TileSlot& b) {
        return SameColumnForSides(a, b) && a.y - b.bottom() >= 0;
    });
}

bool OpenBottom(const GameState& g, TileRef t) {
    return NoNeighbour(g, t, [](const TileSlot& a, const TileSlot& b) {
        return SameColumnForSides(a, b) && a.y - b.bottom() < 0;
    });
}

bool IsFree(const GameState& g, TileRef t) {
    if (Covered(g, t)) return false;
    return OpenTop(g, t) || OpenLeft(g, t) || OpenRight(g, t) || OpenBottom(g, t);
}

bool FacesEqual(const GameState& g, TileRef a, TileRef b) { return g.At(a).face == g.At(b).face; }

bool ShareOpenSide(const GameState& g, TileRef a, TileRef b) {
    return (OpenTop(g, a) && OpenTop(g, b)) || (OpenBottom(g, a) && OpenBottom(g, b)) ||
           (OpenLeft(g, a) && OpenLeft(g, b)) || (OpenRight(g, a) && OpenRight(g, b));
}

bool CanPair(const GameState& g, TileRef a, TileRef b) {
    return IsFree(g, a) && IsFree(g, b) && FacesEqual(g, a, b) && ShareOpenSide(g, a, b);
}

TileRef HitTest(const GameState& g, int32_t px, int32_t py) {
    for (int layer = UsedLayers(g) - 1; layer >= 0; --layer) {
        const int32_t shift = layer * g.layerStep;
        for (int s = 0; s < g.layerTileCount[layer]; ++s) {
            const TileSlot& t = g.tiles[layer][s];
            if (t.present != 1) continue;
            const int32_t left = t.x - shift, top = t.y - shift;
            if (left <= px && px < left + t.width && top <= py && py < top + t.height) return {layer, s};
        }
    }
    return TileRef::None();
}

namespace {

enum SideBit : uint8_t { SideTop = 1, SideBottom = 2, SideLeft = 4, SideRight = 8 };

// One layer's present tiles sorted by one coordinate, with the range of the matching extent, so
// that a query for "tiles whose span can reach [from, to)" visits only a narrow band of them.
struct LayerIndex {
    std::vector<std::pair<int32_t, int>> byStart;  // (x or y, tile index)
    int32_t minExtent = 0;
    int32_t maxExtent = 0;

    // Visits every tile whose start equals `at`, or whose start or end lies strictly between `at`
    // and `at` + `extent`, and possibly a few more; stops early when `visit` returns true.
    template <typename Visit>
    bool Any(int32_t at, int32_t extent, Visit visit) const {
        if (byStart.empty()) return false;
        const int64_t a = at, end = static_cast<int64_t>(at) + extent;
        const int64_t lo = std::min(a, a + 1 - maxExtent);
        const int64_t hi = std::max({a, end - 1, end - 1 - minExtent});
        auto it = std::lower_bound(byStart.begin(), byStart.end(), lo,
                                   [](const std::pair<int32_t, int>& e, int64_t v) { return e.first < v; });
        for (; it != byStart.end() && it->first <= hi; ++it)
            if (visit(it->second)) return true;
        return false;
    }
};

// The present tiles in scan order (layers top down, slots upward) with what the pair search
// needs of each: whether it is free and on which sides it is open. Every rule is evaluated once
// per tile instead of once per candidate pair, and only against the tiles that can affect it.
class PairScan {
public:
    explicit PairScan(const GameState& g) : gap_(RowGap(g)) {
        layers_ = UsedLayers(g);
        for (int layer = layers_ - 1; layer >= 0; --layer) {
            begin_[layer] = static_cast<int>(tile_.size());
            const int n = std::clamp(g.layerTileCount[layer], 0, MaxSlotsPerLayer);
            for (int s = 0; s < n; ++s) {
                const TileSlot& t = g.tiles[layer][s];
                if (t.present != 1) continue;
                tile_.push_back(&t);
                ref_.push_back({layer, s});
            }
            end_[layer] = static_cast<int>(tile_.size());
            Index(layer);
        }
        open_.assign(tile_.size(), 0);
        for (int i = 0; i < static_cast<int>(tile_.size()); ++i)
            if (!CoveredAt(ref_[i].layer, *tile_[i])) open_[i] = OpenSides(ref_[i].layer, i);
    }

    bool First(TilePair& out) const {
        // Free tiles (uncovered, some side open) grouped by face, each group in scan order; per
        // group and side the first two members open on that side. A's partner is the earliest
        // group member other than A sharing one of A's open sides: exactly the B at which the
        // pairwise scan would stop.
        std::vector<std::pair<int32_t, int>> byFace;
        for (int i = 0; i < static_cast<int>(tile_.size()); ++i)
            if (open_[i]) byFace.push_back({tile_[i]->face, i});
        std::sort(byFace.begin(), byFace.end());
        struct Group {
            int first[4] = {-1, -1, -1, -1};
            int second[4] = {-1, -1, -1, -1};
        };
        std::vector<Group> groups;
        std::vector<int> groupOf(tile_.size(), -1);
        for (size_t k = 0; k < byFace.size(); ++k) {
            if (k == 0 || byFace[k].first != byFace[k - 1].first) groups.emplace_back();
            Group& grp = groups.back();
            const int i = byFace[k].second;
            groupOf[i] = static_cast<int>(groups.size()) - 1;
            for (int side = 0; side < 4; ++side) {
                if (!(open_[i] & (1 << side))) continue;
                if (grp.first[side] < 0) grp.first[side] = i;
                else if (grp.second[side] < 0) grp.second[side] = i;
            }
        }
        for (int a = 0; a < static_cast<int>(tile_.size()); ++a) {
            if (!open_[a]) continue;
            const Group& grp = groups[groupOf[a]];
            int best = -1;
            for (int side = 0; side < 4; ++side) {
                if (!(open_[a] & (1 << side))) continue;
                const int b = grp.first[side] == a ? grp.second[side] : grp.first[side];
                if (b >= 0 && (best < 0 || b < best)) best = b;
            }
            if (best >= 0) {
                out = {ref_[a], ref_[best]};
                return true;
            }
        }
        return false;
    }

private:
    void Index(int layer) {
        LayerIndex& bx = byX_[layer];
        LayerIndex& by = byY_[layer];
        for (int i = begin_[layer]; i < end_[layer]; ++i) {
            const TileSlot& t = *tile_[i];
            const bool first = i == begin_[layer];
            bx.byStart.push_back({t.x, i});
            by.byStart.push_back({t.y, i});
            bx.minExtent = first ? t.width : std::min(bx.minExtent, t.width);
            bx.maxExtent = first ? t.width : std::max(bx.maxExtent, t.width);
            by.minExtent = first ? t.height : std::min(by.minExtent, t.height);
            by.maxExtent = first ? t.height : std::max(by.maxExtent, t.height);
        }
        std::sort(bx.byStart.begin(), bx.byStart.end());
        std::sort(by.byStart.begin(), by.byStart.end());
    }

    // A covering tile has its left edge on a's, or its left or right edge strictly inside a's span.
    bool CoveredAt(int layer, const TileSlot& a) const {
        for (int up = layer + 1; up < layers_; ++up) {
            if (byX_[up].Any(a.x, a.width, [&](int j) {
                    const TileSlot& b = *tile_[j];
                    return CornerInside(a, b) || SameColumnOverlap(a, b);
                }))
                return true;
        }
        return false;
    }

    // The four side tests of tile i against the other present tiles of its layer, as a bit set.
    // Row neighbours have their top on a's or their top or bottom inside a's height; column
    // neighbours have their left edge within half a's width of a's.
    uint8_t OpenSides(int layer, int i) const {
        const TileSlot& a = *tile_[i];
        bool left = true, right = true, top = true, bottom = true;
        byY_[layer].Any(a.y, a.height, [&](int j) {
            const TileSlot& b = *tile_[j];
            if (j != i && SameRowForSides(a, b)) {
                const int32_t reach = b.right() - a.x;
                if (reach < 10) left = false;
                if (reach > gap_) right = false;
            }
            return !left && !right;
        });
        const int32_t half = a.width / 2;
        if (half >= 0) {
            const auto& col = byX_[layer].byStart;
            auto it = std::lower_bound(col.begin(), col.end(), static_cast<int64_t>(a.x) - half,
                                       [](const std::pair<int32_t, int>& e, int64_t v) { return e.first < v; });
            for (; it != col.end() && it->first <= static_cast<int64_t>(a.x) + half && (top || bottom); ++it) {
                const TileSlot& b = *tile_[it->second];
                if (it->second == i || !SameColumnForSides(a, b)) continue;
                if (a.y - b.bottom() >= 0) top = false;
                else bottom = false;
            }
        }
        return static_cast<uint8_t>((top ? SideTop : 0) | (bottom ? SideBottom : 0) | (left ? SideLeft : 0) |
                                    (right ? SideRight : 0));
    }

    const int32_t gap_;
    int layers_ = 0;
    std::vector<const TileSlot*> tile_;
    std::vector<TileRef> ref_;
    std::vector<uint8_t> open_;  // open sides of uncovered tiles; 0 for tiles that are not free
    int begin_[MaxLayers] = {};
    int end_[MaxLayers] = {};
    LayerIndex byX_[MaxLayers];
    LayerIndex byY_[MaxLayers];
};

}  // namespace

bool FindPair(const GameState& g, TilePair& out) { return PairScan(g).First(out); }

void FindHintPair(GameState& g, GameHost& host) {
    TilePair p;
    if (FindPair(g, p)) {
        g.hintPair = p;
        g.hintShown = 1;
        return;
    }
    host.Tell(BoardNews::NoMatchesLeft, TileRef::None(), TileRef::None());
    host.ShowMessage(MsgNoMatchesLeft, CaptionAwarning, MessageButtons::Ok, MessageOwner::None);
    g.hintShown = 0;
}

int AnyPairLeft(const GameState& g) {
    TilePair p;
    return FindPair(g, p) ? 1 : 0;
}

bool CoveredExactly(const GameState& g, TileRef t) {
    const TileSlot& a = g.At(t);
    for (int layer = t.layer + 1; layer < UsedLayers(g); ++layer) {
        for (int s = 0; s < g.layerTileCount[layer]; ++s) {
            const TileSlot& b = g.tiles[layer][s];
            if (b.present == 1 && b.x == a.x && b.y == a.y && b.width == a.width && b.height == a.height)
                return true;
        }
    }
    return false;
}

bool OpenLeftWide(const GameState& g, TileRef t) {
    const int32_t gap = RowGap(g);
    return NoNeighbour(g, t, [gap](const TileSlot& a, const TileSlot& b) {
        return SameRowForSides(a, b) && b.right() - a.x < gap;
    });
}

bool NoTileJustAbove(const GameState& g, TileRef t) {
    return NoNeighbour(g, t, [](const TileSlot& a, const TileSlot& b) {
        const int32_t d = a.y - b.bottom();
        return SameColumnForSides(a, b) && d >= 0 && d < 5;
    });
}

}  // namespace tarnwick
