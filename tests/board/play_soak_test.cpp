// Thousands of random clicks and commands on random dealt boards; after every step the tile count,
// the undo history and the selection must still describe the board exactly.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <utility>

#include "board/commands.h"
#include "board/deal.h"
#include "board/play.h"
#include "board/rules.h"
#include "tests/board/deal_support.h"
#include "tests/board/hand_board.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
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

// A random layout, dealt as a new game deals it; empty when the deal refuses the layout.
std::unique_ptr<GameState> RandomDealtBoard(std::mt19937& rng, const Tileset& ts) {
    auto g = testing::EmptyBoard();
    testing::RandomLayout(*g, rng, 60);
    g->rng.state = rng();
    g->faceKinds = 8 + static_cast<int32_t>(rng() % 8);
    g->kindsB = 4;
    g->kindCopiesA = 8;
    g->kindCopiesB = 4;
    testing::MovingClockHost dealer(rng());
    if (!Deal(*g, dealer, ts, g->tileTotal, g->faceKinds - g->kindsB, g->kindCopiesA, g->kindsB, g->kindCopiesB,
              {50, MaxFaceDrawsPerPair}))
        return nullptr;  // layouts that need many starts cost time and add nothing here
    ResetBoard(*g);
    g->tilesLeft = g->tileTotal;
    g->gameStarted = 1;
    g->timeLimitSeconds = 200;
    g->difficulty = 1 + static_cast<int32_t>(rng() % 3);
    g->layerStep = static_cast<int32_t>(rng() % 8);
    return g;
}

// Two rows of six on the bottom layer and a row of four resting on them, in design units.
const char* kPyramid =
    "Pyramid\n0 16\n4 4 0 0\n4 4 0 0\n4 4 0 0\n300 200 100\n"
    "0 100 100 40 50\n0 139 100 40 50\n0 178 100 40 50\n0 217 100 40 50\n0 256 100 40 50\n0 295 100 40 50\n"
    "0 100 150 40 50\n0 139 150 40 50\n0 178 150 40 50\n0 217 150 40 50\n0 256 150 40 50\n0 295 150 40 50\n"
    "1 139 125 40 50\n1 178 125 40 50\n1 217 125 40 50\n1 256 125 40 50\n";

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
    const fs::path dir = fs::temp_directory_path() / ("tarnwick_soak_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string pyramid = (dir / "pyramid.lev").string();
    std::ofstream(pyramid, std::ios::binary) << kPyramid;
    std::ofstream(dir / "faces.til", std::ios::binary) << "Faces\n0 0 10 10 A\n10 0 10 10 B\n20 0 10 10 C\n30 0 10 10 D\n";
    const Tileset ts = testing::MakeTileset(20);
    Tileset live;
    std::mt19937 rng(20261212);
    int boards = 0, removals = 0, ends = 0, newGames = 0;
    for (int attempt = 0; attempt < 80; ++attempt) {
        auto g = RandomDealtBoard(rng, ts);
        if (!g) continue;
        ++boards;
        CopyPath(g->tilesetPath, (dir / "faces.til").string().c_str());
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
            } else if (r < 99) {
                g->paused = 1 - g->paused;
            } else {
                newGames += StartNewGame(*g, host, live, pyramid) ? 1 : 0;
            }
            CheckBoard(*g);
            if (::testing::Test::HasFatalFailure()) return;
        }
        ends += host.endOfGameRuns;
    }
    fs::remove_all(dir);
    // The walk must really play: boards dealt, pairs taken off, games ended, new games dealt.
    EXPECT_GT(boards, 40);
    EXPECT_GT(removals, 500);
    EXPECT_GT(ends, 5);
    EXPECT_GT(newGames, 5);
}

}  // namespace
}  // namespace tarnwick
