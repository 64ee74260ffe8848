// The solver against a plain exhaustive search on thousands of small boards, and the boards that
// show why it is needed: the four-tile diagonal dead end and a board only a non-greedy order clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <unordered_set>
#include <vector>

#include "board/deal.h"
#include "board/rules.h"
#include "board/solver.h"
#include "tests/board/deal_support.h"
#include "tests/board/hand_board.h"

namespace tarnwick {
namespace {

using testing::PlaceTile;

// Plain exhaustive search straight on the play rule: tries every pair `CanPair` accepts, in every
// order, with no reductions and no pruning. Positions met before are remembered so that each is
// searched once; the outcome of a position does not depend on the way it was reached.
class Exhaustive {
public:
    explicit Exhaustive(GameState& g) : g_(g) {
        for (int l = 0; l < g.layerCount; ++l)
            for (int s = 0; s < g.layerTileCount[l]; ++s)
                if (g.tiles[l][s].present == 1) tiles_.push_back({l, s});
    }
    bool Clears() {
        const bool result = Search((uint32_t{1} << tiles_.size()) - 1);
        for (const TileRef& t : tiles_) g_.At(t).present = 1;
        return result;
    }

private:
    bool Search(uint32_t mask) {
        if (mask == 0) return true;
        if (dead_.count(mask)) return false;
        for (size_t i = 0; i < tiles_.size(); ++i) g_.At(tiles_[i]).present = (mask >> i) & 1;
        for (size_t i = 0; i < tiles_.size(); ++i) {
            if (!((mask >> i) & 1)) continue;
            for (size_t j = i + 1; j < tiles_.size(); ++j) {
                if (!((mask >> j) & 1)) continue;
                for (size_t k = 0; k < tiles_.size(); ++k) g_.At(tiles_[k]).present = (mask >> k) & 1;
                if (CanPair(g_, tiles_[i], tiles_[j]) &&
                    Search(mask & ~(uint32_t{1} << i) & ~(uint32_t{1} << j)))
                    return true;
            }
        }
        dead_.insert(mask);
        return false;
    }

