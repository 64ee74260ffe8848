// Reading layout files: scaling, sorting, and every refused file leaving the game untouched.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "board/layout.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary directory for layout files and a default 1024 by 768 GameState;
// the fake host records every message and supplies the tick count that LoadLayout adds the time
// allowance to.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test binaries running at the same time from writing
        // into each other's files; TearDown removes the whole directory.
        dir = fs::temp_directory_path() / ("tarnwick_layout_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        g = std::make_unique<GameState>();
        g->boardWidth = 1024;
        g->boardHeight = 768;
    }
    void TearDown() override { fs::remove_all(dir); }
    // Writing in binary mode hands the loader the line ends exactly as given, which the CR LF
    // cases rely on; the full path is returned for LoadLayout.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    fs::path dir;
    std::unique_ptr<GameState> g;
    testing::FakeHost host;
};

// A title, a line declaring 4 tiles in its second field, then the easy, medium and hard deal lines
// of four fields, then the seconds per difficulty; the deal lines have room for 2*2 + 0*0 = 4, 2*2
// + 0*0 = 4 and 1*4 + 0*0 = 4 tiles, which matches the four records each test appends.
const char* kHeader = "Title\n0 4\n2 2 0 0\n2 2 0 0\n1 4 0 0\n300 200 100\n";

TEST_F(LayoutTest, ReadsAndScales) {
    std::string path = Write("a.lev", std::string(kHeader) + "0 1 0 48 66\n0 100 10 48 66\n3 40 70 48 66\n3 500 700 48 66\n");
    g->boardWidth = 800;
    g->boardHeight = 600;
    // Difficulty 2 picks the medium line (2 face kinds) and 200 seconds, so the deadline is 5000 +
    // 200 * 1000.
    g->difficulty = 2;
    host.ticks = 5000;
    ASSERT_TRUE(LoadLayout(*g, host, path));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g->tileTotal, 4);
    EXPECT_EQ(g->faceKinds, 2);
    EXPECT_EQ(g->timeLimitSeconds, 200);
    EXPECT_EQ(g->deadlineTicks, 5000u + 200000u);
    // The highest layer listed is 3, so there are four layers even though layer 2 holds nothing.
    EXPECT_EQ(g->layerCount, 4);
    EXPECT_EQ(g->layerTileCount[2], 0);
    EXPECT_EQ(g->layerTileCount[3], 2);
    EXPECT_EQ(g->tiles[0][0].x, 0);  // 800 * 1 / 1024 truncates to 0
    // Coordinates are in 1024 by 768 units and scaled down with truncation: x 100 * 800 / 1024 =
    // 78.1 gives 78, y 10 * 600 / 768 = 7.8 gives 7, width 48 gives 37, height 66 gives 51, and y
    // 700 gives 546.
    EXPECT_EQ(g->tiles[0][1].x, 78);
    EXPECT_EQ(g->tiles[0][1].y, 7);
    EXPECT_EQ(g->tiles[0][1].width, 37);
    EXPECT_EQ(g->tiles[0][1].height, 51);
    EXPECT_EQ(g->tiles[3][1].y, 546);
}

TEST_F(LayoutTest, LastRecordWithoutTrailingNewlineIsKept) {
    std::string path = Write("a.lev", std::string(kHeader) + "0 0 0 48 66\n0 48 0 48 66\n0 0 66 48 66\n0 48 66 48 66");
    ASSERT_TRUE(LoadLayout(*g, host, path));
    EXPECT_EQ(g->layerTileCount[0], 4);
}

