// Free tiles, the shared-open-side pairing rule, hit testing across layers and the pair search.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>
#include <random>

#include "board/rules.h"
#include "tests/board/literal_pair_search.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

struct Rect {
    int x, y, w, h;
};

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        g = std::make_unique<GameState>();
        g->boardWidth = 1024;  // row gap 60
        g->layerCount = 0;
    }
    TileRef Put(int layer, Rect r, int face = 0, int present = 1) {
        const int s = g->layerTileCount[layer]++;
        g->tiles[layer][s] = {r.x, r.y, r.w, r.h, face, present};
        if (layer + 1 > g->layerCount) g->layerCount = layer + 1;
        return {layer, s};
    }
    // A row of three with tiles above and below both ends: the left end is open only on the left,
    // the right end only on the right.
    std::pair<TileRef, TileRef> LeftOnlyAndRightOnly(int face) {
        const TileRef left = Put(0, {100, 200, 48, 66}, face);
        Put(0, {148, 200, 48, 66}, 20);
        const TileRef right = Put(0, {196, 200, 48, 66}, face);
        Put(0, {100, 134, 48, 66}, 21);
        Put(0, {100, 266, 48, 66}, 22);
        Put(0, {196, 134, 48, 66}, 23);
        Put(0, {196, 266, 48, 66}, 24);
        return {left, right};
    }
    std::unique_ptr<GameState> g;
};

constexpr Rect kA{100, 100, 48, 66};

