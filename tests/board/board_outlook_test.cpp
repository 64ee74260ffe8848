// The decisions behind the lost-board warning and safe hints, on small boards made by hand: the
// diagonal dead end that one careless pair leaves, its undo count, and the hint that avoids it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/board_outlook.h"
#include "board/commands.h"
#include "board/deal.h"
#include "board/rules.h"
#include "board/solver.h"
#include "tests/board/deal_support.h"
#include "tests/board/hand_board.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

using testing::PlaceTile;

// Two tiles in each of two touching rows, face 1 on one diagonal and face 2 on the other, and two
// more face-1 tiles on the layer above. The first pair in scan order takes the two upper tiles and
// leaves the diagonal block, which no order clears; pairing each upper tile with a face-1 tile of
// the block clears the board.
struct BadPairBoard {
    std::unique_ptr<GameState> g = testing::EmptyGame();
    TileRef tl, tr, bl, br, x1, x2;
    BadPairBoard() {
        tl = PlaceTile(*g, 0, 100, 100, 1);
        tr = PlaceTile(*g, 0, 100 + testing::kTileW, 100, 2);
        bl = PlaceTile(*g, 0, 100, 100 + testing::kTileH, 2);
        br = PlaceTile(*g, 0, 100 + testing::kTileW, 100 + testing::kTileH, 1);
        x1 = PlaceTile(*g, 1, 400, 100, 1);
        x2 = PlaceTile(*g, 1, 600, 100, 1);
    }
    // Takes a pair as a click does: off the board and onto the undo history.
    void Take(TileRef a, TileRef b) {
        ASSERT_TRUE(CanPair(*g, a, b));
        for (TileRef t : {a, b}) {
            g->At(t).present = 0;
            g->undoHistory[static_cast<size_t>(g->undoCount++)] = t;
            g->tilesLeft -= 1;
        }
    }
};

TEST(BoardOutlookTest, BadPairIsReportedLostWithItsUndoCountUntilAnUndoClearsIt) {
    BadPairBoard b;
    GameState& g = *b.g;
    EXPECT_EQ(JudgeBoard(g), BoardOutlook::Clearable);
    EXPECT_EQ(UndosToClearable(g), 0);
    TilePair first;
    ASSERT_TRUE(FindPair(g, first));
    ASSERT_EQ(first, (TilePair{b.x1, b.x2}));
    b.Take(b.x1, b.x2);
    EXPECT_EQ(JudgeBoard(g), BoardOutlook::Lost);
    EXPECT_EQ(UndosToClearable(g), 1);
    EXPECT_EQ(g.At(b.x1).present, 0);  // the board is left as it stands
    EXPECT_EQ(g.undoCount, 2);
    // An undo makes it clearable again.
    NullHost host;
    Undo(g, host);
    EXPECT_EQ(JudgeBoard(g), BoardOutlook::Clearable);
    EXPECT_EQ(UndosToClearable(g), 0);
}

