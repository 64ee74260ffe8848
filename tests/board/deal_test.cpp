// The deal: how positions are chosen, how faces are given, what a finished deal guarantees, and
// how layouts that cannot be dealt are refused without leaving anything half done.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board/deal.h"
#include "tests/board/deal_support.h"

namespace tarnwick {
namespace {

using testing::AddTile;
using testing::EmptyBoard;
using testing::FakeHost;
using testing::MakeTileset;
using testing::OneRow;

// Fields a failed deal must leave as they were.
struct Snapshot {
    std::vector<int32_t> faces, present;
    std::vector<TilePair> solution;
    int32_t solutionPairCount;
    std::array<int32_t, 100> faceChoice;
    uint32_t rng;
    std::array<std::array<int32_t, MaxSlotsPerLayer>, MaxLayers> dealtMark;
    int32_t candidateCount, dealRound;

    explicit Snapshot(const GameState& g)
        : solution(g.solution.begin(), g.solution.end()),
          solutionPairCount(g.solutionPairCount),
          faceChoice(g.faceChoice),
          rng(g.rng.state),
          dealtMark(g.dealtMark),
          candidateCount(g.candidateCount),
          dealRound(g.dealRound) {
        for (const auto& layer : g.tiles)
            for (const TileSlot& t : layer) {
                faces.push_back(t.face);
                present.push_back(t.present);
            }
    }
    bool operator==(const Snapshot&) const = default;
};

// Puts recognisable values into everything a deal writes.
void Scribble(GameState& g) {
    for (auto& layer : g.tiles)
        for (TileSlot& t : layer) {
            t.face = 77;
            t.present = 1;
        }
    g.solutionPairCount = 3;
    g.solution[0] = {{1, 2}, {3, 4}};
    g.faceChoice.fill(9);
    g.dealtMark[0][0] = 5;
    g.candidateCount = 11;
    g.dealRound = 13;
    g.rng.state = 4242;
}

// Every position in the solution exactly once, per-face counts even and within bounds, nothing present.
void ExpectSoundDeal(const GameState& g, int32_t kindsA, int32_t copiesA, int32_t kindsB, int32_t copiesB) {
    std::set<std::pair<int, int>> seen;
    std::map<int32_t, int32_t> perFace;
    for (int32_t p = 0; p < g.solutionPairCount; ++p) {
        for (TileRef t : {g.solution[p].first, g.solution[p].second}) {
            ASSERT_TRUE(IsUsedSlot(g, t));
            EXPECT_TRUE(seen.insert({t.layer, t.slot}).second) << "position dealt twice";
            ++perFace[g.At(t).face];
        }
    }
    EXPECT_EQ(static_cast<int32_t>(seen.size()), g.tileTotal);
    for (int32_t k = 0; k < kindsA + kindsB; ++k) {
        const int32_t n = perFace[g.faceChoice[k]];
        EXPECT_EQ(n % 2, 0);
        EXPECT_LE(n, k < kindsA ? copiesA : copiesB) << "kind " << k;
        perFace.erase(g.faceChoice[k]);
    }
    EXPECT_TRUE(perFace.empty()) << "a face outside the chosen kinds";
    for (int32_t layer = 0; layer < g.layerCount; ++layer)
        for (int32_t s = 0; s < g.layerTileCount[layer]; ++s) EXPECT_EQ(g.tiles[layer][s].present, 0);
    EXPECT_EQ(testing::CheckTakeDown(g), "");
}

const std::string kBound = "no way to place all of its tiles was found in 1000 attempts.";

// A row of four tiles is dealt only when neighbours overlap by 1 to 4 pixels: the second tile of a
// pair must extend the run the first one started, and it may not touch the first.
TEST(DealTest, OneRowDealsOnlyWithSmallOverlaps) {
    const Tileset ts = MakeTileset(10);
    for (int32_t gap = -6; gap <= 6; ++gap) {
        SCOPED_TRACE("gap " + std::to_string(gap));
        auto g = EmptyBoard();
        OneRow(*g, 4, gap);
        g->tileTotal = 4;
        FakeHost host;
        const bool dealable = gap >= -4 && gap <= -1;
        DealStats stats;
        ASSERT_EQ(Deal(*g, host, ts, 4, 2, 2, 0, 0, {}, &stats), dealable);
        EXPECT_EQ(host.progressShown, 1);
        EXPECT_EQ(host.progressHidden, 1);
        if (dealable) {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(g->solutionPairCount, 2);
            ExpectSoundDeal(*g, 2, 2, 0, 0);
        } else {
            EXPECT_EQ(stats.starts, MaxDealStarts);
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, "The layout \"test.lev\" cannot be dealt:\n" + kBound);
            EXPECT_EQ(host.messages[0].caption, "tarnwick");
            EXPECT_EQ(host.messages[0].owner, MessageOwner::None);
        }
    }
}

// Layer 2 holds rows split at the middle with a wide gap. With the halves rule the two halves grow
// as separate runs, so the rows fill; without it (or on layer 1, where the rule does not apply)
// the far side of the gap can never join.
TEST(DealTest, HalvesRuleGrowsTwoRunsOnUpperLayers) {
    struct Case {
        int32_t layer, halves;
        bool dealable;
    };
    const Case cases[] = {{2, 1, true}, {3, 1, true}, {2, 0, false}, {1, 1, false}, {0, 1, false}};
    const Tileset ts = MakeTileset(20);
    for (const Case& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.layer) + " halves " + std::to_string(c.halves));
        for (uint32_t seed = 0; seed < 20; ++seed) {
            auto g = EmptyBoard();
            g->halvesRule = c.halves;
            for (int32_t row = 0; row < 3; ++row) {
                for (int32_t k = 0; k < 4; ++k) {
                    AddTile(*g, c.layer, 310 + k * 46, 100 + row * 64, 48, 64);  // left half, ends at 496
                    AddTile(*g, c.layer, 540 + k * 46, 100 + row * 64, 48, 64);  // right half, from 540
                }
            }
            g->tileTotal = 24;
            g->rng.state = seed;
            testing::MovingClockHost host(seed);
            const bool ok = Deal(*g, host, ts, 24, 6, 4, 0, 0, {100, MaxFaceDrawsPerPair});
            ASSERT_EQ(ok, c.dealable) << "seed " << seed;
            if (ok) ExpectSoundDeal(*g, 6, 4, 0, 0);
        }
    }
}

