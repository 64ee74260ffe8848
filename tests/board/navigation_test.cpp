// Keyboard navigation on small layered boards: arrows among the tiles seen from above, moves
// through a stack, the free tiles in scan order, a tile taken from under the cursor, and the place
// and status that name a tile.
#include <gtest/gtest.h>

#include <vector>

#include "board/navigation.h"
#include "tests/board/hand_board.h"

namespace tarnwick {
namespace {

using testing::kTileH;
using testing::kTileW;
using testing::PlaceTile;

constexpr TileRef kNone{-1, -1};

// Layer 0: a three-by-three block at (100, 100), slots 0..8 in reading order. Layer 1: slot 0
// exactly on the centre (0, 4), drawn `step` pixels up and left; slot 1 astride the right column's
// top two tiles (0, 2) and (0, 5), half a tile to the right of them. Apart, at (500, 100), a single
// tile (0, 9) and a tile on it (1, 2) and one on that (2, 0).
std::unique_ptr<GameState> LayeredBoard(int32_t step) {
    auto g = testing::EmptyGame();
    g->layerStep = step;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) PlaceTile(*g, 0, 100 + c * kTileW, 100 + r * kTileH, r * 3 + c);
    PlaceTile(*g, 1, 100 + kTileW, 100 + kTileH, 20);
    PlaceTile(*g, 1, 100 + 2 * kTileW + kTileW / 2, 100 + kTileH / 2, 21);
    PlaceTile(*g, 0, 500, 100, 30);
    PlaceTile(*g, 1, 500, 100, 31);
    PlaceTile(*g, 2, 500, 100, 32);
    return g;
}

TEST(Navigation, TilesSeenFromAboveFollowTheDrawnLayers) {
    for (int32_t step : {0, 6}) {
        auto g = LayeredBoard(step);
        const std::vector<TileRef> seen = TilesSeenFromAbove(*g);
        // Scan order: layer 2, layer 1, then layer 0 without the tiles hidden under a tile exactly
        // on them (the centre, and the lower two of the separate stack). The right column's top two
        // show half their faces beside the tile astride them.
        const std::vector<TileRef> want = {{2, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}, {0, 2}, {0, 3},
                                           {0, 5}, {0, 6}, {0, 7}, {0, 8}};
        EXPECT_EQ(seen, want) << "layer step " << step;
    }
    // A tile is seen when at least a tenth of its face shows beside the face and side of a tile
    // on it: strips of three pixels along its top and left edges show 13 %, strips of one 4 %.
    auto g = testing::EmptyGame();
    g->layerStep = 3;
    PlaceTile(*g, 0, 100, 100, 1);
    PlaceTile(*g, 1, 100 + 6, 100 + 6, 2);
    EXPECT_TRUE(SeenFromAbove(*g, {0, 0}));
    g->tiles[1][0].x = 100 + 4;
    g->tiles[1][0].y = 100 + 4;
    EXPECT_FALSE(SeenFromAbove(*g, {0, 0}));
}

TEST(Navigation, ArrowsMoveToTheNearestTileSeenFromAbove) {
    struct Case {
        TileRef from;
        NavDirection dir;
        TileRef want;
    };
    const Case cases[] = {
        // Along a row and a column, over the hidden centre to the tile on it.
        {{0, 3}, NavDirection::Right, {1, 0}},
        {{1, 0}, NavDirection::Right, {0, 5}},
        {{0, 1}, NavDirection::Down, {1, 0}},
        {{1, 0}, NavDirection::Up, {0, 1}},
        {{1, 0}, NavDirection::Left, {0, 3}},
        // From the top middle to the right: the tile beside it in its row, not the one astride.
        {{0, 1}, NavDirection::Right, {0, 2}},
        // Beyond the right column: the tile astride it, half a tile further and half a row down,
        // comes before the separate stack's top far to the right in the same row.
        {{0, 2}, NavDirection::Right, {1, 1}},
        {{1, 1}, NavDirection::Right, {2, 0}},
        // Nothing further that way.
        {{2, 0}, NavDirection::Right, kNone},
        {{0, 0}, NavDirection::Up, kNone},
        {{0, 6}, NavDirection::Left, kNone},
        // From a hidden tile (reached through its stack) the arrows lead out, not to the tile on
        // it a layer step away.
        {{0, 4}, NavDirection::Left, {0, 3}},
        {{0, 4}, NavDirection::Up, {0, 1}},
        // Far below but much further aside: outside the cone.
        {{2, 0}, NavDirection::Down, kNone},
    };
    for (int32_t step : {0, 6}) {
        auto g = LayeredBoard(step);
        for (const Case& c : cases) {
            EXPECT_EQ(NeighbourInDirection(*g, c.from, c.dir), c.want)
                << "from (" << c.from.layer << "," << c.from.slot << ") dir " << static_cast<int>(c.dir)
                << " step " << step;
        }
    }
    // Drawn flat, the tile straight below comes before the nearer one astride, which lies half a
    // row down but almost as far aside.
    auto flat = LayeredBoard(0);
    EXPECT_EQ(NeighbourInDirection(*flat, {0, 2}, NavDirection::Down), (TileRef{0, 5}));
}

TEST(Navigation, PageUpAndDownWalkTheStack) {
    auto g = LayeredBoard(6);
    EXPECT_EQ(StackNeighbour(*g, {0, 9}, true), (TileRef{1, 2}));
    EXPECT_EQ(StackNeighbour(*g, {1, 2}, true), (TileRef{2, 0}));
    EXPECT_EQ(StackNeighbour(*g, {2, 0}, true), kNone);
    EXPECT_EQ(StackNeighbour(*g, {2, 0}, false), (TileRef{1, 2}));
    EXPECT_EQ(StackNeighbour(*g, {0, 9}, false), kNone);
    // Astride two tiles, down goes to the one it overlaps more; a gap in the stack is skipped.
    g->tiles[1][1].y = 100 + kTileH / 2 + 10;  // now more over (0, 5) than over (0, 2)
    EXPECT_EQ(StackNeighbour(*g, {1, 1}, false), (TileRef{0, 5}));
    g->tiles[1][2].present = 0;
    EXPECT_EQ(StackNeighbour(*g, {2, 0}, false), (TileRef{0, 9}));
    EXPECT_EQ(StackNeighbour(*g, {0, 9}, true), (TileRef{2, 0}));
}

TEST(Navigation, TabCyclesTheFreeTilesInScanOrder) {
    auto g = LayeredBoard(6);
    // Free: the top tiles of both stacks, and on layer 0 every tile with nothing on it (the centre
    // and the right column's top two are covered, and so is the bottom of the separate stack).
    const std::vector<TileRef> ring = {{2, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}, {0, 3}, {0, 6}, {0, 7}, {0, 8}};
    EXPECT_EQ(FirstFreeTile(*g), ring.front());
    TileRef t = kNone;
    std::vector<TileRef> forward, backward;
    for (size_t i = 0; i < ring.size() + 1; ++i) forward.push_back(t = NextFreeTile(*g, t, false));
    t = kNone;
    for (size_t i = 0; i < ring.size() + 1; ++i) backward.push_back(t = NextFreeTile(*g, t, true));
    std::vector<TileRef> wantForward = ring;
    wantForward.push_back(ring.front());
    std::vector<TileRef> wantBackward(ring.rbegin(), ring.rend());
    wantBackward.push_back(ring.back());
    EXPECT_EQ(forward, wantForward);
    EXPECT_EQ(backward, wantBackward);
    // From a tile that is not free, the next free one after it in scan order.
    EXPECT_EQ(NextFreeTile(*g, {0, 4}, false), (TileRef{0, 6}));
    EXPECT_EQ(NextFreeTile(*g, {0, 4}, true), (TileRef{0, 3}));
    // No free tile at all.
    auto empty = testing::EmptyGame();
    EXPECT_EQ(NextFreeTile(*empty, kNone, false), kNone);
    EXPECT_EQ(FirstFreeTile(*empty), kNone);
}

TEST(Navigation, CursorMovesToTheNearestTileWhenItsTileGoes) {
    auto g = LayeredBoard(6);
    EXPECT_EQ(KeepOnBoard(*g, {0, 3}), (TileRef{0, 3})) << "a present tile keeps the cursor";
    // The tile on the centre goes: the centre comes into view and is the nearest.
    g->tiles[1][0].present = 0;
    EXPECT_EQ(KeepOnBoard(*g, {1, 0}), (TileRef{0, 4}));
    // The left column goes: the middle row's left tile is nearest to the top left.
    g->tiles[0][0].present = 0;
    g->tiles[0][3].present = 0;
    g->tiles[0][6].present = 0;
    EXPECT_EQ(KeepOnBoard(*g, {0, 3}), (TileRef{0, 4}));
    EXPECT_EQ(KeepOnBoard(*g, {0, 0}), (TileRef{0, 1}));
    // A reference outside the board (a smaller board was loaded) starts at the first free tile.
    EXPECT_EQ(KeepOnBoard(*g, {5, 7}), FirstFreeTile(*g));
    // An empty board leaves no cursor.
    for (int l = 0; l < g->layerCount; ++l)
        for (int s = 0; s < g->layerTileCount[l]; ++s) g->tiles[l][s].present = 0;
    EXPECT_EQ(KeepOnBoard(*g, {0, 4}), kNone);
}

TEST(Navigation, StatusAndPlaceOfATile) {
    auto g = LayeredBoard(6);
    EXPECT_EQ(StatusOf(*g, {0, 0}), TileStatus::Free);
    EXPECT_EQ(StatusOf(*g, {0, 4}), TileStatus::Covered);
    EXPECT_EQ(StatusOf(*g, {0, 2}), TileStatus::Covered) << "half under the tile astride";
    struct Case {
        TileRef t;
        TilePlace want;
    };
    const Case cases[] = {
        {{0, 0}, {1, 1, 1}}, {{0, 5}, {1, 2, 3}}, {{0, 9}, {1, 1, 4}},  // the separate tile ends row 1
        // Layer 1's tiles stand half a row apart: three rows of one.
        {{1, 0}, {2, 3, 1}}, {{1, 1}, {2, 2, 1}}, {{1, 2}, {2, 1, 1}}, {{2, 0}, {3, 1, 1}},
    };
    for (const Case& c : cases) {
        const TilePlace p = PlaceOf(*g, c.t);
        EXPECT_EQ(p.layer, c.want.layer);
        EXPECT_EQ(p.row, c.want.row) << c.t.layer << "," << c.t.slot;
        EXPECT_EQ(p.column, c.want.column) << c.t.layer << "," << c.t.slot;
    }
    // Uncovered but closed in on all four sides.
    g->tiles[1][0].present = 0;
    EXPECT_EQ(StatusOf(*g, {0, 4}), TileStatus::NoOpenSide);
    // Places count every slot, so taking tiles away renames none.
    g->tiles[0][3].present = 0;
    g->tiles[0][4].present = 0;
    for (int s : {0, 1, 2, 9}) g->tiles[0][s].present = 0;  // the whole first row
    const TilePlace p = PlaceOf(*g, {0, 5});
    EXPECT_EQ(p.row, 2);
    EXPECT_EQ(p.column, 3);
}

}  // namespace
}  // namespace tarnwick