TEST_F(RulesTest, CoveringByTilesOfHigherLayers) {
    struct Case {
        const char* name;
        int aLayer, bLayer;
        Rect b;
        int bPresent;
        bool covered;
    };
    const Case cases[] = {
        {"same rectangle", 0, 1, kA, 1, true},
        {"half a tile right, same top", 0, 1, {124, 100, 48, 66}, 1, false},
        {"half a tile right and down", 0, 1, {124, 133, 48, 66}, 1, true},
        {"half a tile left and up", 0, 1, {76, 67, 48, 66}, 1, true},
        {"same column, half a tile down", 0, 1, {100, 133, 48, 66}, 1, true},
        {"same column, half a tile up", 0, 1, {100, 67, 48, 66}, 1, true},
        {"same x, other width, same top", 0, 1, {100, 100, 40, 66}, 1, false},
        {"edge to edge on the right", 0, 1, {148, 133, 48, 66}, 1, false},
        {"edge to edge below", 0, 1, {124, 166, 48, 66}, 1, false},
        {"small tile strictly inside", 0, 1, {110, 110, 20, 20}, 1, true},
        {"larger tile around it, no corner inside", 0, 1, {90, 90, 70, 90}, 1, false},
        {"removed tile", 0, 1, kA, 0, false},
        {"two layers up", 0, 3, {124, 133, 48, 66}, 1, true},
        {"lower layer", 1, 0, kA, 1, false},
        {"same layer", 0, 0, kA, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const TileRef a = Put(c.aLayer, kA);
        Put(c.bLayer, c.b, 1, c.bPresent);
        EXPECT_EQ(Covered(*g, a), c.covered);
        EXPECT_EQ(IsFree(*g, a), !c.covered);  // a has no neighbour in its own layer but b
        if (c.aLayer != c.bLayer) {
            EXPECT_TRUE(OpenTop(*g, a) && OpenBottom(*g, a));
        }
    }
}

TEST_F(RulesTest, SideTestsAgainstOneNeighbour) {
    // Tile a at x 200, y 200, 48 x 66; one neighbour b in its layer. Left uses a fixed 10 pixels,
    // right the row gap, which scales with the board width (60 at 1024, 35 at 600).
    struct Case {
        const char* name;
        int boardWidth;
        Rect b;
        int bPresent;
        bool left, right, top, bottom;
    };
    const Case cases[] = {
        {"left neighbour", 1024, {152, 200, 48, 66}, 1, false, true, true, true},
        {"far left in the row", 1024, {0, 200, 48, 66}, 1, false, true, true, true},
        {"reaches 9 px into a", 1024, {161, 200, 48, 66}, 1, false, true, true, true},
        {"reaches 10 px into a", 1024, {162, 200, 48, 66}, 1, true, true, true, true},
        {"right neighbour", 1024, {248, 200, 48, 66}, 1, true, false, true, true},
        {"far right in the row", 1024, {900, 200, 48, 66}, 1, true, false, true, true},
        {"right edge 60 past a.x", 1024, {240, 200, 20, 66}, 1, true, true, true, true},
        {"right edge 61 past a.x", 1024, {241, 200, 20, 66}, 1, true, false, true, true},
        {"right edge 40 past a.x, wide board", 1024, {226, 200, 14, 66}, 1, true, true, true, true},
        {"right edge 40 past a.x, narrow board", 600, {226, 200, 14, 66}, 1, true, false, true, true},
        {"row: top strictly inside a", 1024, {248, 265, 48, 66}, 1, true, false, true, true},
        {"row: top on a's bottom", 1024, {248, 266, 48, 66}, 1, true, true, true, true},
        {"row: bottom strictly inside a", 1024, {248, 135, 48, 66}, 1, true, false, true, true},
        {"row: bottom on a's top", 1024, {248, 134, 48, 66}, 1, true, true, true, true},
        {"column: touching above", 1024, {200, 134, 48, 66}, 1, true, true, false, true},
        {"column: far above", 1024, {200, 0, 48, 66}, 1, true, true, false, true},
        {"column: below", 1024, {200, 266, 48, 66}, 1, true, true, true, false},
        {"column: 24 px aside", 1024, {224, 134, 48, 66}, 1, true, true, false, true},
        {"column: 25 px aside", 1024, {225, 134, 48, 66}, 1, true, true, true, true},
        {"column: overlapping from above counts as below", 1024, {200, 180, 48, 66}, 1, true, true, true, false},
        {"removed neighbour", 1024, {152, 200, 48, 66}, 0, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g->boardWidth = c.boardWidth;
        const TileRef a = Put(0, {200, 200, 48, 66});
        Put(0, c.b, 1, c.bPresent);
        EXPECT_EQ(OpenLeft(*g, a), c.left);
        EXPECT_EQ(OpenRight(*g, a), c.right);
        EXPECT_EQ(OpenTop(*g, a), c.top);
        EXPECT_EQ(OpenBottom(*g, a), c.bottom);
    }
}

TEST_F(RulesTest, NeighboursInOtherLayersDoNotCloseSides) {
    const TileRef a = Put(0, {200, 200, 48, 66});
    Put(1, {152, 200, 48, 66});
    Put(1, {248, 200, 48, 66});
    Put(1, {200, 134, 48, 66});
    Put(1, {200, 266, 48, 66});
    EXPECT_TRUE(OpenLeft(*g, a) && OpenRight(*g, a) && OpenTop(*g, a) && OpenBottom(*g, a));
}

TEST_F(RulesTest, FreeTiles) {
    // A lone tile is open on all four sides.
    const TileRef lone = Put(0, {600, 600, 48, 66});
    EXPECT_TRUE(IsFree(*g, lone));
    // Middle of a row, with tiles above and below it: closed on every side though nothing lies on it.
    const TileRef first = Put(0, {152, 200, 48, 66});
    const TileRef mid = Put(0, {200, 200, 48, 66});
    Put(0, {248, 200, 48, 66});
    Put(0, {200, 134, 48, 66});
    Put(0, {200, 266, 48, 66});
    EXPECT_FALSE(Covered(*g, mid));
    EXPECT_FALSE(IsFree(*g, mid));
    EXPECT_TRUE(IsFree(*g, first));  // open on the left
    // Open sides do not help a covered tile.
    Put(1, {624, 633, 48, 66});
    EXPECT_FALSE(IsFree(*g, lone));
}

TEST_F(RulesTest, SingleRowLayerPairsEqualFacesWhateverLiesBetween) {
    const TileRef a = Put(0, {0, 100, 48, 66}, 1);
    const TileRef mid1 = Put(0, {48, 100, 48, 66}, 2);
    Put(0, {96, 100, 48, 66}, 3);
    const TileRef b = Put(0, {144, 100, 48, 66}, 1);
    EXPECT_TRUE(IsFree(*g, mid1));  // no column neighbour: open at the top and the bottom
    EXPECT_TRUE(CanPair(*g, a, b));
    TilePair p;
    ASSERT_TRUE(FindPair(*g, p));
    EXPECT_EQ(p, (TilePair{a, b}));
}

TEST_F(RulesTest, EqualFacesOpenOnOppositeSidesDoNotPair) {
    const auto [left, right] = LeftOnlyAndRightOnly(7);
    EXPECT_TRUE(IsFree(*g, left));
    EXPECT_TRUE(IsFree(*g, right));
    EXPECT_TRUE(OpenLeft(*g, left) && !OpenRight(*g, left) && !OpenTop(*g, left) && !OpenBottom(*g, left));
    EXPECT_TRUE(OpenRight(*g, right) && !OpenLeft(*g, right) && !OpenTop(*g, right) && !OpenBottom(*g, right));
    EXPECT_FALSE(CanPair(*g, left, right));
    TilePair p;
    EXPECT_FALSE(FindPair(*g, p));
    EXPECT_EQ(AnyPairLeft(*g), 0);
    // A third tile of that face, alone and open everywhere, pairs with the first of them in scan order.
    const TileRef lone = Put(0, {800, 600, 48, 66}, 7);
    ASSERT_TRUE(FindPair(*g, p));
    EXPECT_EQ(p, (TilePair{left, lone}));
    EXPECT_EQ(AnyPairLeft(*g), 1);
}

TEST_F(RulesTest, PairSearchOrder) {
    // A lower pair comes earlier in slot order, but A runs over the top layer first.
    Put(0, {0, 0, 48, 66}, 4);
    Put(0, {0, 300, 48, 66}, 4);
    const TileRef lowerEight = Put(0, {600, 0, 48, 66}, 8);
    const TileRef upperEight = Put(1, {300, 400, 48, 66}, 8);
    TilePair p;
    ASSERT_TRUE(FindPair(*g, p));
    EXPECT_EQ(p, (TilePair{upperEight, lowerEight}));
    // B too runs over the top layer first: a second upper tile of that face wins over the lower one.
    const TileRef upperEight2 = Put(1, {900, 400, 48, 66}, 8);
    ASSERT_TRUE(FindPair(*g, p));
    EXPECT_EQ(p, (TilePair{upperEight, upperEight2}));
    // Removed tiles are skipped, as A and as B.
    g->At(upperEight).present = 0;
    ASSERT_TRUE(FindPair(*g, p));
    EXPECT_EQ(p, (TilePair{upperEight2, lowerEight}));
    g->At(upperEight2).present = 0;
    g->At(lowerEight).present = 0;
    ASSERT_TRUE(FindPair(*g, p));
    EXPECT_EQ(p, (TilePair{TileRef{0, 0}, TileRef{0, 1}}));
}

TEST_F(RulesTest, HitTestAcrossLayers) {
    g->layerStep = 6;
    Put(0, {100, 100, 48, 66});  // drawn at 100..147 x 100..165
    Put(1, {100, 100, 48, 66});  // drawn at 94..141 x 94..159
    Put(0, {400, 100, 48, 66});
    Put(0, {424, 100, 48, 66});  // overlaps the previous slot in the same layer
    Put(3, {700, 100, 48, 66});  // drawn at 682..729 x 82..147; layer 2 is empty
    struct Case {
        int x, y;
        TileRef want;
    };
    const Case cases[] = {
        {120, 120, {1, 0}}, {94, 94, {1, 0}},   {141, 159, {1, 0}},  {142, 120, {0, 0}},
        {145, 120, {0, 0}}, {120, 163, {0, 0}}, {147, 165, {0, 0}},  {148, 120, TileRef::None()},
        {93, 120, TileRef::None()}, {430, 120, {0, 1}}, {460, 120, {0, 2}}, {682, 82, {3, 0}},
        {729, 147, {3, 0}}, {730, 120, TileRef::None()}, {700, 148, TileRef::None()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitTest(*g, c.x, c.y), c.want) << c.x << "," << c.y;
    }
    g->tiles[1][0].present = 0;
    EXPECT_EQ(HitTest(*g, 120, 120), (TileRef{0, 0}));
    EXPECT_EQ(HitTest(*g, 96, 96), TileRef::None());
}

TEST_F(RulesTest, HintShowsThePairOrWarns) {
    testing::FakeHost host;
    const TileRef a = Put(0, {0, 0, 48, 66}, 3);
    const TileRef b = Put(0, {500, 500, 48, 66}, 3);
    FindHintPair(*g, host);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g->hintShown, 1);
    EXPECT_EQ(g->hintPair, (TilePair{a, b}));

    g->At(b).face = 4;
    FindHintPair(*g, host);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "     No matches left! \n     Game Over ! \n You may restore original configuration \n using the "
              "option << Restart game>> \n Also, you may start a new game! \n\n         We wish you good luck!!!");
    EXPECT_EQ(host.messages[0].caption, "Awarning");
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(host.messages[0].owner, MessageOwner::None);
    EXPECT_EQ(g->hintShown, 0);
}