TEST(DealTest, FaceCountsStayWithinTheirGroupsBounds) {
    struct Case {
        int32_t kindsA, copiesA, kindsB, copiesB;
    };
    // Exact capacity, room to spare, and a second group only.
    const Case cases[] = {{3, 4, 2, 2}, {4, 6, 3, 2}, {1, 2, 0, 0}, {0, 0, 4, 4}};
    const Tileset ts = MakeTileset(12);
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE("kinds " + std::to_string(c.kindsA) + "+" + std::to_string(c.kindsB) + " seed " +
                         std::to_string(seed));
            auto g = EmptyBoard();
            // Two layers of two rows; the upper layer stacked exactly on the lower.
            const int32_t total = c.kindsA == 1 ? 2 : 16;
            for (int32_t k = 0; k < total; ++k)
                AddTile(*g, k / 8, 100 + (k % 4) * 46, 100 + ((k / 4) % 2) * 64, 48, 64);
            g->tileTotal = total;
            g->rng.state = seed * 7919u;
            testing::MovingClockHost host(seed);
            ASSERT_TRUE(Deal(*g, host, ts, total, c.kindsA, c.copiesA, c.kindsB, c.copiesB));
            ExpectSoundDeal(*g, c.kindsA, c.copiesA, c.kindsB, c.copiesB);
            std::set<int32_t> kinds(g->faceChoice.begin(), g->faceChoice.begin() + c.kindsA + c.kindsB);
            EXPECT_EQ(static_cast<int32_t>(kinds.size()), c.kindsA + c.kindsB) << "a tileset entry chosen twice";
        }
    }
}