// Every refused file must raise exactly one I/O Error message that names the file and the reason,
// and must leave every byte of GameState as it was, so a partly read file cannot leak into the
// game.
TEST_F(LayoutTest, RefusedFilesLeaveStateUntouched) {
    struct Case { const char* name; std::string text; const char* expect; };
    const std::string four = "0 0 0 48 66\n0 48 0 48 66\n0 0 66 48 66\n0 48 66 48 66\n";
    // The 'count' file passes the room check (3*2 = 6 per line) but lists 4 records; in 'capacity'
    // only the medium line falls short, at 1*2 = 2; 'partial' adds a fifth record with three of
    // its five fields.
    const Case cases[] = {
        {"layer", std::string(kHeader) + "0 0 0 48 66\n0 48 0 48 66\n20 0 66 48 66\n0 48 66 48 66\n", "outside 0 to 19"},
        {"negative layer", std::string(kHeader) + "-1 0 0 48 66\n0 48 0 48 66\n0 0 66 48 66\n0 48 66 48 66\n", "outside 0 to 19"},
        {"text", std::string(kHeader) + "0 0 0 48 66\n0 48 x 48 66\n0 0 66 48 66\n0 48 66 48 66\n", "not a number"},
        {"first line", std::string(999, 'a') + "\n0 4\n2 2 0 0\n2 2 0 0\n1 4 0 0\n300 200 100\n" + four, "longer than 998"},
        {"odd", "T\n0 3\n2 2 0 0\n2 2 0 0\n1 4 0 0\n300 200 100\n0 0 0 48 66\n0 48 0 48 66\n0 0 66 48 66\n", "not an even"},
        {"count", "T\n0 6\n3 2 0 0\n3 2 0 0\n3 2 0 0\n300 200 100\n" + four, "declares 6 tiles but lists 4"},
        {"capacity", "T\n0 4\n2 2 0 0\n1 2 0 0\n1 4 0 0\n300 200 100\n" + four, "medium deal line has room for 2"},
        {"header", "T\n0 4\n2 2 0\n", "missing or not a number"},
        {"partial", std::string(kHeader) + four + "0 1 2\n", "incomplete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = std::make_unique<GameState>(*g);
        host.messages.clear();
        std::string path = Write("bad.lev", c.text);
        EXPECT_FALSE(LoadLayout(*g, host, path));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].caption, "I/O Error");
        EXPECT_NE(host.messages[0].text.find("bad.lev"), std::string::npos);
        EXPECT_NE(host.messages[0].text.find(c.expect), std::string::npos) << host.messages[0].text;
        EXPECT_EQ(std::memcmp(before.get(), g.get(), sizeof(GameState)), 0);
    }
}

// The first line holds at most 998 characters before its line end; a carriage return before
// the line feed is not one of them.
TEST_F(LayoutTest, FirstLineLengthCountsCharactersBeforeTheLineEnd) {
    struct Case {
        int length;
        const char* end;
        bool accepted;
    };
    const Case cases[] = {{998, "\n", true}, {998, "\r\n", true}, {999, "\n", false}, {999, "\r\n", false}};
    const std::string rest = "0 4\r\n2 2 0 0\r\n2 2 0 0\r\n1 4 0 0\r\n300 200 100\r\n0 0 0 48 66\r\n0 48 0 48 66\r\n"
                             "0 0 66 48 66\r\n0 48 66 48 66\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.end[0] == '\r' ? " CR LF" : " LF"));
        host.messages.clear();
        // Clearing the count before each load means an accepted file must produce the four tiles
        // itself, and a refused one must leave the count at 0.
        g->layerTileCount[0] = 0;
        EXPECT_EQ(LoadLayout(*g, host, Write("t.lev", std::string(static_cast<size_t>(c.length), 'a') + c.end + rest)),
                  c.accepted);
        EXPECT_EQ(host.messages.empty(), c.accepted);
        EXPECT_EQ(g->layerTileCount[0], c.accepted ? 4 : 0);
    }
}