TEST_F(RulesTest, PainterQueries) {
    const TileRef a = Put(0, {200, 200, 48, 66});
    EXPECT_FALSE(CoveredExactly(*g, a));
    const TileRef over = Put(1, {200, 200, 48, 66});
    EXPECT_TRUE(CoveredExactly(*g, a));
    g->At(over).x = 201;
    EXPECT_FALSE(CoveredExactly(*g, a));
    g->At(over).x = 200;
    g->At(over).present = 0;
    EXPECT_FALSE(CoveredExactly(*g, a));

    // OpenLeftWide: a same-row neighbour reaching less than the row gap past a.x closes it.
    const TileRef near = Put(0, {159, 200, 100, 66});  // right edge 59 past a.x
    EXPECT_FALSE(OpenLeftWide(*g, a));
    g->At(near).x = 160;  // 60 past
    EXPECT_TRUE(OpenLeftWide(*g, a));
    g->At(near).present = 0;

    // NoTileJustAbove: a same-column neighbour whose bottom is 0 to 4 pixels above a's top.
    EXPECT_TRUE(NoTileJustAbove(*g, a));
    const TileRef up = Put(0, {200, 134, 48, 66});  // gap 0
    EXPECT_FALSE(NoTileJustAbove(*g, a));
    g->At(up).y = 130;  // gap 4
    EXPECT_FALSE(NoTileJustAbove(*g, a));
    g->At(up).y = 129;  // gap 5
    EXPECT_TRUE(NoTileJustAbove(*g, a));
    g->At(up).y = 266;  // below
    EXPECT_TRUE(NoTileJustAbove(*g, a));
}

