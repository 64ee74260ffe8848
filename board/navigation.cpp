// Keyboard navigation among the tiles, and the place and status that describe a tile.
#include "board/navigation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "board/rules.h"

namespace tarnwick {

namespace {

// Counts are clamped to the array bounds so that every loop below indexes inside the tiles array,
// whatever the state holds.
int UsedLayers(const GameState& g) { return std::clamp(g.layerCount, 0, MaxLayers); }
int UsedSlots(const GameState& g, int layer) { return std::clamp(g.layerTileCount[layer], 0, MaxSlotsPerLayer); }

// Only a used slot with present exactly 1 counts as on the board.
bool Present(const GameState& g, TileRef t) { return IsUsedSlot(g, t) && g.At(t).present == 1; }

// Every used slot in scan order: layers top down, slots upward.
template <typename Visit>
void ForEachSlot(const GameState& g, Visit visit) {
    // Layers run from the highest used one down to 0, so ties in later searches favour the upper
    // layers.
    for (int layer = UsedLayers(g) - 1; layer >= 0; --layer)
        for (int s = 0; s < UsedSlots(g, layer); ++s) visit(TileRef{layer, s});
}

struct Box {
    int64_t x0, y0, x1, y1;  // half-open
};

// Area of the part of `face` that no box of `over` touches (boxes already clipped to it).
int64_t UncoveredArea(const Box& face, const std::vector<Box>& over) {
    // Every cell below is bounded by box edges, so a cell is either wholly inside a box or wholly
    // outside it, and testing its top-left corner decides it. Example: face 0..10 by 0..10 with
    // one box 0..5 by 0..10 gives xs {0,5,10} and ys {0,10}; only the first cell is covered (50),
    // so the result is 50.
    const int64_t whole = (face.x1 - face.x0) * (face.y1 - face.y0);
    if (over.empty()) return whole;
    std::vector<int64_t> xs{face.x0, face.x1}, ys{face.y0, face.y1};
    for (const Box& b : over) {
        xs.push_back(b.x0);
        xs.push_back(b.x1);
        ys.push_back(b.y0);
        ys.push_back(b.y1);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    int64_t covered = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            const int64_t cx = xs[i], cy = ys[j];
            for (const Box& b : over) {
                // The break counts a cell once even when several boxes overlap it.
                if (b.x0 <= cx && cx < b.x1 && b.y0 <= cy && cy < b.y1) {
                    covered += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
                    break;
                }
            }
        }
    }
    return whole - covered;
}

// Twice the drawn centre, so that centres stay whole numbers.
void Centre2(const GameState& g, TileRef t, int64_t& x, int64_t& y) {
    const DrawnRect r = DrawnRectOf(g, t);
    // Example: left 10, width 5 gives 25, a centre of 12.5 kept as a whole number.
    x = 2 * static_cast<int64_t>(r.left) + r.width;
    y = 2 * static_cast<int64_t>(r.top) + r.height;
}

int64_t Overlap(const TileSlot& a, const TileSlot& b) {
    const int64_t w = std::min<int64_t>(a.right(), b.right()) - std::max(a.x, b.x);
    const int64_t h = std::min<int64_t>(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

DrawnRect DrawnRectOf(const GameState& g, TileRef t) {
    const TileSlot& s = g.At(t);
    // Higher layers are drawn shifted up and left by layerStep per layer: layer 2 with step 6
    // moves 12 pixels.
    const int32_t shift = t.layer * g.layerStep;
    return {s.x - shift, s.y - shift, s.width, s.height};
}

bool SeenFromAbove(const GameState& g, TileRef t) {
    if (!Present(g, t)) return false;
    const DrawnRect r = DrawnRectOf(g, t);
    // A degenerate face has no area to show.
    if (r.width <= 0 || r.height <= 0) return false;
    const Box face{r.left, r.top, static_cast<int64_t>(r.left) + r.width, static_cast<int64_t>(r.top) + r.height};
    // The covering box of each higher tile is widened right and down by the layer step, its drawn
    // side edge; a negative step adds nothing.
    const int64_t side = std::max(g.layerStep, 0);
    std::vector<Box> over;
    for (int layer = t.layer + 1; layer < UsedLayers(g); ++layer) {
        for (int s = 0; s < UsedSlots(g, layer); ++s) {
            const TileRef u{layer, s};
            if (g.At(u).present != 1) continue;
            const DrawnRect o = DrawnRectOf(g, u);
            // Each box is clipped to the face, as UncoveredArea requires.
            Box b{std::max<int64_t>(o.left, face.x0), std::max<int64_t>(o.top, face.y0),
                  std::min<int64_t>(static_cast<int64_t>(o.left) + o.width + side, face.x1),
                  std::min<int64_t>(static_cast<int64_t>(o.top) + o.height + side, face.y1)};
            if (b.x0 < b.x1 && b.y0 < b.y1) over.push_back(b);
        }
    }
    const int64_t whole = (face.x1 - face.x0) * (face.y1 - face.y0);
    // A tile counts as seen when at least a tenth of its face is uncovered: a 100 by 100 face
    // needs 1000 uncovered pixels.
    return UncoveredArea(face, over) * 10 >= whole;
}

std::vector<TileRef> TilesSeenFromAbove(const GameState& g) {
    std::vector<TileRef> out;
    ForEachSlot(g, [&](TileRef t) {
        if (SeenFromAbove(g, t)) out.push_back(t);
    });
    return out;
}

TileRef NeighbourInDirection(const GameState& g, TileRef from, NavDirection dir) {
    // The starting tile need not be present, only a used slot; candidates are only tiles seen from
    // above.
    if (!IsUsedSlot(g, from)) return TileRef::None();
    int64_t fx, fy;
    Centre2(g, from, fx, fy);
    const TileSlot& a = g.At(from);
    const bool across = dir == NavDirection::Left || dir == NavDirection::Right;
    const int64_t extent = across ? a.width : a.height;
    TileRef best = TileRef::None();
    int64_t bestScore = std::numeric_limits<int64_t>::max();
    for (TileRef t : TilesSeenFromAbove(g)) {
        if (t == from) continue;
        int64_t tx, ty;
        Centre2(g, t, tx, ty);
        const int64_t dx = tx - fx, dy = ty - fy;
        int64_t along = 0, aside = 0;
        switch (dir) {
        case NavDirection::Left: along = -dx; aside = std::abs(dy); break;
        case NavDirection::Right: along = dx; aside = std::abs(dy); break;
        case NavDirection::Up: along = -dy; aside = std::abs(dx); break;
        case NavDirection::Down: along = dy; aside = std::abs(dx); break;
        }
        // Centres are doubled: more than a quarter of the tile along the direction (so the tiles of
        // its own stack, a layer step away, do not count), within the cone of twice that aside.
        if (along * 2 <= extent || aside > 2 * along) continue;
        // Sideways distance weighs double. Example, moving right: a doubled offset of 100 across
        // and 20 down gives along 100 and aside 20, a score of 140.
        const int64_t score = along + 2 * aside;
        // Strictly better only: ties keep the earlier tile in scan order.
        if (score < bestScore) {
            bestScore = score;
            best = t;
        }
    }
    return best;
}

TileRef StackNeighbour(const GameState& g, TileRef from, bool up) {
    if (!IsUsedSlot(g, from)) return TileRef::None();
    const TileSlot& a = g.At(from);
    const int step = up ? 1 : -1;
    // Layers are searched outward from the tile's own layer, and the first layer holding any
    // overlapping present tile decides the result.
    for (int layer = from.layer + step; layer >= 0 && layer < UsedLayers(g); layer += step) {
        TileRef best = TileRef::None();
        int64_t bestOverlap = 0;
        for (int s = 0; s < UsedSlots(g, layer); ++s) {
            const TileSlot& b = g.tiles[layer][s];
            if (b.present != 1) continue;
            const int64_t o = Overlap(a, b);
            // Overlap uses the slot geometry without the layer shift; a tile that only touches the
            // edge scores 0 and is never picked, and ties keep the lower slot.
            if (o > bestOverlap) {
                bestOverlap = o;
                best = {layer, s};
            }
        }
        if (!best.IsNone()) return best;
    }
    return TileRef::None();
}

TileRef NextFreeTile(const GameState& g, TileRef from, bool backward) {
    std::vector<TileRef> order;
    int at = -1;
    ForEachSlot(g, [&](TileRef t) {
        if (t == from) at = static_cast<int>(order.size());
        order.push_back(t);
    });
    const int n = static_cast<int>(order.size());
    if (n == 0) return TileRef::None();
    // From outside the board, forward starts at the first slot and backward at the last.
    if (at < 0) at = backward ? 0 : n - 1;
    for (int k = 1; k <= n; ++k) {
        // The double modulo wraps negative indices: with 5 slots, at 0 and going backward, k = 1
        // gives index 4. At k = n the search reaches the start itself, so a lone free tile is
        // found again.
        const TileRef t = order[static_cast<size_t>(((backward ? at - k : at + k) % n + n) % n)];
        if (Present(g, t) && IsFree(g, t)) return t;
    }
    return TileRef::None();
}

TileRef FirstFreeTile(const GameState& g) {
    TileRef first = TileRef::None();
    ForEachSlot(g, [&](TileRef t) {
        // The first match in scan order wins.
        if (first.IsNone() && Present(g, t) && IsFree(g, t)) first = t;
    });
    if (!first.IsNone()) return first;
    // With no free tile left, the cursor falls back to the first visible tile, or none when
    // nothing is visible.
    const std::vector<TileRef> seen = TilesSeenFromAbove(g);
    return seen.empty() ? TileRef::None() : seen.front();
}

TileRef KeepOnBoard(const GameState& g, TileRef cursor) {
    if (Present(g, cursor)) return cursor;
    // A reference outside the used slots restarts at the first free tile.
    if (!IsUsedSlot(g, cursor)) return FirstFreeTile(g);
    int64_t cx, cy;
    Centre2(g, cursor, cx, cy);
    TileRef best = TileRef::None();
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (TileRef t : TilesSeenFromAbove(g)) {
        int64_t tx, ty;
        Centre2(g, t, tx, ty);
        // Squared distance between doubled centres; a strict comparison lets the earlier tile in
        // scan order win ties, and the result is none when no tile is seen from above.
        const int64_t d = (tx - cx) * (tx - cx) + (ty - cy) * (ty - cy);
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

TileStatus StatusOf(const GameState& g, TileRef t) {
    // Covered is checked first, so a covered tile never reports NoOpenSide.
    if (Covered(g, t)) return TileStatus::Covered;
    return IsFree(g, t) ? TileStatus::Free : TileStatus::NoOpenSide;
}

TilePlace PlaceOf(const GameState& g, TileRef t) {
    if (!IsUsedSlot(g, t)) return {};
    const TileSlot& a = g.At(t);
    const int n = UsedSlots(g, t.layer);
    // Rows: the distinct tops of the layer's slots, a top within a quarter of a tile's height of
    // the row's first top belonging to that row.
    std::vector<int32_t> tops;
    for (int s = 0; s < n; ++s) tops.push_back(g.tiles[t.layer][s].y);
    std::sort(tops.begin(), tops.end());
    // The tolerance is taken from the described tile's own height. Example: height 40 gives 10, so
    // tops 100, 104 and 130 form rows starting at 100 and 130, with 104 joining the first.
    const int32_t tolerance = std::max(a.height / 4, 1);
    std::vector<int32_t> rowStarts;
    for (int32_t y : tops)
        if (rowStarts.empty() || y - rowStarts.back() >= tolerance) rowStarts.push_back(y);
    int row = 0;
    for (size_t r = 0; r < rowStarts.size(); ++r)
        if (rowStarts[r] <= a.y) row = static_cast<int>(r);
    const int32_t rowTop = rowStarts.empty() ? a.y : rowStarts[static_cast<size_t>(row)];
    // The last row is open-ended, so every lower top falls in it.
    const int32_t rowEnd = static_cast<size_t>(row) + 1 < rowStarts.size()
                               ? rowStarts[static_cast<size_t>(row) + 1]
                               : std::numeric_limits<int32_t>::max();
    int column = 1;
    for (int s = 0; s < n; ++s) {
        const TileSlot& b = g.tiles[t.layer][s];
        if (s == t.slot || b.y < rowTop || b.y >= rowEnd) continue;
        // Tiles with the same x are ordered by slot index, so two tiles never share a column
        // number.
        if (b.x < a.x || (b.x == a.x && s < t.slot)) ++column;
    }
    // Layer, row and column are all counted from 1.
    return {t.layer + 1, row + 1, column};
}

}  // namespace tarnwick