// Positions each alone in their row are always all candidates (last slot first), so the picks
// can be followed by hand: (rand × remaining / 7 + ticks) for the first tile, (rand × remaining
// + ticks) for the second, both reduced unsigned; tick values near the wrap included.
TEST(DealTest, PicksFollowTheRandomStreamAndTheTicks) {
    const Tileset ts = MakeTileset(4);
    for (uint32_t ticks : {0u, 12345u, 0xFFFFFFF0u}) {
        SCOPED_TRACE(ticks);
        auto g = EmptyBoard();
        for (int32_t k = 0; k < 8; ++k) AddTile(*g, 0, 100, 10 + k * 90, 48, 64);
        g->tileTotal = 8;
        FakeHost host;
        host.ticks = ticks;
        ASSERT_TRUE(Deal(*g, host, ts, 8, 4, 2, 0, 0));  // four kinds of four entries: no draws

        Lcg rng;
        std::vector<int32_t> left = {7, 6, 5, 4, 3, 2, 1, 0};
        int32_t remaining = 8;
        for (int32_t p = 0; p < 4; ++p) {
            const uint32_t i = (static_cast<uint32_t>(rng.Next() * remaining / 7) + ticks) % left.size();
            const int32_t first = left[i];
            left.erase(left.begin() + i);
            --remaining;
            const uint32_t j = (static_cast<uint32_t>(rng.Next() * remaining) + ticks) % left.size();
            const int32_t second = left[j];
            left.erase(left.begin() + j);
            --remaining;
            EXPECT_EQ(g->solution[p], (TilePair{{0, first}, {0, second}})) << "pair " << p;
        }
        for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(g->faceChoice[k], k);
        // Faces: one draw per pair while the drawn kind has room.
        std::array<int32_t, 4> count{};
        for (int32_t p = 0; p < 4; ++p) {
            int32_t k;
            do k = static_cast<int32_t>((ticks + static_cast<uint32_t>(rng.Next())) % 4u);
            while (count[k] >= 2);
            count[k] += 2;
            EXPECT_EQ(g->At(g->solution[p].first).face, k) << "pair " << p;
        }
        EXPECT_EQ(g->rng.state, rng.state);
        EXPECT_EQ(host.progressSteps, 2 + 4);
    }
}

TEST(DealTest, ChooseFaceKindsPicksDistinctEntries) {
    auto g = EmptyBoard();
    FakeHost host;
    host.ticks = 1000003;
    const Tileset ts = MakeTileset(42);
    ChooseFaceKinds(*g, host, ts, 36);
    EXPECT_EQ(g->faceChoice[0], static_cast<int32_t>(1000003u % 42u));
    std::set<int32_t> chosen(g->faceChoice.begin(), g->faceChoice.begin() + 36);
    EXPECT_EQ(chosen.size(), 36u);
    EXPECT_LT(*chosen.rbegin(), 42);

    g->faceChoice.fill(-1);
    ChooseFaceKinds(*g, host, ts, 42);  // all of them: in order
    for (int32_t k = 0; k < 42; ++k) EXPECT_EQ(g->faceChoice[k], k);
    EXPECT_EQ(g->faceChoice[42], -1);
}

TEST(DealTest, TicksMakeEachDealDifferent) {
    const Tileset ts = MakeTileset(40);
    std::set<std::vector<int32_t>> boards;
    for (uint32_t ticks = 0; ticks < 6; ++ticks) {
        auto g = EmptyBoard();
        for (int32_t row = 0; row < 4; ++row)
            for (int32_t k = 0; k < 6; ++k) AddTile(*g, 0, 100 + k * 46, 100 + row * 64, 48, 64);
        g->tileTotal = 24;
        FakeHost host;
        host.ticks = ticks;
        ASSERT_TRUE(Deal(*g, host, ts, 24, 12, 2, 0, 0));
        std::vector<int32_t> board;
        for (int32_t p = 0; p < 12; ++p)
            board.insert(board.end(), {g->solution[p].first.slot, g->solution[p].second.slot, g->At(g->solution[p].first).face});
        boards.insert(board);
    }
    EXPECT_GT(boards.size(), 1u);
}

