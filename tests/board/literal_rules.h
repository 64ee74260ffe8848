// The free-tile, open-side, deal-row and face-kind rules written out once more, straight from the
// rules of the game and sharing no code with the board library, so that the literal references
// built on them can show a fault in the game's own versions.
#pragma once

#include <array>
#include <cstdint>

#include "board/game_state.h"
#include "board/host.h"
#include "board/tileset.h"

namespace tarnwick::testing::literal {

inline int32_t Right(const TileSlot& t) { return t.x + t.width; }
inline int32_t Bottom(const TileSlot& t) { return t.y + t.height; }
inline bool StrictlyBetween(int32_t lo, int32_t v, int32_t hi) { return lo < v && v < hi; }
inline int32_t Layers(const GameState& g) { return g.layerCount < 0 ? 0 : (g.layerCount > 20 ? 20 : g.layerCount); }
inline int32_t Gap(const GameState& g) { return g.boardWidth * 60 / 1024; }

// Some corner of b strictly inside a.
inline bool CornerInside(const TileSlot& a, const TileSlot& b) {
    const bool topOrBottomIn = literal::StrictlyBetween(a.y, b.y, literal::Bottom(a)) ||
                               literal::StrictlyBetween(a.y, literal::Bottom(b), literal::Bottom(a));
    return (literal::StrictlyBetween(a.x, b.x, literal::Right(a)) && topOrBottomIn) ||
           (literal::StrictlyBetween(a.x, literal::Right(b), literal::Right(a)) && topOrBottomIn);
}

// Same x and width, and identical or overlapping vertically.
inline bool SameColumnOverlap(const TileSlot& a, const TileSlot& b) {
    if (!(a.x == b.x && a.width == b.width)) return false;
    if (a.y == b.y && a.height == b.height) return true;
    return literal::StrictlyBetween(a.y, b.y, literal::Bottom(a)) ||
           literal::StrictlyBetween(a.y, literal::Bottom(b), literal::Bottom(a)) ||
           literal::StrictlyBetween(b.y, a.y, literal::Bottom(b)) ||
           literal::StrictlyBetween(b.y, literal::Bottom(a), literal::Bottom(b));
}

inline bool SameRow(const TileSlot& a, const TileSlot& b) {
    return b.y == a.y || literal::StrictlyBetween(a.y, b.y, literal::Bottom(a)) ||
           literal::StrictlyBetween(a.y, literal::Bottom(b), literal::Bottom(a));
}

inline bool SameColumn(const TileSlot& a, const TileSlot& b) {
    const int32_t d = a.x > b.x ? a.x - b.x : b.x - a.x;
    return d < a.width / 2 + 1;
}

inline const TileSlot& Slot(const GameState& g, TileRef t) { return g.tiles[t.layer][t.slot]; }

inline bool Covered(const GameState& g, TileRef t) {
    const TileSlot& a = literal::Slot(g, t);
    for (int32_t l = t.layer + 1; l < literal::Layers(g); ++l)
        for (int32_t s = 0; s < g.layerTileCount[l]; ++s) {
            const TileSlot& b = g.tiles[l][s];
            if (b.present == 1 && (literal::CornerInside(a, b) || literal::SameColumnOverlap(a, b))) return true;
        }
    return false;
}

enum class Side { Top, Bottom, Left, Right };

// Open on a side when no other present tile of its own layer closes that side.
inline bool Open(const GameState& g, TileRef t, Side side) {
    const TileSlot& a = literal::Slot(g, t);
    for (int32_t s = 0; s < g.layerTileCount[t.layer]; ++s) {
        if (s == t.slot) continue;
        const TileSlot& b = g.tiles[t.layer][s];
        if (b.present != 1) continue;
        bool closes = false;
        switch (side) {
            case Side::Left:
                closes = literal::SameRow(a, b) && literal::Right(b) - a.x < 10;
                break;
            case Side::Right:
                closes = literal::SameRow(a, b) && literal::Right(b) - a.x > literal::Gap(g);
                break;
            case Side::Top:
                closes = literal::SameColumn(a, b) && a.y - literal::Bottom(b) >= 0;
                break;
            case Side::Bottom:
                closes = literal::SameColumn(a, b) && a.y - literal::Bottom(b) < 0;
                break;
        }
        if (closes) return false;
    }
    return true;
}

inline bool IsFree(const GameState& g, TileRef t) {
    return !literal::Covered(g, t) && (literal::Open(g, t, Side::Top) || literal::Open(g, t, Side::Left) ||
                                       literal::Open(g, t, Side::Right) || literal::Open(g, t, Side::Bottom));
}

inline bool ShareOpenSide(const GameState& g, TileRef a, TileRef b) {
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right})
        if (literal::Open(g, a, side) && literal::Open(g, b, side)) return true;
    return false;
}

// One row for the deal: tops less than 5 apart, or a top or bottom of either strictly inside the other.
inline bool DealRow(const TileSlot& a, const TileSlot& b) {
    const int64_t dy = static_cast<int64_t>(a.y) - b.y;
    return (dy < 5 && dy > -5) || literal::StrictlyBetween(a.y, b.y, literal::Bottom(a)) ||
           literal::StrictlyBetween(a.y, literal::Bottom(b), literal::Bottom(a)) ||
           literal::StrictlyBetween(b.y, a.y, literal::Bottom(b)) ||
           literal::StrictlyBetween(b.y, literal::Bottom(a), literal::Bottom(b));
}

// Which tileset entries serve as the n face kinds: all of them in order when there are no more
// than n, else n distinct entries drawn from the tick count and the generator.
inline void ChooseFaceKinds(GameState& g, GameHost& host, const Tileset& ts, int32_t n) {
    const int32_t entries = ts.entryCount;
    if (entries < 1) return;
    if (n >= entries) {
        for (int32_t k = 0; k < entries; ++k) g.faceChoice[k] = k;
        return;
    }
    std::array<bool, MaxTilesetEntries> used{};
    for (int32_t k = 0; k < n; ++k) {
        uint32_t e = host.Ticks() % static_cast<uint32_t>(entries);
        while (used[e]) {
            const int32_t r = g.rng.Next();  // drawn before the tick count is read
            e = (static_cast<uint32_t>(r) + host.Ticks()) % static_cast<uint32_t>(entries);
        }
        g.faceChoice[k] = static_cast<int32_t>(e);
        used[e] = true;
    }
}

}  // namespace tarnwick::testing::literal
