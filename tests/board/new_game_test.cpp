// Starting a new game from layout and tileset files: the state a fresh deal leaves, and every
// failure (layout, tileset, deal) leaving the running game exactly as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/commands.h"
#include "board/layout.h"
#include "board/play.h"
#include "board/rules.h"
#include "board/sounds.h"
#include "tests/board/hand_board.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;

// Eight tiles in one row, each overlapping its neighbour by a pixel (a row the deal can grow);
// face kinds of two tiles each at easy, 300 s.
std::string RowLayout(int kindsEasy) {
    // The second line declares 8 tiles; kindsEasy 4 deals exactly 4 * 2 = 8, while 6 passes the
    // layout's room check (12 places for 8 tiles) but needs more faces than the tileset holds.
    std::string s = "A row of eight\n0 8\n" + std::to_string(kindsEasy) + " 2 0 0\n4 2 0 0\n4 2 0 0\n300 200 100\n";
    for (int i = 0; i < 8; ++i) s += "0 " + std::to_string(100 + 39 * i) + " 100 40 50\n";
    return s;
}

// One title line, then a line of four numbers and a name for each face; `faces` sets how many
// entries StartNewGame reads.
std::string Tileset(int faces) {
    std::string s = "Flowers\n";
    for (int i = 0; i < faces; ++i) s += std::to_string(64 * i) + " 0 64 88 F" + std::to_string(i) + "\n";
    return s;
}

class NewGameTest : public ::testing::Test {
protected:
    // A tileset of four faces and a fixed tick count of 50000 make the deal and the deadlines
    // exact; a layer step of 0 lets ClickPoint hit tiles at their stored rectangles.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tarnwick_newgame_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        g = std::make_unique<GameState>();
        g->boardWidth = 1024;
        g->boardHeight = 768;
        g->layerStep = 0;
        CopyPath(g->tilesetPath, Write("flowers.til", Tileset(4)).c_str());
        host.ticks = 50000;
    }
    void TearDown() override { fs::remove_all(dir); }
    // Parent directories are created first so the long nested path can be written.
    std::string Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    fs::path dir;
    std::unique_ptr<GameState> g;
    tarnwick::Tileset tileset;
    FakeHost host;
};

TEST_F(NewGameTest, DealsAFreshGame) {
    const std::string path = Write("row.lev", RowLayout(4));
    // Values left over from an earlier game, each of which a fresh deal must reset.
    g->paused = 1;
    g->trainingActive = 1;
    g->score = 17;
    g->solutionStale = 1;
    ASSERT_TRUE(StartNewGame(*g, host, tileset, path));
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.front(), std::string("sound:") + SoundNewGame);
    EXPECT_EQ(host.events.back(), "repaint");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.progressShown, 1);
    EXPECT_EQ(host.progressHidden, 1);
    EXPECT_STREQ(g->layoutPath, path.c_str());
    EXPECT_EQ(tileset.entryCount, 4);
    EXPECT_EQ(g->tileTotal, 8);
    EXPECT_EQ(g->tilesLeft, 8);
    EXPECT_EQ(testing::PresentCount(*g), 8);
    // The eight tiles are recorded as a solution of 4 pairs.
    EXPECT_EQ(g->solutionPairCount, 4);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->paused, 0);
    EXPECT_EQ(g->trainingActive, 0);
    EXPECT_EQ(g->solutionStale, 0);
    EXPECT_EQ(g->gameStarted, 1);
    EXPECT_EQ(g->boardImageStale, 1);
    EXPECT_EQ(g->undoCount, 0);
    // Easy allows 300 seconds: 50000 + 300 * 1000. The clock starts at the current tick, and its
    // running value starts equal to the deadline.
    EXPECT_EQ(g->deadlineTicks, 50000u + 300000u);
    EXPECT_EQ(g->clockTicks, g->deadlineTicks);
    EXPECT_EQ(g->clockStartTicks, 50000u);

    // The dealt board plays: the demo takes it down and puts it back.
    host.sounds.clear();
    RunDemo(*g, host);
    // The demo takes the board down pair by pair and puts it back: one sound at its start and one
    // for each of the 4 pairs.
    EXPECT_EQ(host.sounds.size(), 5u);  // the start and one per pair
    EXPECT_EQ(testing::PresentCount(*g), 8);
}

