// Thousands of random clicks and commands on random boards; after every step the tile count,
// the undo history and the selection must still describe the board exactly.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "board/commands.h"
#include "board/play.h"
#include "board/rules.h"
#include "tests/board/hand_board.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

using testing::FakeHost;
using testing::PresentCount;

// Answers the demo's question at random and lets clicks wait at random.
class RandomHost : public FakeHost {
public:
    explicit RandomHost(std::mt19937& rng) : rng_(rng) {}
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                              MessageOwner owner) override {
        ++shown;
        if (buttons == MessageButtons::YesNo) return rng_() % 2 ? MessageAnswer::Yes : MessageAnswer::No;
        (void)text, (void)caption, (void)owner;
        return MessageAnswer::Ok;
    }
    void PlaySound(const std::string&) override {}
    void Repaint() override {}
    bool TakeWaitingLeftClick() override { return rng_() % 5 == 0; }
    int shown = 0;

private:
    std::mt19937& rng_;
};

// A random stack of up to four layers; faces come in pairs and the recorded solution pairs
// the tiles in the order they were made, so demo and training have something to replay.
std::unique_ptr<GameState> RandomBoard(std::mt19937& rng) {
    auto g = testing::EmptyGame();
    const int pairs = 2 + static_cast<int>(rng() % 30);
    const int kinds = 1 + static_cast<int>(rng() % 8);
    const int layers = 1 + static_cast<int>(rng() % 4);
    for (int p = 0; p < pairs; ++p) {
        const int32_t face = static_cast<int32_t>(rng() % kinds);
        TileRef t[2];
        for (auto& r : t) {
            int32_t layer = static_cast<int32_t>(rng() % layers);
            if (g->layerTileCount[layer] >= MaxSlotsPerLayer) layer = 0;
            r = testing::AddTile(*g, layer, static_cast<int32_t>(rng() % 24) * 20 + 100,
                                 static_cast<int32_t>(rng() % 12) * 25 + 100, face);
        }
        g->solution[p] = {t[0], t[1]};
    }
    g->solutionPairCount = pairs;
    g->timeLimitSeconds = 200;
    g->difficulty = 1 + static_cast<int32_t>(rng() % 3);
    g->layerStep = static_cast<int32_t>(rng() % 8);
    return g;
}

void CheckBoard(const GameState& g) {
    if (g.trainingActive == 1) {
        // Training takes tiles off without touching the count or the history.
        EXPECT_EQ(g.undoCount, 0);
        EXPECT_EQ(g.tilesLeft, g.tileTotal);
        return;
    }
    const int present = PresentCount(g);
    ASSERT_EQ(g.tilesLeft, present);
    ASSERT_EQ(g.undoCount % 2, 0);
    ASSERT_EQ(g.undoCount, g.tileTotal - present);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < g.undoCount; ++i) {
        const TileRef t = g.undoHistory[i];
        ASSERT_TRUE(IsUsedSlot(g, t));
        ASSERT_EQ(g.At(t).present, 0);
        ASSERT_TRUE(seen.insert({t.layer, t.slot}).second);
    }
    if (g.firstSelected == 1) {
        ASSERT_TRUE(IsUsedSlot(g, g.firstPick));
        ASSERT_EQ(g.At(g.firstPick).present, 1);
    }
    ASSERT_EQ(g.demoRunning, 0);
}

TEST(PlaySoak, RandomClicksAndCommandsKeepTheBoardConsistent) {
    std::mt19937 rng(20261212);
    int removals = 0, ends = 0;
    for (int board = 0; board < 60; ++board) {
        auto g = RandomBoard(rng);
        RandomHost host(rng);
        for (int step = 0; step < 300; ++step) {
            const unsigned r = rng() % 100;
            const int before = PresentCount(*g);
            if (r < 15 && g->trainingActive == 0) {
                // A real move: both tiles of a removable pair, clicked where they are drawn.
                TilePair p;
                if (FindPair(*g, p)) {
                    for (TileRef t : {p.first, p.second}) {
                        int32_t px, py;
                        testing::ClickPoint(*g, t, px, py);
                        OnBoardClick(*g, host, px, py);
                    }
                    if (PresentCount(*g) < before) ++removals;
                }
            } else if (r < 70) {
                // Mostly near tiles, sometimes anywhere, including far outside the board.
                int32_t px, py;
                if (r < 60) {
                    const int layer = static_cast<int>(rng() % g->layerCount);
                    const int n = g->layerTileCount[layer];
                    if (n == 0) continue;
                    testing::ClickPoint(*g, {layer, static_cast<int32_t>(rng() % n)}, px, py);
                    px += static_cast<int32_t>(rng() % 40) - 1;
                    py += static_cast<int32_t>(rng() % 50) - 1;
                } else {
                    px = static_cast<int32_t>(rng() % 4000) - 2000;
                    py = static_cast<int32_t>(rng() % 4000) - 2000;
                }
                OnBoardClick(*g, host, px, py);
                if (g->trainingActive == 0 && PresentCount(*g) < before) ++removals;
            } else if (r < 80) {
                Undo(*g, host);
            } else if (r < 87) {
                Hint(*g, host);
            } else if (r < 90) {
                Restart(*g, host);
            } else if (r < 93) {
                RunDemoAtSpeed(*g, host, CmdDemoSpeed100 + static_cast<int>(rng() % 3));
            } else if (r < 96) {
                StartTraining(*g, host);
            } else {
                g->paused = 1 - g->paused;
            }
            CheckBoard(*g);
            if (::testing::Test::HasFatalFailure()) return;
        }
        ends += host.endOfGameRuns;
    }
    // The walk must really play: pairs come off and games end.
    EXPECT_GT(removals, 100);
    EXPECT_GT(ends, 0);
}

}  // namespace
}  // namespace tarnwick