// Each difficulty takes its own deal line and its own time allowance, all four deal fields.
TEST_F(LayoutTest, DifficultyPicksItsDealLineAndTime) {
    // The lines have room for 4, 6*4 + 2*6 = 36 and 9*2 + 4*8 = 50 tiles, all enough for the 4
    // declared, so one file loads at every difficulty.
    const std::string text = "T\n0 4\n2 2 0 0\n6 4 2 6\n9 2 4 8\n300 200 100\n"
                             "0 0 0 48 66\n0 48 0 48 66\n0 0 66 48 66\n0 48 66 48 66\n";
    struct Case {
        int32_t difficulty;
        int32_t a, b, c, d, seconds;
    };
    const Case cases[] = {{1, 2, 2, 0, 0, 300}, {2, 6, 4, 2, 6, 200}, {3, 9, 2, 4, 8, 100}};
    const std::string path = Write("d.lev", text);
    // Loads repeat on the same state, and each success must replace all four deal fields, the
    // allowance and the deadline.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        g->difficulty = c.difficulty;
        host.ticks = 1000;
        ASSERT_TRUE(LoadLayout(*g, host, path));
        EXPECT_EQ(g->faceKinds, c.a);
        EXPECT_EQ(g->kindCopiesA, c.b);
        EXPECT_EQ(g->kindsB, c.c);
        EXPECT_EQ(g->kindCopiesB, c.d);
        EXPECT_EQ(g->timeLimitSeconds, c.seconds);
        EXPECT_EQ(g->deadlineTicks, 1000u + static_cast<uint32_t>(c.seconds) * 1000u);
    }
}

TEST_F(LayoutTest, TooManyTilesInOneLayerIsRefused) {
    // 202 tiles are declared and every deal line has room for 101*2 = 202, so the only fault is
    // the 201 records on layer 0, one more than a layer may hold.
    std::string text = "T\n0 202\n101 2 0 0\n101 2 0 0\n101 2 0 0\n1 1 1\n";
    // A grid of 20 columns 50 units apart and rows 70 units apart, so no two records share a
    // position; the one record on layer 1 makes the total even.
    for (int i = 0; i < 201; ++i) text += "0 " + std::to_string(i % 20 * 50) + " " + std::to_string(i / 20 * 70) + " 48 66\n";
    text += "1 0 0 48 66\n";
    EXPECT_FALSE(LoadLayout(*g, host, Write("big.lev", text)));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("more than 200"), std::string::npos);
}

// An unopenable file gets a fixed text without the file name and no owner, unlike the refusals
// above.
TEST_F(LayoutTest, MissingFileKeepsTheOriginalMessage) {
    EXPECT_FALSE(LoadLayout(*g, host, (dir / "none.lev").string()));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Cannot open file for reading!");
    EXPECT_EQ(host.messages[0].caption, "I/O Error");
    EXPECT_EQ(host.messages[0].owner, MessageOwner::None);
}

// Zero tiles is a valid layout, giving a board with no layers.
TEST_F(LayoutTest, HeaderOnlyGivesAnEmptyBoard) {
    EXPECT_TRUE(LoadLayout(*g, host, Write("e.lev", "T\n0 0\n1 2 0 0\n1 2 0 0\n1 2 0 0\n1 2 3\n")));
    EXPECT_EQ(g->layerCount, 0);
    EXPECT_EQ(g->tileTotal, 0);
}

TEST(SortLayerTiles, RowsTopDownThenLeftToRight) {
    auto g = std::make_unique<GameState>();
    g->boardWidth = 1024;
    g->layerCount = 1;
    // Rows at y 0 and y 100; within a row the tops differ by a little.
    const int in[][2] = {{200, 103}, {0, 0}, {100, 2}, {0, 100}, {100, 98}, {200, 1}};
    g->layerTileCount[0] = 6;
    for (int i = 0; i < 6; ++i) {
        // Face 40 + i and presence i % 2 mark each slot, so the checks below can tell whether they
        // moved along with the positions.
        g->tiles[0][i] = {in[i][0], in[i][1], 48, 66, 40 + i, i % 2};
    }
    SortLayerTiles(*g);
    const int want[][2] = {{0, 0}, {100, 2}, {200, 1}, {0, 100}, {100, 98}, {200, 103}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g->tiles[0][i].x, want[i][0]) << i;
        EXPECT_EQ(g->tiles[0][i].y, want[i][1]) << i;
        EXPECT_EQ(g->tiles[0][i].face, 40 + i);  // faces and presence stay with the slot
        EXPECT_EQ(g->tiles[0][i].present, i % 2);
    }
}

}  // namespace
}  // namespace tarnwick