// The game's free-tile and open-side rules give what the rules as written give, for every
// present tile and every pair of present tiles of one face.
void ExpectRulesAsWritten(const GameState& g, int board) {
    using testing::literal::Side;
    std::vector<TileRef> present;
    for (int layer = 0; layer < g.layerCount; ++layer)
        for (int s = 0; s < g.layerTileCount[layer]; ++s)
            if (g.tiles[layer][s].present == 1) present.push_back({layer, s});
    for (TileRef t : present) {
        ASSERT_EQ(Covered(g, t), testing::literal::Covered(g, t)) << "board " << board;
        ASSERT_EQ(OpenTop(g, t), testing::literal::Open(g, t, Side::Top)) << "board " << board;
        ASSERT_EQ(OpenBottom(g, t), testing::literal::Open(g, t, Side::Bottom)) << "board " << board;
        ASSERT_EQ(OpenLeft(g, t), testing::literal::Open(g, t, Side::Left)) << "board " << board;
        ASSERT_EQ(OpenRight(g, t), testing::literal::Open(g, t, Side::Right)) << "board " << board;
        ASSERT_EQ(IsFree(g, t), testing::literal::IsFree(g, t)) << "board " << board;
        for (TileRef u : present) {
            if (g.At(u).face != g.At(t).face) continue;
            ASSERT_EQ(ShareOpenSide(g, t, u), testing::literal::ShareOpenSide(g, t, u)) << "board " << board;
        }
    }
}