// Refused before anything is touched: no progress bar, the record as it was.
TEST(DealTest, RefusesWhatCannotBeDealt) {
    struct Case {
        const char* what;
        int32_t entries, total, kindsA, copiesA, kindsB, copiesB;
        std::string reason;
    };
    const Case cases[] = {
        {"empty tileset", 0, 8, 2, 4, 0, 0, "the tileset has no faces."},
        {"more kinds than faces", 5, 8, 4, 2, 2, 2, "it asks for 6 face kinds, but the tileset has only 5 faces."},
        {"negative kinds", 5, 8, 4, 2, -1, 2, "its deal line asks for a negative number of face kinds."},
        {"odd total", 5, 7, 4, 2, 0, 0, "its number of tiles (7) is not an even number."},
        {"negative total", 5, -2, 4, 2, 0, 0, "its number of tiles (-2) is not an even number."},
        {"more tiles than positions", 5, 10, 4, 4, 0, 0, "it has 10 tiles but only 8 positions."},
        {"no face kinds", 5, 8, 0, 4, 0, 4, "its faces have room for 0 pairs, fewer than the 4 pairs of the board."},
        {"too few copies", 5, 8, 1, 4, 1, 2, "its faces have room for 3 pairs, fewer than the 4 pairs of the board."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = EmptyBoard();
        for (int32_t k = 0; k < 8; ++k) AddTile(*g, 0, 100 + (k % 4) * 46, 100 + (k / 4) * 64, 48, 64);
        Scribble(*g);
        const Snapshot before(*g);
        FakeHost host;
        EXPECT_FALSE(Deal(*g, host, MakeTileset(c.entries), c.total, c.kindsA, c.copiesA, c.kindsB, c.copiesB));
        EXPECT_TRUE(Snapshot(*g) == before);
        EXPECT_EQ(host.progressShown, 0);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "The layout \"test.lev\" cannot be dealt:\n" + c.reason);
    }
}

// A layout that never deals (a one-row board of touching tiles) and a face loop cut short both
// give up with their message, hide the progress bar and leave the record exactly as it was.
TEST(DealTest, GivingUpLeavesTheRecordAsItWas) {
    const Tileset ts = MakeTileset(10);
    {
        auto g = EmptyBoard();
        OneRow(*g, 6, 0);
        Scribble(*g);
        const Snapshot before(*g);
        FakeHost host;
        EXPECT_FALSE(Deal(*g, host, ts, 6, 3, 2, 0, 0));
        EXPECT_TRUE(Snapshot(*g) == before);
        EXPECT_EQ(host.progressHidden, 1);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "The layout \"test.lev\" cannot be dealt:\n" + kBound);
    }
    int failures = 0, successes = 0;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        auto g = EmptyBoard();
        OneRow(*g, 4, -2);
        Scribble(*g);
        g->rng.state = seed;
        const Snapshot before(*g);
        testing::MovingClockHost host(seed);
        // Two kinds of two copies: the second pair's first draw hits the full kind half the time.
        if (Deal(*g, host, ts, 4, 2, 2, 0, 0, {MaxDealStarts, 1})) {
            ++successes;
            continue;
        }
        ++failures;
        EXPECT_TRUE(Snapshot(*g) == before);
        EXPECT_EQ(host.progressHidden, 1);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "The layout \"test.lev\" cannot be dealt:\nno face could be found for every pair.");
    }
    EXPECT_GT(failures, 0);
    EXPECT_GT(successes, 0);
}

// A board the caller refuses counts as one more start: dealt again from an empty board with the
// random stream going on, under the same bound and with the same refusal, the record left as it was.
TEST(DealTest, RefusedBoardsAreDealtAgainAsMoreStarts) {
    const Tileset ts = MakeTileset(10);
    struct Case {
        const char* what;
        int refusals;  // boards refused before one is taken; -1: all of them
        int32_t maxStarts;
    };
    const Case cases[] = {{"first board taken", 0, 10}, {"two refused", 2, 10}, {"every board refused", -1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = EmptyBoard();
        OneRow(*g, 4, -2);
        g->tileTotal = 4;
        Scribble(*g);
        g->rng.state = 99;
        const Snapshot before(*g);
        FakeHost host;
        int asked = 0;
        uint32_t streamAtFirst = 0;
        DealStats stats;
        const bool dealt = Deal(*g, host, ts, 4, 2, 2, 0, 0, {c.maxStarts, MaxFaceDrawsPerPair}, &stats,
                                [&](GameState& d) {
                                    // Asked on a complete board: faces given, nothing present.
                                    EXPECT_EQ(d.solutionPairCount, 2);
                                    EXPECT_EQ(d.tiles[0][0].present, 0);
                                    if (asked++ == 0) streamAtFirst = d.rng.state;
                                    else EXPECT_NE(d.rng.state, streamAtFirst);
                                    return c.refusals >= 0 && asked > c.refusals;
                                });
        if (c.refusals < 0) {
            EXPECT_FALSE(dealt);
            // Every start ends in a refused board or a dead end; the bound holds them all.
            EXPECT_GT(asked, 1);
            EXPECT_LE(asked, c.maxStarts);
            EXPECT_TRUE(Snapshot(*g) == before);
            EXPECT_EQ(host.progressHidden, 1);
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, "The layout \"test.lev\" cannot be dealt:\nno way to place all of its "
                                             "tiles was found in 10 attempts.");
            continue;
        }
        ASSERT_TRUE(dealt);
        EXPECT_EQ(asked, c.refusals + 1);
        EXPECT_GE(stats.starts, c.refusals + 1);
        EXPECT_TRUE(host.messages.empty());
        ExpectSoundDeal(*g, 2, 2, 0, 0);
    }
}