TEST(BoardOutlookTest, UndoCountReachesBackPastLaterPairs) {
    struct Case {
        const char* what;
        int laterPairs;  // harmless pairs taken after the bad one
        int32_t undos;
    };
    const Case cases[] = {{"bad pair last", 0, 1}, {"one pair after it", 1, 2}, {"two pairs after it", 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BadPairBoard b;
        std::vector<TilePair> later;
        for (int k = 0; k < c.laterPairs; ++k)
            later.push_back({PlaceTile(*b.g, 0, 300 + 100 * k, 400, 10 + k), PlaceTile(*b.g, 0, 300 + 100 * k, 600, 10 + k)});
        b.Take(b.x1, b.x2);
        for (const TilePair& p : later) b.Take(p.first, p.second);
        EXPECT_EQ(JudgeBoard(*b.g), BoardOutlook::Lost);
        EXPECT_EQ(UndosToClearable(*b.g), c.undos);
    }
    // A board lost from the start: no earlier board in the history can be cleared.
    auto g = testing::EmptyGame();
    PlaceTile(*g, 0, 100, 100, 1);
    PlaceTile(*g, 0, 100 + testing::kTileW, 100, 2);
    PlaceTile(*g, 0, 100, 100 + testing::kTileH, 2);
    PlaceTile(*g, 0, 100 + testing::kTileW, 100 + testing::kTileH, 1);
    EXPECT_EQ(JudgeBoard(*g), BoardOutlook::Lost);
    EXPECT_EQ(UndosToClearable(*g), -1);
}

TEST(BoardOutlookTest, SafeHintSkipsTheLosingFirstPairAndSaysNothingOnALostBoard) {
    BadPairBoard b;
    TilePair safe;
    ASSERT_TRUE(FindSafePair(*b.g, safe));
    EXPECT_EQ(safe, (TilePair{b.x1, b.tl}));  // the first pair in scan order that keeps it clearable
    b.Take(b.x1, b.x2);
    EXPECT_FALSE(FindSafePair(*b.g, safe));
}

// The safe hint as a command: the pair that keeps the board clearable for the hint's price, a board
// already lost told so for nothing, and no pair at all told as the plain hint tells it.
TEST(BoardOutlookTest, SafeHintCommandOnEachKindOfBoard) {
    struct Case {
        const char* what;
        bool takeBadPair;
        bool harmlessPair;  // a pair aside that keeps a move on the board
        int32_t hintShown;
        const char* message;  // null: none
        int32_t cost;
    };
    const Case cases[] = {
        {"clearable, the first pair loses", false, false, 1, nullptr, HintCost},
        {"lost, with a pair left", true, true, 0, MsgNoSafeHint, 0},
        {"no pair left", true, false, 0, MsgNoMatchesLeft, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BadPairBoard b;
        if (c.harmlessPair) {
            PlaceTile(*b.g, 0, 300, 400, 10);
            PlaceTile(*b.g, 0, 300, 600, 10);
        }
        if (c.takeBadPair) b.Take(b.x1, b.x2);
        b.g->score = 20;
        testing::FakeHost host;
        SafeHint(*b.g, host);
        EXPECT_EQ(b.g->hintShown, c.hintShown);
        if (c.hintShown == 1) {
            EXPECT_EQ(b.g->hintPair, (TilePair{b.x1, b.tl}));
        }
        EXPECT_EQ(b.g->score, 20 - c.cost);
        ASSERT_EQ(host.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(host.messages[0].text, c.message);
        }
    }
}

// Small dealt boards with faces in twos and fours, played by random pairs: at every position the
// safe hint is the scan's own pair when that one keeps the board clearable, otherwise the first pair
// in scan order that does; on a lost board there is none.
TEST(BoardOutlookTest, SafeHintIsTheFirstPairInScanOrderThatKeepsTheBoardClearable) {
    const Tileset ts = testing::MakeTileset(20);
    std::mt19937 rng(2323);
    const SolveBudget exact{0, 0};
    int firstWasLosing = 0, positions = 0, lost = 0;
    for (int n = 0; n < 150; ++n) {
        auto g = testing::EmptyBoard();
        testing::RandomLayout(*g, rng, 20);
        if (g->tileTotal < 8) continue;
        g->rng.state = rng();
        testing::MovingClockHost host(rng());
        if (!Deal(*g, host, ts, g->tileTotal, 6, 2, 2, 4, {50, MaxFaceDrawsPerPair})) continue;
        ResetBoard(*g);
        SCOPED_TRACE("board " + std::to_string(n));
        for (;;) {
            // Every legal pair in scan order, with whether the board after it can be cleared.
            std::vector<std::pair<TilePair, bool>> pairs;
            std::vector<TileRef> order;
            for (int l = g->layerCount - 1; l >= 0; --l)
                for (int s = 0; s < g->layerTileCount[l]; ++s)
                    if (g->tiles[l][s].present == 1) order.push_back({l, s});
            for (size_t i = 0; i < order.size(); ++i)
                for (size_t j = i + 1; j < order.size(); ++j) {
                    if (!CanPair(*g, order[i], order[j])) continue;
                    g->At(order[i]).present = g->At(order[j]).present = 0;
                    const bool clears = SolveBoard(*g, exact).verdict == SolveVerdict::Clearable;
                    g->At(order[i]).present = g->At(order[j]).present = 1;
                    pairs.push_back({{order[i], order[j]}, clears});
                }
            if (pairs.empty()) break;
            TilePair scan;
            ASSERT_TRUE(FindPair(*g, scan));
            ASSERT_EQ(scan, pairs.front().first);
            ++positions;
            firstWasLosing += !pairs.front().second;
            TilePair safe;
            const bool found = FindSafePair(*g, safe, exact);
            const auto firstSafe = std::find_if(pairs.begin(), pairs.end(), [](const auto& p) { return p.second; });
            ASSERT_EQ(found, firstSafe != pairs.end());
            lost += !found;
            if (found) {
                ASSERT_EQ(safe, firstSafe->first);
            }
            const TilePair take = pairs[rng() % pairs.size()].first;
            g->At(take.first).present = g->At(take.second).present = 0;
        }
    }
    // The sample must hold positions where the scan's pair loses, and lost positions.
    EXPECT_GT(firstWasLosing, 10);
    EXPECT_GT(lost, 10);
    std::printf("safe hints: %d positions, %d with a losing first pair, %d lost\n", positions, firstWasLosing, lost);
}

}  // namespace
}  // namespace tarnwick