// Random boards of every kind: one or many layers, tiles on coarse or fine grids, or in small
// clusters whose members sit at the offsets where the side and covering tolerances flip; odd
// sizes, random presence and faces. The fast search must return exactly the literal scan's pair,
// at every step of playing the board out, and agree with it that none is left at the end; both
// ends, a cleared board and one stuck with tiles left, must come up often.
TEST(PairSearch, FastSearchMatchesTheLiteralScan) {
    std::mt19937 rng(20261212);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int widths[] = {48, 48, 48, 24, 47, 49, 1, 0, 96};
    const int heights[] = {66, 66, 66, 33, 65, 67, 1, 0};
    const int boardWidths[] = {1024, 1024, 800, 1600, 600, 50};
    const int xSteps[] = {48, 48, 24, 12, 6, 2};
    const int ySteps[] = {66, 66, 33, 11, 3};
    const int clusterDx[] = {0, 0, -38, -37, -39, 48, -48, 12, 11, 13, 24, 25, -24, -25, 47, 49, 1, -1, 2, -2};
    const int clusterDy[] = {0, 0, 66, -66, 65, -65, 67, -67, 33, -33, 1, -1};
    int pairsCompared = 0, cleared = 0, stuck = 0;
    for (int board = 0; board < 900; ++board) {
        auto g = std::make_unique<GameState>();
        g->boardWidth = boardWidths[pick(6)];
        const int kind = pick(5);
        const bool clusters = kind == 4;
        g->layerCount = kind == 0 ? 1 : (kind == 3 ? 1 + pick(20) : 1 + pick(6));
        const int perLayer = kind == 3 ? 8 : 30;
        const int faces = 1 + pick(board % 3 == 0 ? 40 : 6);
        const int presentPercent = 40 + pick(61);
        const bool stacked = pick(2) == 0;  // layers share one grid, shifted by half tiles
        const int xStep = xSteps[pick(6)], yStep = ySteps[pick(5)];
        for (int layer = 0; layer < g->layerCount; ++layer) {
            const int n = pick(perLayer + 1);
            g->layerTileCount[layer] = n;
            for (int s = 0; s < n; ++s) {
                TileSlot& t = g->tiles[layer][s];
                if (clusters) {
                    t.x = pick(4) * 200 + 100 + clusterDx[pick(20)];
                    t.y = pick(3) * 200 + 100 + clusterDy[pick(12)];
                } else {
                    const int jitter = pick(4) == 0 ? pick(7) - 3 : 0;
                    const int shiftX = stacked ? layer * 24 * pick(2) : 0;
                    const int shiftY = stacked ? layer * 33 * pick(2) : 0;
                    t.x = pick(480 / xStep) * xStep + shiftX + jitter;
                    t.y = pick(400 / yStep) * yStep + shiftY + (pick(5) == 0 ? pick(7) - 3 : 0);
                }
                t.width = pick(3) == 0 ? widths[pick(9)] : 48;
                t.height = pick(3) == 0 ? heights[pick(8)] : 66;
                t.face = pick(faces);
                t.present = pick(100) < presentPercent ? 1 : 0;
            }
        }
        // Every step takes two present tiles, so the play-out ends within half the tiles.
        for (int step = 0;; ++step) {
            ASSERT_LE(step, MaxTiles / 2) << "board " << board;
            if (step == 0) ExpectRulesAsWritten(*g, board);
            TilePair fast{{-9, -9}, {-9, -9}}, literal{{-9, -9}, {-9, -9}};
            const bool foundFast = FindPair(*g, fast);
            const bool foundLiteral = testing::FindPairLiteral(*g, literal);
            ASSERT_EQ(foundFast, foundLiteral) << "board " << board << " step " << step;
            ASSERT_EQ(AnyPairLeft(*g), foundLiteral ? 1 : 0) << "board " << board << " step " << step;
            if (!foundLiteral) break;
            ASSERT_EQ(fast, literal) << "board " << board << " step " << step;
            ++pairsCompared;
            g->At(literal.first).present = 0;
            g->At(literal.second).present = 0;
        }
        int left = 0;
        for (int layer = 0; layer < g->layerCount; ++layer)
            for (int s = 0; s < g->layerTileCount[layer]; ++s) left += g->tiles[layer][s].present;
        ExpectRulesAsWritten(*g, board);
        (left == 0 ? cleared : stuck)++;
    }
    // Many pairs found, and both ends reached many times, or the comparison proves little.
    EXPECT_GT(pairsCompared, 5000);
    EXPECT_GT(cleared, 50);
    EXPECT_GT(stuck, 50);
}

}  // namespace
}  // namespace tarnwick