// Whatever fails, the game on the board and the tileset entries stay as they were.
TEST_F(NewGameTest, FailuresLeaveTheRunningGameAlone) {
    // Removing one pair with two clicks leaves a game in progress with two undo entries, so a
    // failed start that reset anything would show.
    const std::string good = Write("row.lev", RowLayout(4));
    ASSERT_TRUE(StartNewGame(*g, host, tileset, good));
    TilePair pair;
    ASSERT_TRUE(FindPair(*g, pair));
    for (TileRef t : {pair.first, pair.second}) {
        int32_t px, py;
        testing::ClickPoint(*g, t, px, py);
        OnBoardClick(*g, host, px, py);
    }
    ASSERT_EQ(g->undoCount, 2);
    const auto before = std::make_unique<GameState>(*g);
    const tarnwick::Tileset tilesBefore = tileset;

    const std::string longDir(200, 'd');
    struct Case {
        const char* name;
        std::string layout;
        std::string tilesetPath;
        std::string text;
        std::string caption;
    };
    const std::string missing = (dir / "missing.lev").string();
    const std::string broken = Write("broken.lev", "Broken\n0 8\n4 2 0\n");
    const std::string greedy = Write("greedy.lev", RowLayout(6));
    // A 200-character directory and a 64-character file name make a path that exists but is too
    // long to keep; it is reported as an unopenable file.
    const std::string longPath = Write(longDir + "/" + std::string(60, 'l') + ".lev", RowLayout(4));
    // An empty expected text leaves the message text unchecked. A missing tileset's path becomes
    // the caption, and a refused deal names the layout and both face counts.
    const Case cases[] = {
        {"layout missing", missing, g->tilesetPath, MsgCannotOpenForReading, CaptionIoError},
        {"layout malformed", broken, g->tilesetPath, "", CaptionIoError},
        {"layout path too long to keep", longPath, g->tilesetPath, MsgCannotOpenForReading, CaptionIoError},
        {"tileset missing", good, (dir / "none.til").string(), MsgCannotOpenForReading, (dir / "none.til").string()},
        {"deal refused", greedy, g->tilesetPath,
         "The layout \"" + greedy + "\" cannot be dealt:\nit asks for 6 face kinds, but the tileset has only 4 faces.",
         "tarnwick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case puts its own tileset path on the live state; after the call the snapshot's
        // path is copied back, so the comparisons see only what StartNewGame changed.
        CopyPath(g->tilesetPath, c.tilesetPath.c_str());
        host.messages.clear();
        host.events.clear();
        host.repaints = 0;
        EXPECT_FALSE(StartNewGame(*g, host, tileset, c.layout));
        // The new-game sound plays first even when the start fails, and a failure never repaints.
        EXPECT_EQ(host.events.front(), std::string("sound:") + SoundNewGame);
        ASSERT_EQ(host.messages.size(), 1u);
        if (!c.text.empty()) {
            EXPECT_EQ(host.messages[0].text, c.text);
        }
        EXPECT_EQ(host.messages[0].caption, c.caption);
        EXPECT_EQ(host.repaints, 0);
        CopyPath(g->tilesetPath, before->tilesetPath);

        // Field by field rather than one memcmp of GameState: these are the fields a successful
        // start replaces, and the tileset entries are checked as well.
        EXPECT_EQ(std::memcmp(&g->tiles, &before->tiles, sizeof g->tiles), 0);
        EXPECT_EQ(g->layerTileCount, before->layerTileCount);
        EXPECT_EQ(g->layerCount, before->layerCount);
        EXPECT_STREQ(g->layoutPath, before->layoutPath);
        EXPECT_EQ(g->tileTotal, before->tileTotal);
        EXPECT_EQ(g->tilesLeft, before->tilesLeft);
        EXPECT_EQ(g->faceKinds, before->faceKinds);
        EXPECT_EQ(g->timeLimitSeconds, before->timeLimitSeconds);
        EXPECT_EQ(g->deadlineTicks, before->deadlineTicks);
        EXPECT_EQ(g->score, before->score);
        EXPECT_EQ(g->undoCount, before->undoCount);
        EXPECT_EQ(g->solutionPairCount, before->solutionPairCount);
        EXPECT_EQ(std::memcmp(&g->solution, &before->solution, sizeof g->solution), 0);
        EXPECT_EQ(tileset.entryCount, tilesBefore.entryCount);
        EXPECT_EQ(std::memcmp(&tileset.entries, &tilesBefore.entries, sizeof tileset.entries), 0);
    }
}

TEST_F(NewGameTest, LayoutsMenuDealsWithoutSoundAndTakesTheIndexOnSuccess) {
    const std::string good = Write("row.lev", RowLayout(4));
    g->hintShown = 1;
    g->paused = 1;
    // A failed start from the layouts menu still clears the hint and pause flags and sets
    // layoutIndex to 1, not the requested 3; the fresh game stays unstarted.
    ASSERT_FALSE(StartNewGameWithLayout(*g, host, tileset, (dir / "missing.lev").string(), 3));
    EXPECT_EQ(g->layoutIndex, 1);
    EXPECT_EQ(g->hintShown + g->paused, 0);
    EXPECT_EQ(g->gameStarted, 0);
    ASSERT_TRUE(StartNewGameWithLayout(*g, host, tileset, good, 2));
    EXPECT_EQ(g->layoutIndex, 2);
    EXPECT_EQ(g->gameStarted, 1);
    // host.sounds was never cleared, so neither the failed start nor the successful one played any
    // sound.
    EXPECT_TRUE(host.sounds.empty());
}

}  // namespace
}  // namespace tarnwick