    GameState& g_;
    std::vector<TileRef> tiles_;
    std::unordered_set<uint32_t> dead_;
};

// The first removable pair in scan order, again and again (what a player following every hint
// does); true when that clears the board. The board is left as it was.
bool HintPlayerClears(GameState& g) {
    std::vector<TileRef> taken;
    TilePair p;
    while (FindPair(g, p)) {
        g.At(p.first).present = 0;
        g.At(p.second).present = 0;
        taken.push_back(p.first);
        taken.push_back(p.second);
    }
    const bool cleared = testing::PresentCount(g) == 0;
    for (const TileRef& t : taken) g.At(t).present = 1;
    return cleared;
}

// Two tiles in each of two touching rows, equal faces on the diagonals: every tile is free, but
// each pair's tiles are open on opposite sides, and neither pair can go before the other.
void DiagonalBlock(GameState& g, int32_t x, int32_t y, int32_t faceA, int32_t faceB) {
    PlaceTile(g, 0, x, y, faceA);
    PlaceTile(g, 0, x + testing::kTileW, y, faceB);
    PlaceTile(g, 0, x, y + testing::kTileH, faceB);
    PlaceTile(g, 0, x + testing::kTileW, y + testing::kTileH, faceA);
}

TEST(SolverTest, DiagonalBlockIsProvenDead) {
    auto g = testing::EmptyGame();
    DiagonalBlock(*g, 100, 100, 1, 2);
    TilePair p;
    ASSERT_FALSE(FindPair(*g, p));
    const SolveResult r = SolveBoard(*g);
    EXPECT_EQ(r.verdict, SolveVerdict::NotClearable);
    EXPECT_TRUE(r.order.empty());
}

TEST(SolverTest, ClearsABoardOnlyANonGreedyOrderClears) {
    // The diagonal block's face 1 has two more copies on the layer above, free and pairable with
    // each other. Taking those two together (the first pair in scan order) leaves the dead block;
    // pairing each with one of the block's face-1 tiles opens the block.
    auto g = testing::EmptyGame();
    DiagonalBlock(*g, 100, 100, 1, 2);
    PlaceTile(*g, 1, 400, 100, 1);
    PlaceTile(*g, 1, 600, 100, 1);
    ASSERT_FALSE(HintPlayerClears(*g));
    const SolveResult r = SolveBoard(*g);
    ASSERT_EQ(r.verdict, SolveVerdict::Clearable);
    EXPECT_TRUE(ReplayClears(*g, r.order, SolveFrom::AsItStands));
    EXPECT_EQ(testing::PresentCount(*g), 6);
}

TEST(SolverTest, BudgetRunsOutAsOverBudgetNotAsDead) {
    // Four tiles of one face, one of them under another: the first pair must take the upper one
    // and so needs a choice, which a budget of a single node, or of a single table entry, does
    // not allow.
    auto g = testing::EmptyGame();
    PlaceTile(*g, 0, 100, 100, 7);
    PlaceTile(*g, 1, 100, 100, 7);
    PlaceTile(*g, 0, 300, 300, 7);
    PlaceTile(*g, 0, 500, 500, 7);
    EXPECT_EQ(SolveBoard(*g, {1, 0}).verdict, SolveVerdict::OverBudget);
    const SolveResult work = SolveBoard(*g, {0, 1});
    EXPECT_EQ(work.verdict, SolveVerdict::OverBudget);
    EXPECT_GT(work.work, 1);
    const SolveResult r = SolveBoard(*g);
    ASSERT_EQ(r.verdict, SolveVerdict::Clearable);
    EXPECT_TRUE(ReplayClears(*g, r.order, SolveFrom::AsItStands));
}

TEST(SolverTest, SolvesTheBoardAsItStandsOrInFull) {
    // The dead block with its face-1 tiles taken already is clearable as it stands; put back in
    // full it is not.
    auto g = testing::EmptyGame();
    DiagonalBlock(*g, 100, 100, 1, 2);
    g->tiles[0][0].present = 0;
    g->tiles[0][3].present = 0;
    const SolveResult now = SolveBoard(*g);
    ASSERT_EQ(now.verdict, SolveVerdict::Clearable);
    ASSERT_EQ(now.order.size(), 1u);
    EXPECT_TRUE(ReplayClears(*g, now.order, SolveFrom::AsItStands));
    EXPECT_FALSE(ReplayClears(*g, now.order, SolveFrom::FullBoard));
    EXPECT_EQ(g->tiles[0][0].present, 0);
    EXPECT_EQ(g->tiles[0][1].present, 1);
    EXPECT_EQ(SolveBoard(*g, {}, SolveFrom::FullBoard).verdict, SolveVerdict::NotClearable);
}

TEST(SolverTest, ReplayRefusesIllegalAndIncompleteOrders) {
    auto g = testing::EmptyGame();
    DiagonalBlock(*g, 100, 100, 1, 2);
    PlaceTile(*g, 1, 400, 100, 1);
    PlaceTile(*g, 1, 600, 100, 1);
    const TileRef tl{0, 0}, tr{0, 1}, bl{0, 2}, br{0, 3}, x1{1, 0}, x2{1, 1};
    struct Case {
        const char* what;
        std::vector<TilePair> order;
        bool clears;
    };
    const Case cases[] = {
        {"legal", {{tl, x1}, {br, x2}, {tr, bl}}, true},
        {"pair open on opposite sides", {{x1, x2}, {tl, br}, {tr, bl}}, false},
        {"one pair short", {{tl, x1}, {br, x2}}, false},
        {"a tile taken twice", {{tl, x1}, {tl, x1}, {br, x2}, {tr, bl}}, false},
        {"a tile with itself", {{x1, x1}}, false},
        {"a slot beyond the layer", {{x1, TileRef{1, 5}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReplayClears(*g, c.order, SolveFrom::AsItStands), c.clears);
        EXPECT_EQ(testing::PresentCount(*g), 6);
    }
}

TEST(SolverTest, FacesWithAnOddCountAreNeverClearable) {
    auto g = testing::EmptyGame();
    PlaceTile(*g, 0, 100, 100, 3);
    PlaceTile(*g, 0, 300, 300, 3);
    PlaceTile(*g, 0, 500, 500, 3);
    PlaceTile(*g, 0, 700, 500, 4);
    EXPECT_EQ(SolveBoard(*g).verdict, SolveVerdict::NotClearable);
}

TEST(SolverTest, RecordedOrderAndStoredSolutionRunOppositeWays) {
    auto g = testing::EmptyGame();
    const std::vector<TilePair> order = {{{0, 0}, {0, 1}}, {{0, 2}, {0, 3}}, {{1, 0}, {1, 1}}};
    StoreAsSolution(*g, order);
    ASSERT_EQ(g->solutionPairCount, 3);
    EXPECT_EQ(g->solution[0], order[2]);
    EXPECT_EQ(g->solution[2], order[0]);
    EXPECT_EQ(RecordedOrder(*g), order);
}

// Faces of more than twelve tiles are searched over plain orders of their pairs.
TEST(SolverTest, LargeFacesAgreeWithExhaustiveSearch) {
    struct Case {
        const char* what;
        int rows, columns, layers;
    };
    const Case cases[] = {{"one row of fourteen", 1, 14, 1}, {"two rows of eight", 2, 8, 1},
                          {"two rows of seven under a row of four", 2, 7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = testing::EmptyGame();
        for (int r = 0; r < c.rows; ++r)
            for (int k = 0; k < c.columns; ++k)
                PlaceTile(*g, 0, 100 + k * testing::kTileW, 100 + r * testing::kTileH, 1);
        if (c.layers > 1)
            for (int k = 0; k < 4; ++k) PlaceTile(*g, 1, 120 + k * testing::kTileW, 125, 1);
        const bool expected = Exhaustive(*g).Clears();
        const SolveResult r = SolveBoard(*g, {0, 0});
        ASSERT_EQ(r.verdict == SolveVerdict::Clearable, expected);
        if (expected) {
            EXPECT_TRUE(ReplayClears(*g, r.order, SolveFrom::AsItStands));
        }
    }
}

// Faces of seven to twelve tiles: their pairings are refuted with a memo of sets already shown
// unpairable, which small faces never reach.
TEST(SolverTest, FacesOfUpToTwelveTilesAgreeWithExhaustiveSearch) {
#ifdef TARNWICK_LIGHT_TESTS
    const int boards = 60;
#else
    const int boards = 250;
#endif
    std::mt19937 rng(1812);
    int clearable = 0, dead = 0;
    for (int n = 0; n < boards; ++n) {
        auto g = testing::EmptyBoard();
        testing::RandomLayout(*g, rng, 24);
        if (g->tileTotal < 12) continue;
        std::vector<int32_t> faces;
        for (int32_t f = 0; static_cast<int32_t>(faces.size()) < g->tileTotal; ++f) {
            const int32_t left = g->tileTotal - static_cast<int32_t>(faces.size());
            // One face of eight to twelve tiles, the others in twos (they make dead ends).
            const int32_t copies = f == 0 ? 8 + 2 * static_cast<int32_t>(rng() % 3) : 2;
            faces.insert(faces.end(), std::min<int32_t>(left, copies), f);
        }
        std::shuffle(faces.begin(), faces.end(), rng);
        size_t k = 0;
        for (int l = 0; l < g->layerCount; ++l)
            for (int s = 0; s < g->layerTileCount[l]; ++s) g->tiles[l][s].face = faces[k++];
        ResetBoard(*g);
        SCOPED_TRACE("board " + std::to_string(n));
        const bool expected = Exhaustive(*g).Clears();
        const SolveResult r = SolveBoard(*g, {0, 0});
        ASSERT_EQ(r.verdict == SolveVerdict::Clearable, expected);
        if (expected) {
            ++clearable;
            ASSERT_TRUE(ReplayClears(*g, r.order, SolveFrom::AsItStands));
        } else {
            ++dead;
        }
    }
    EXPECT_GT(clearable, boards / 10);
    EXPECT_GT(dead, boards / 20);
    std::printf("faces of up to twelve tiles: %d clearable, %d dead\n", clearable, dead);
}

// Dealt boards whose faces come in fours, solved with the deal's pairs preferred and first runs cut
// off after a few nodes: runs that wait on the preferred pairs leave positions proven dead only
// because of the pairs they ruled out, and a later run meets the same tiles without them. The
// table of dead positions must tell those apart, so every verdict is the exhaustive search's.
TEST(SolverTest, DeadPositionsAreKeyedByWhatWasRuledOut) {
#ifdef TARNWICK_LIGHT_TESTS
    const int boards = 300;
#else
    const int boards = 600;
#endif
    const Tileset ts = testing::MakeTileset(20);
    std::mt19937 rng(24);
    int clearable = 0, dead = 0;
    for (int n = 0; n < boards; ++n) {
        auto g = testing::EmptyBoard();
        testing::RandomLayout(*g, rng, 24);
        if (g->tileTotal < 8) continue;
        g->rng.state = rng();
        testing::MovingClockHost host(rng());
        if (!Deal(*g, host, ts, g->tileTotal, g->tileTotal / 4, 4, 0, 0, {50, MaxFaceDrawsPerPair})) continue;
        ResetBoard(*g);
        SCOPED_TRACE("board " + std::to_string(n));
        const bool expected = Exhaustive(*g).Clears();
        (expected ? clearable : dead)++;
        for (const int64_t firstRun : {5, 10}) {
            const SolveResult r = SolveBoard(*g, {0, 0, 0, firstRun}, SolveFrom::AsItStands, RecordedOrder(*g));
            ASSERT_EQ(r.verdict == SolveVerdict::Clearable, expected) << "first run of " << firstRun << " nodes";
            if (expected) {
                ASSERT_TRUE(ReplayClears(*g, r.order, SolveFrom::AsItStands));
            }
        }
    }
    EXPECT_GT(clearable, boards / 4);
    EXPECT_GT(dead, 0);
}

// Under a bounded budget a quick repair of whole matchings runs before the exact search. On dealt
// boards with faces in fours (cleared by the repair or left to the search) and with faces shuffled
// (often dead), the game's budget must still give the exhaustive search's verdict, and every
// order it gives must replay with the play rule.
TEST(SolverTest, RepairedMatchingsKeepTheVerdictsUnderTheGameBudget) {
#ifdef TARNWICK_LIGHT_TESTS
    const int boards = 300;
#else
    const int boards = 800;
#endif
    const Tileset ts = testing::MakeTileset(20);
    std::mt19937 rng(23);
    int clearable = 0, dead = 0;
    for (int n = 0; n < boards; ++n) {
        auto g = testing::EmptyBoard();
        testing::RandomLayout(*g, rng, 24);
        if (g->tileTotal < 8 || g->tileTotal % 4 != 0) continue;
        g->rng.state = rng();
        testing::MovingClockHost host(rng());
        if (!Deal(*g, host, ts, g->tileTotal, g->tileTotal / 4, 4, 0, 0, {50, MaxFaceDrawsPerPair})) continue;
        if (n % 3 == 2) {
            std::vector<int32_t> faces;
            for (int32_t t = 0; t < g->tileTotal; ++t) faces.push_back(t / 4);
            std::shuffle(faces.begin(), faces.end(), rng);
            size_t k = 0;
            for (int l = 0; l < g->layerCount; ++l)
                for (int s = 0; s < g->layerTileCount[l]; ++s) g->tiles[l][s].face = faces[k++];
        }
        ResetBoard(*g);
        SCOPED_TRACE("board " + std::to_string(n));
        const bool expected = Exhaustive(*g).Clears();
        (expected ? clearable : dead)++;
        const SolveResult r = SolveBoard(*g, {}, SolveFrom::AsItStands, RecordedOrder(*g));
        ASSERT_EQ(r.verdict, expected ? SolveVerdict::Clearable : SolveVerdict::NotClearable);
        if (expected) {
            ASSERT_TRUE(ReplayClears(*g, r.order, SolveFrom::AsItStands));
        }
    }
    // Plenty of both verdicts (about a third of the boards pass the filters above).
    EXPECT_GT(clearable, boards / 8);
    EXPECT_GT(dead, boards / 80);
    std::printf("under the game budget: %d clearable, %d dead\n", clearable, dead);
}

// Small random boards: the geometry of a random layout, faces either from the deal (mostly
// clearable) or shuffled over the positions in kinds of 2 and 4 copies (often dead).
TEST(SolverTest, AgreesWithExhaustiveSearchOnSmallBoards) {
#ifdef TARNWICK_LIGHT_TESTS
    const int boards = 600;
#else
    const int boards = 4000;
#endif
    const Tileset ts = testing::MakeTileset(20);
    std::mt19937 rng(18);
    int clearable = 0, dead = 0, solverNodes = 0, layered = 0;
    for (int n = 0; n < boards; ++n) {
        auto g = testing::EmptyBoard();
        testing::RandomLayout(*g, rng, 24);
        if (g->tileTotal < 2) continue;
        if (n % 2 == 0) {
            g->rng.state = rng();
            testing::MovingClockHost host(rng());
            if (!Deal(*g, host, ts, g->tileTotal, 6, 2, 4, 4, {50, MaxFaceDrawsPerPair})) continue;
        } else {
            std::vector<int32_t> faces;
            for (int32_t f = 0; static_cast<int32_t>(faces.size()) < g->tileTotal; ++f) {
                const int copies = (rng() % 2 == 0 || g->tileTotal - static_cast<int32_t>(faces.size()) < 4) ? 2 : 4;
                faces.insert(faces.end(), copies, f);
            }
            std::shuffle(faces.begin(), faces.end(), rng);
            size_t k = 0;
            for (int l = 0; l < g->layerCount; ++l)
                for (int s = 0; s < g->layerTileCount[l]; ++s) g->tiles[l][s].face = faces[k++];
        }
        ResetBoard(*g);
        layered += g->layerCount > 1;
        SCOPED_TRACE("board " + std::to_string(n));
        const bool expected = Exhaustive(*g).Clears();
        const SolveResult r = SolveBoard(*g, {0, 0});
        ASSERT_NE(r.verdict, SolveVerdict::OverBudget);
        ASSERT_EQ(r.verdict == SolveVerdict::Clearable, expected);
        solverNodes += static_cast<int>(r.nodes);
        // Preferred pairs change only the way, never the verdict: the deal's pairs, or on the
        // shuffled boards tiles of one face paired in slot order.
        std::vector<TilePair> prefer = RecordedOrder(*g);
        if (n % 2 == 1) {
            prefer.clear();
            std::vector<TileRef> open;
            for (int l = 0; l < g->layerCount; ++l)
                for (int s = 0; s < g->layerTileCount[l]; ++s) {
                    auto it = std::find_if(open.begin(), open.end(),
                                           [&](TileRef t) { return g->At(t).face == g->tiles[l][s].face; });
                    if (it == open.end()) {
                        open.push_back({l, s});
                    } else {
                        prefer.push_back({*it, {l, s}});
                        open.erase(it);
                    }
                }
        }
        const SolveResult guided = SolveBoard(*g, {0, 0}, SolveFrom::AsItStands, prefer);
        ASSERT_EQ(guided.verdict == SolveVerdict::Clearable, expected);
        // Restarts after every node or two: cut-off runs and the dead positions they leave
        // behind must not change the verdict either.
        const SolveResult restarted = SolveBoard(*g, {0, 0, 0, 1}, SolveFrom::AsItStands, prefer);
        ASSERT_EQ(restarted.verdict == SolveVerdict::Clearable, expected);
        if (expected) {
            ++clearable;
            ASSERT_TRUE(ReplayClears(*g, r.order, SolveFrom::AsItStands));
            ASSERT_TRUE(ReplayClears(*g, guided.order, SolveFrom::AsItStands));
            ASSERT_TRUE(ReplayClears(*g, restarted.order, SolveFrom::AsItStands));
        } else {
            ++dead;
        }
    }
    // The sample must hold plenty of both verdicts, and boards of several layers.
    EXPECT_GT(clearable, boards / 5);
    EXPECT_GT(dead, boards / 10);
    EXPECT_GT(layered, boards / 3);
    RecordProperty("clearable", clearable);
    RecordProperty("dead", dead);
    std::printf("solver vs exhaustive search: %d clearable, %d dead, %d solver nodes\n", clearable, dead, solverNodes);
}

}  // namespace
}  // namespace tarnwick