// Tiles beyond the declared total keep their faces; every used slot still ends with present 0.
TEST(DealTest, SurplusPositionsKeepTheirFaces) {
    auto g = EmptyBoard();
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t k = 0; k < 4; ++k) AddTile(*g, 0, 100 + k * 46, 100 + row * 64, 48, 64);
    for (auto& t : g->tiles[0]) {
        t.face = 99;
        t.present = 1;
    }
    FakeHost host;
    ASSERT_TRUE(Deal(*g, host, MakeTileset(5), 8, 4, 2, 0, 0));
    int32_t kept = 0;
    for (int32_t s = 0; s < 12; ++s) {
        EXPECT_EQ(g->tiles[0][s].present, 0);
        kept += g->tiles[0][s].face == 99;
    }
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(g->solutionPairCount, 4);
}

// Counts beyond the board's arrays (which the layout reader never produces) are held to them.
TEST(DealTest, CountsBeyondTheArraysAreHeldToThem) {
    auto g = EmptyBoard();
    OneRow(*g, 4, -2);
    g->layerCount = 25;
    g->layerTileCount[0] = 4;
    g->layerTileCount[19] = 0;
    FakeHost host;
    ASSERT_TRUE(Deal(*g, host, MakeTileset(4), 4, 2, 2, 0, 0));
    g->layerTileCount[0] = 260;  // 200 usable slots
    g->layerCount = 1;
    EXPECT_FALSE(Deal(*g, host, MakeTileset(4), 202, 2, 200, 0, 0));
    EXPECT_EQ(host.messages.back().text, "The layout \"test.lev\" cannot be dealt:\nit has 202 tiles but only 200 positions.");
}

// Many random layouts, random streams and moving clocks: every finished deal can be taken down
// pair by pair from the last, each tile uncovered and at an end of its row's run.
TEST(DealTest, RandomLayoutsTakeDownCleanly) {
    const Tileset ts = MakeTileset(42);
    std::mt19937 rng(20261212);
    int dealt = 0, restarted = 0, halves = 0;
    for (int n = 0; n < 300; ++n) {
        auto g = EmptyBoard();
        testing::RandomLayout(*g, rng, 60);
        g->rng.state = rng();
        testing::MovingClockHost host(rng());
        DealStats stats;
        const int32_t pairs = g->tileTotal / 2;
        if (!Deal(*g, host, ts, g->tileTotal, 30, 2, 12, 4, {200, MaxFaceDrawsPerPair}, &stats)) {
            ASSERT_EQ(host.messages.size(), 1u);
            continue;
        }
        SCOPED_TRACE("layout " + std::to_string(n));
        ASSERT_EQ(g->solutionPairCount, pairs);
        ExpectSoundDeal(*g, 30, 2, 12, 4);
        ++dealt;
        restarted += stats.starts > 1;
        halves += g->halvesRule != 0 && g->layerCount > 2;
    }
    // The sample must really exercise what it claims to.
    EXPECT_GT(dealt, 150);
    EXPECT_GT(restarted, 20);
    EXPECT_GT(halves, 20);
}

}  // namespace
}  // namespace tarnwick
