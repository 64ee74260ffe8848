// The deal against its literal reference: the same solution, faces, face kinds, work area,
// random stream and tick readings on many random layouts, streams and clocks.
#include <gtest/gtest.h>

#include "board/deal.h"
#include "tests/board/deal_literal.h"
#include "tests/board/deal_support.h"

namespace tarnwick {
namespace {

using testing::MovingClockHost;

void ExpectSameDeal(const GameState& a, const GameState& b) {
    ASSERT_EQ(a.solutionPairCount, b.solutionPairCount);
    for (int32_t p = 0; p < a.solutionPairCount; ++p) ASSERT_EQ(a.solution[p], b.solution[p]) << "pair " << p;
    for (int32_t layer = 0; layer < a.layerCount; ++layer)
        for (int32_t s = 0; s < a.layerTileCount[layer]; ++s) {
            ASSERT_EQ(a.tiles[layer][s].face, b.tiles[layer][s].face) << layer << "," << s;
            ASSERT_EQ(a.tiles[layer][s].present, b.tiles[layer][s].present);
        }
    EXPECT_EQ(a.faceChoice, b.faceChoice);
    EXPECT_EQ(a.rng.state, b.rng.state);
    EXPECT_EQ(a.dealtMark, b.dealtMark);
    EXPECT_EQ(a.dealRound, b.dealRound);
    EXPECT_EQ(a.dealFirst, b.dealFirst);
    ASSERT_EQ(a.candidateCount, b.candidateCount);
    for (int32_t k = 0; k < a.candidateCount; ++k) EXPECT_EQ(a.candidates[k], b.candidates[k]);
}

TEST(DealFastTest, MatchesTheLiteralDeal) {
    const Tileset ts = testing::MakeTileset(42);
    std::mt19937 rng(7001);
    int dealt = 0, restarted = 0, halves = 0, failed = 0;
    for (int n = 0; n < 250; ++n) {
        SCOPED_TRACE("layout " + std::to_string(n));
        auto fast = testing::EmptyBoard();
        testing::RandomLayout(*fast, rng, 50, n % 2 == 1);
        fast->rng.state = rng();
        // A few layouts keep surplus positions beyond the declared total.
        const int32_t total = n % 10 == 0 && fast->tileTotal > 2 ? fast->tileTotal - 2 : fast->tileTotal;
        auto literal = std::make_unique<GameState>(*fast);
        const uint32_t clock = rng();
        MovingClockHost fastHost(clock), literalHost(clock);
        const DealLimits limits{30, MaxFaceDrawsPerPair};
        DealStats fastStats, literalStats;
        const bool ok = Deal(*fast, fastHost, ts, total, 30, 2, 12, 4, limits, &fastStats);
        ASSERT_EQ(DealLiteral(*literal, literalHost, ts, total, 30, 2, 12, 4, limits, &literalStats), ok);
        EXPECT_EQ(fastStats.starts, literalStats.starts);
        EXPECT_EQ(fastStats.passes, literalStats.passes);
        EXPECT_EQ(fastHost.reads, literalHost.reads);
        EXPECT_EQ(fastHost.progressSteps, literalHost.progressSteps);
        if (!ok) {
            ++failed;
            continue;
        }
        ExpectSameDeal(*fast, *literal);
        ++dealt;
        restarted += fastStats.starts > 1;
        halves += fast->halvesRule != 0 && fast->layerCount > 2;
    }
    EXPECT_GT(dealt, 100);
    EXPECT_GT(restarted, 20);
    EXPECT_GT(halves, 15);
    EXPECT_GT(failed, 0);
}

// A larger board: five centred layers of rows overlapping by 2 pixels, layers 3 and 4 half a tile
// out of line, with and without the halves rule.
TEST(DealFastTest, MatchesTheLiteralDealOnAPyramid) {
    const Tileset ts = testing::MakeTileset(42);
    const int32_t levels[5][2] = {{9, 8}, {7, 6}, {5, 4}, {4, 2}, {2, 1}};
    for (int32_t halves = 0; halves <= 1; ++halves) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("halves " + std::to_string(halves) + " seed " + std::to_string(seed));
            auto fast = testing::EmptyBoard();
            fast->halvesRule = halves;
            for (int32_t layer = 0; layer < 5; ++layer) {
                const int32_t cols = levels[layer][0], rows = levels[layer][1];
                for (int32_t r = 0; r < rows; ++r)
                    for (int32_t c = 0; c < cols; ++c)
                        testing::AddTile(*fast, layer, 300 + (9 - cols) * 23 + c * 46, 100 + (8 - rows) * 32 + r * 64, 48, 64);
            }
            fast->rng.state = seed * 104729u;
            auto literal = std::make_unique<GameState>(*fast);
            MovingClockHost fastHost(seed), literalHost(seed);
            ASSERT_TRUE(Deal(*fast, fastHost, ts, 144, 36, 4, 0, 0));
            ASSERT_TRUE(testing::DealLiteral(*literal, literalHost, ts, 144, 36, 4, 0, 0));
            ExpectSameDeal(*fast, *literal);
            EXPECT_EQ(fastHost.reads, literalHost.reads);
        }
    }
}

// A row on layer 2 split at the middle under the halves rule, its halves `gap` pixels apart: the
// two tiles at the middle belong to different runs, so the second tile of a pair may sit exactly
// at the bound of keeping away from the first.
TEST(DealFastTest, MatchesTheLiteralDealAroundAGapOfFive) {
    const Tileset ts = testing::MakeTileset(10);
    for (int32_t gap = 4; gap <= 6; ++gap) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("gap " + std::to_string(gap) + " seed " + std::to_string(seed));
            auto fast = testing::EmptyBoard();
            fast->halvesRule = 1;
            for (const int32_t x : {412, 460, 508 + gap, 556 + gap}) testing::AddTile(*fast, 2, x, 100, 48, 64);
            fast->tileTotal = 4;
            fast->rng.state = seed * 7919u;
            auto literal = std::make_unique<GameState>(*fast);
            MovingClockHost fastHost(seed), literalHost(seed);
            DealStats fastStats, literalStats;
            const bool ok = Deal(*fast, fastHost, ts, 4, 2, 2, 0, 0, {}, &fastStats);
            ASSERT_EQ(testing::DealLiteral(*literal, literalHost, ts, 4, 2, 2, 0, 0, {}, &literalStats), ok);
            EXPECT_EQ(fastStats.starts, literalStats.starts);
            if (ok) ExpectSameDeal(*fast, *literal);
        }
    }
}

}  // namespace
}  // namespace tarnwick
