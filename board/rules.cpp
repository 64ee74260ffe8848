// The free-tile rule, the shared-open-side pairing rule, hit testing and the pair search.
#include "board/rules.h"

#include <cstdlib>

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

bool FindPairLiteral(const GameState& g, TilePair& out) {
    for (int la = UsedLayers(g) - 1; la >= 0; --la) {
        for (int sa = 0; sa < g.layerTileCount[la]; ++sa) {
            const TileRef a{la, sa};
            for (int lb = UsedLayers(g) - 1; lb >= 0; --lb) {
                for (int sb = 0; sb < g.layerTileCount[lb]; ++sb) {
                    const TileRef b{lb, sb};
                    if (a == b || g.At(a).present != 1 || g.At(b).present != 1) continue;
                    if (IsFree(g, a) && IsFree(g, b) && FacesEqual(g, a, b) && ShareOpenSide(g, a, b)) {
                        out = {a, b};
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

bool FindPair(const GameState& g, TilePair& out) { return FindPairLiteral(g, out); }

void FindHintPair(GameState& g, GameHost& host) {
    TilePair p;
    if (FindPair(g, p)) {
        g.hintPair = p;
        g.hintShown = 1;
        return;
    }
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
