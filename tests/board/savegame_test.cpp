// Saved games on real files: the exact bytes, the round trip, the guards, and every malformed
// file refused with the running game and its tileset left exactly as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/commands.h"
#include "board/layout.h"
#include "board/savegame.h"
#include "board/solver.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;

// Two rows of four on layer 0 and two tiles on layer 1, listed out of row order so that the
// slot order of a saved game depends on the row sort.
const char* kLayout =
    "Two rows and a roof\n0 10\n5 2 0 0\n5 2 0 0\n5 2 0 0\n300 200 100\n"
    "0 244 166 48 66\n0 100 100 48 66\n1 172 133 48 66\n0 196 100 48 66\n0 148 166 48 66\n"
    "0 100 166 48 66\n0 244 100 48 66\n1 124 133 48 66\n0 148 100 48 66\n0 196 166 48 66\n";

// Reads in binary mode, so the bytes compared in the tests are the file's exact bytes, carriage
// returns included, with no line-end translation.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Each test gets its own temporary folder holding a layout file and a six-entry tileset file, plus
// a game in progress built by MakeGame. Every test works on real files in that folder, and
// TearDown removes the folder again.
class SaveGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes running side by side apart.
        // Removing the folder first clears anything left there by an earlier run with the same id.
        dir = fs::temp_directory_path() / ("tarnwick_save_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        layoutPath = Write("rows.lev", kLayout);
        std::string til = "Six faces\n";
        // Six lines, one per face, each with an x step of 40 and a name " Face i". Faces 0 to 5
        // are therefore valid, and face 6 lies beyond the tileset, which the malformed-file test
        // relies on.
        for (int i = 0; i < 6; ++i) til += std::to_string(40 * i) + " 0 40 56 Face " + std::to_string(i) + "\n";
        tilesetPath = Write("six.til", til);
        g = FreshState();
        tileset = std::make_unique<Tileset>();
        // Matches the clockStartTicks that MakeGame sets, so the fixture's clock starts at the
        // host's current tick.
        host.ticks = 5000;
        MakeGame(*g);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The temporary ofstream is flushed and closed at the end of its full expression, so the file
    // is complete before its path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    // A fresh state on a 1024 x 768 board, used as the target of each load.
    static std::unique_ptr<GameState> FreshState() {
        auto s = std::make_unique<GameState>();
        s->boardWidth = 1024;
        s->boardHeight = 768;
        return s;
    }
    // A game in progress at medium: one pair removed, a negative score, an undo history, a
    // selection and a hint, 123.456 s left on the clock.
    void MakeGame(GameState& s) {
        s.difficulty = 2;
        // ASSERT_TRUE inside this void helper only returns from MakeGame, not from SetUp or the
        // test.
        ASSERT_TRUE(LoadLayout(s, host, layoutPath));
        // Puts each layer's slots into row order. For example, the tile at 100,166, listed sixth
        // in kLayout, ends up in slot 4 of layer 0, as WritesTheExactFormat checks.
        SortLayerTiles(s);
        CopyPath(s.layoutPath, layoutPath.c_str());
        CopyPath(s.tilesetPath, tilesetPath.c_str());
        CopyPath(s.tilesetImagePath, (dir / "six.f1").c_str());
        CopyPath(s.backgroundPath, "meadow.b1");
        for (int layer = 0; layer < s.layerCount; ++layer)
            for (int k = 0; k < s.layerTileCount[layer]; ++k) {
                // Layer 0 gets faces 0,1,2,3,4,5,0,1 and layer 1 gets 1,2: these are the faces
                // listed in WritesTheExactFormat.
                s.tiles[layer][k].face = (layer * 7 + k) % 6;
                s.tiles[layer][k].present = 1;
            }
        // With two of the ten tiles gone, eight remain, which is the tilesLeft the loader checks
        // against the present tiles ("tiles left wrong" below).
        s.tiles[0][1].present = 0;
        s.tiles[0][6].present = 0;
        s.tilesLeft = 8;
        s.score = -7;
        s.gameStarted = 1;
        s.clockStartTicks = 5000;
        // The difference of 123456 ms is what is saved on the time line.
        s.clockTicks = 5000 + 123456;
        s.undoCount = 2;
        s.firstSelected = 1;
        s.hintShown = 1;
        // Cleared so that the round-trip test can see LoadGame set both flags back to 1.
        s.boardImageStale = 0;
        s.fullRedraw = 0;
    }
    // The lines of the saved form of *g, without their line feeds.
    std::vector<std::string> SavedLines() {
        // EXPECT rather than ASSERT, because this helper returns a value.
        const fs::path p = dir / "lines.twk";
        EXPECT_TRUE(SaveGame(*g, host, p.string()));
        std::vector<std::string> lines;
        std::string text = ReadFile(p), line;
        // getline drops each line feed. A good save gives 28 lines: four paths, then difficulty,
        // score, tiles left and time, then two lines for each of the ten tiles.
        std::istringstream in(text);
        while (std::getline(in, line)) lines.push_back(line);
        return lines;
    }
    // Every line gets a line feed, the last one included; joining no lines gives an empty file.
    static std::string Join(const std::vector<std::string>& lines) {
        std::string s;
        for (const std::string& l : lines) s += l + "\n";
        return s;
    }

    fs::path dir;
    std::string layoutPath, tilesetPath;
    std::unique_ptr<GameState> g;
    std::unique_ptr<Tileset> tileset;
    FakeHost host;
};

TEST_F(SaveGameTest, WritesTheExactFormat) {
    const std::string path = (dir / "game.twk").string();
    ASSERT_TRUE(SaveGame(*g, host, path));
    EXPECT_TRUE(host.messages.empty());
    // Row order of layer 0 after the sort, then layer 1; present and face per slot.
    std::string want = layoutPath + "\n" + tilesetPath + "\n" + (dir / "six.f1").string() + "\nmeadow.b1\n2\n-7\n8\n123456\n";
    const int faces[] = {0, 1, 2, 3, 4, 5, 0, 1, 1, 2};
    // Slots 1 and 6 of layer 0 were removed in MakeGame; their faces are still saved.
    const int present[] = {1, 0, 1, 1, 1, 1, 0, 1, 1, 1};
    for (int i = 0; i < 10; ++i) want += std::to_string(present[i]) + "\n" + std::to_string(faces[i]) + "\n";
    EXPECT_EQ(ReadFile(path), want);
    // SaveGame writes through a ".tmp" file beside the target, which must be gone after a save
    // succeeds.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_EQ(g->tiles[0][4].x, 100);  // slot 4 is the first tile of the second row
    EXPECT_EQ(g->tiles[0][4].y, 166);
}

TEST_F(SaveGameTest, RoundTripRestoresTheGameAndSavesTheSameBytes) {
    const std::string path = (dir / "game.twk").string();
    ASSERT_TRUE(SaveGame(*g, host, path));

    auto loaded = FreshState();
    // Set before the load to show that LoadGame clears it.
    loaded->paused = 1;
    // A tick count far from the saved game's 5000, so the restarted clock can be told apart from
    // the old one.
    host.ticks = 90000;
    host.repaints = 0;
    ASSERT_TRUE(LoadGame(*loaded, host, *tileset, path));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.repaints, 1);
    EXPECT_EQ(loaded->layerCount, 2);
    for (int layer = 0; layer < 2; ++layer) {
        ASSERT_EQ(loaded->layerTileCount[layer], g->layerTileCount[layer]);
        for (int k = 0; k < g->layerTileCount[layer]; ++k) {
            const TileSlot &a = g->tiles[layer][k], &b = loaded->tiles[layer][k];
            EXPECT_TRUE(a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height) << layer << "," << k;
            EXPECT_EQ(a.face, b.face) << layer << "," << k;
            EXPECT_EQ(a.present, b.present) << layer << "," << k;
        }
    }
    EXPECT_EQ(loaded->score, -7);
    EXPECT_EQ(loaded->tilesLeft, 8);
    EXPECT_EQ(loaded->difficulty, 2);
    // Medium's allowance of 200 s comes from the layout's line "300 200 100".
    EXPECT_EQ(loaded->timeLimitSeconds, 200);
    EXPECT_STREQ(loaded->layoutPath, g->layoutPath);
    EXPECT_STREQ(loaded->tilesetPath, g->tilesetPath);
    EXPECT_STREQ(loaded->tilesetImagePath, g->tilesetImagePath);
    EXPECT_STREQ(loaded->backgroundPath, "meadow.b1");
    // The clock goes on with the time left; the time used is the allowance less that.
    EXPECT_EQ(loaded->clockStartTicks, 90000u);
    EXPECT_EQ(loaded->clockTicks - loaded->clockStartTicks, 123456u);
    EXPECT_EQ(loaded->deadlineTicks, 90000u + 200000u);
    // With the clock started at 90000, clockTicks is 213456 and the deadline is 290000, leaving a
    // gap of 76544.
    EXPECT_EQ(loaded->deadlineTicks - loaded->clockTicks, 200000u - 123456u);
    // A fresh start: no history, selection, hint, pause or training; no recorded solution.
    EXPECT_EQ(loaded->undoCount, 0);
    EXPECT_EQ(loaded->firstSelected, 0);
    EXPECT_EQ(loaded->hintShown, 0);
    EXPECT_EQ(loaded->paused, 0);
    EXPECT_EQ(loaded->trainingActive, 0);
    // Unlike the all-zero-face board in the next test, this board gets no recorded order on load.
    EXPECT_EQ(loaded->solutionStale, 1);
    EXPECT_EQ(loaded->gameStarted, 1);
    EXPECT_EQ(loaded->boardImageStale, 1);
    EXPECT_EQ(loaded->fullRedraw, 1);
    EXPECT_EQ(tileset->entryCount, 6);
    // Face 5 lands in entries[6], one index past its face number.
    EXPECT_STREQ(tileset->entries[6].name, " Face 5");  // the reader keeps the blank before a name

    const std::string again = (dir / "again.twk").string();
    ASSERT_TRUE(SaveGame(*loaded, host, again));
    // Saving the loaded game reproduces the first file byte for byte, so the format carries all it
    // needs to write itself again.
    EXPECT_EQ(ReadFile(again), ReadFile(path));

    // Demo and training have no solution to replay on a loaded game.
    host.messages.clear();
    // On this loaded game, with solutionStale set, the demo only posts MsgNoRecordedSolution.
    RunDemo(*loaded, host);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, MsgNoRecordedSolution);
}

// A saved game holds every tile's face: when the full board can be cleared, the loaded game gets
// an order for it, and demo and training replay it.
TEST_F(SaveGameTest, LoadedClearableBoardGetsAnOrderForDemoAndTraining) {
    // With every face 0, any two free tiles share a face, which makes the whole board clearable.
    for (int layer = 0; layer < g->layerCount; ++layer)
        for (int k = 0; k < g->layerTileCount[layer]; ++k) g->tiles[layer][k].face = 0;
    const std::string path = (dir / "game.twk").string();
    ASSERT_TRUE(SaveGame(*g, host, path));
    auto loaded = FreshState();
    ASSERT_TRUE(LoadGame(*loaded, host, *tileset, path));
    EXPECT_EQ(loaded->solutionStale, 0);
    // Five pairs cover all ten tiles, including the two removed in the saved game.
    ASSERT_EQ(loaded->solutionPairCount, 5);
    EXPECT_TRUE(ReplayClears(*loaded, RecordedOrder(*loaded)));
    // The board is the saved one, two tiles still off, whatever the solver did.
    EXPECT_EQ(loaded->tiles[0][1].present, 0);
    EXPECT_EQ(loaded->tiles[0][6].present, 0);
    EXPECT_EQ(loaded->tilesLeft, 8);
    host.messages.clear();
    RunDemo(*loaded, host);
    EXPECT_TRUE(host.messages.empty());
    StartTraining(*loaded, host);
    EXPECT_EQ(loaded->trainingActive, 1);
}

TEST_F(SaveGameTest, NothingSavedWithoutAGameOrDuringTrainingOrDemo) {
    struct Case {
        const char* name;
        int started, training, demo;
    };
    // Each case breaks exactly one of the conditions for saving.
    const Case cases[] = {{"no game", 0, 0, 0}, {"training", 1, 1, 0}, {"demo", 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->gameStarted = c.started;
        g->trainingActive = c.training;
        g->demoRunning = c.demo;
        EXPECT_FALSE(CanSaveGame(*g));
        const fs::path p = dir / (std::string(c.name) + ".twk");
        EXPECT_FALSE(SaveGame(*g, host, p.string()));
        // The refusal is silent: no file is made and no message is shown.
        EXPECT_FALSE(fs::exists(p));
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(SaveGameTest, FailedSaveKeepsTheOlderFile) {
    const std::string path = (dir / "game.twk").string();
    ASSERT_TRUE(SaveGame(*g, host, path));
    const std::string before = ReadFile(path);
    g->score = 500;
    // The temporary file cannot be made.
    fs::create_directory(path + ".tmp");
    EXPECT_FALSE(SaveGame(*g, host, path));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Cannot save file!");
    EXPECT_EQ(host.messages[0].caption, "error!");
    EXPECT_EQ(host.messages[0].owner, MessageOwner::MainWindow);
    EXPECT_EQ(ReadFile(path), before);
    fs::remove(path + ".tmp");
    // The target cannot be replaced (it is a directory): the temporary file is cleaned away.
    const std::string dirTarget = (dir / "folder.twk").string();
    fs::create_directory(dirTarget);
    EXPECT_FALSE(SaveGame(*g, host, dirTarget));
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_FALSE(fs::exists(dirTarget + ".tmp"));
    EXPECT_TRUE(fs::is_directory(dirTarget));
    // No such folder.
    EXPECT_FALSE(SaveGame(*g, host, (dir / "none" / "game.twk").string()));
    EXPECT_EQ(host.messages.size(), 3u);
}

TEST_F(SaveGameTest, PathLinesEndingInCarriageReturnAndEmptyBackground) {
    std::vector<std::string> lines = SavedLines();
    // Carriage returns are added to the three path lines; the loader must strip them before using
    // the paths.
    for (int k = 0; k < 3; ++k) lines[k] += "\r";
    // A background line holding only a carriage return gives an empty background. That empty path
    // replaces the "old.b1" set below instead of keeping it.
    lines[3] = "\r";  // no background
    lines[4] += "\r";  // numbers may end in a carriage return too
    const std::string path = Write("crlf.twk", Join(lines));
    auto loaded = FreshState();
    CopyPath(loaded->backgroundPath, "old.b1");
    ASSERT_TRUE(LoadGame(*loaded, host, *tileset, path)) << (host.messages.empty() ? "" : host.messages[0].text);
    EXPECT_STREQ(loaded->layoutPath, layoutPath.c_str());
    EXPECT_STREQ(loaded->tilesetPath, tilesetPath.c_str());
    EXPECT_STREQ(loaded->backgroundPath, "");
    EXPECT_EQ(loaded->difficulty, 2);
}

TEST_F(SaveGameTest, UnreadableFileLeavesTheGame) {
    // The copy is compared with memcmp over the whole struct, so any changed byte of the state
    // fails the test.
    auto before = std::make_unique<GameState>(*g);
    // A missing file and a folder both fail to open, with the same message.
    for (const fs::path& p : {dir / "missing.twk", dir}) {
        host.messages.clear();
        EXPECT_FALSE(LoadGame(*g, host, *tileset, p.string()));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Cannot load file!");
        EXPECT_EQ(host.messages[0].caption, "error!");
        EXPECT_EQ(std::memcmp(before.get(), g.get(), sizeof(GameState)), 0);
    }
}

TEST_F(SaveGameTest, NotLoadedWhileTheDemoRuns) {
    const std::string path = (dir / "game.twk").string();
    ASSERT_TRUE(SaveGame(*g, host, path));
    auto other = FreshState();
    // While the demo runs, LoadGame refuses without any message and touches nothing.
    other->demoRunning = 1;
    auto before = std::make_unique<GameState>(*other);
    EXPECT_FALSE(LoadGame(*other, host, *tileset, path));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(std::memcmp(before.get(), other.get(), sizeof(GameState)), 0);
}

TEST_F(SaveGameTest, PathOf263CharactersIsTakenAnd264Refused) {
    std::vector<std::string> lines = SavedLines();
    // Extra slashes stretch a path to any length without changing the file it names.
    auto stretched = [&](size_t length) {
        // Pads with slashes between the folder and "rows.lev" (8 characters). POSIX treats a run
        // of slashes like one, so the path still names the same layout at the requested length.
        return dir.string() + std::string(length - dir.string().size() - 8, '/') + "rows.lev";
    };
    const std::string p263 = stretched(263), p264 = stretched(264);
    ASSERT_EQ(p263.size(), 263u);
    ASSERT_EQ(p264.size(), 264u);
    lines[0] = p263;
    auto loaded = FreshState();
    ASSERT_TRUE(LoadGame(*loaded, host, *tileset, Write("long.twk", Join(lines))))
        << (host.messages.empty() ? "" : host.messages[0].text);
    EXPECT_EQ(std::string(loaded->layoutPath), p263);
    lines[0] = p264;
    EXPECT_FALSE(LoadGame(*loaded, host, *tileset, Write("long.twk", Join(lines))));
    ASSERT_EQ(host.messages.size(), 1u);
    // 263 characters are accepted, while 264 are refused with a message that names the limit.
    EXPECT_NE(host.messages[0].text.find("longer than 263"), std::string::npos);
}

// The time left must lie within the allowance of the saved difficulty (300, 200 and 100 s here),
// both ends included.
TEST_F(SaveGameTest, TimeLeftIsBoundByTheAllowanceOfTheSavedDifficulty) {
    std::vector<std::string> lines = SavedLines();
    ASSERT_EQ(lines.size(), 28u);
    struct Case {
        const char* difficulty;
        const char* timeLeft;
        bool loads;
    };
    // Allowances in milliseconds are 300000, 200000 and 100000; 0 and each allowance itself both
    // load. For example, 250000 at difficulty 2 is 50000 over medium's limit.
    const Case cases[] = {{"1", "0", true},       {"1", "300000", true}, {"1", "300001", false},
                          {"2", "200000", true},  {"2", "250000", false}, {"3", "100000", true},
                          {"3", "100001", false}, {"3", "-1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " " + c.timeLeft);
        lines[4] = c.difficulty;
        lines[7] = c.timeLeft;
        const std::string path = Write("time.twk", Join(lines));
        auto loaded = FreshState();
        host.messages.clear();
        EXPECT_EQ(LoadGame(*loaded, host, *tileset, path), c.loads);
        EXPECT_EQ(host.messages.size(), c.loads ? 0u : 1u);
        if (c.loads) {
            // A loaded time left becomes the gap between clock start and clock ticks, unchanged.
            EXPECT_EQ(loaded->clockTicks - loaded->clockStartTicks, static_cast<uint32_t>(std::stol(c.timeLeft)));
        }
    }
}

TEST_F(SaveGameTest, MalformedFilesAreRefusedAndChangeNothing) {
    const std::vector<std::string> good = SavedLines();
    ASSERT_EQ(good.size(), 28u);
    struct Case {
        std::string name;
        std::string text;
        std::string expect;  // part of the message
    };
    std::vector<Case> cases;
    // Cut after every line but the last, and in the middle of the first path line.
    for (size_t k = 0; k < good.size(); ++k) {
        std::vector<std::string> cut(good.begin(), good.begin() + static_cast<long>(k));
        cases.push_back({"cut after " + std::to_string(k) + " lines", Join(cut),
                         k < 4 ? "it ends before the line" : (k < 8 ? "it ends before its" : "tile lines")});
    }
    // Five characters of a path with no line feed count as a missing line, not a short path.
    cases.push_back({"cut inside a path", good[0].substr(0, 5), "it ends before the line of its layout file"});
    auto with = [&](size_t line, const std::string& text) {
        std::vector<std::string> l = good;
        l[line] = text;
        return Join(l);
    };
    auto without = [&](size_t line) {
        std::vector<std::string> l = good;
        l.erase(l.begin() + static_cast<long>(line));
        return Join(l);
    };
    std::vector<std::string> extra = good;
    // One extra presence-and-face pair makes 22 tile lines against the 20 expected.
    extra.push_back("1");
    extra.push_back("0");
    cases.push_back({"extra tile", Join(extra), "holds 22 tile lines"});
    cases.push_back({"one tile line missing", without(27), "holds 19 tile lines"});
    cases.push_back({"difficulty 0", with(4, "0"), "difficulty 0, not 1, 2 or 3"});
    cases.push_back({"difficulty 4", with(4, "4"), "difficulty 4"});
    cases.push_back({"difficulty text", with(4, "easy"), "line 5 holds \"easy\""});
    cases.push_back({"score with letters", with(5, "12a"), "line 6 holds \"12a\""});
    // Needs more than 32 bits, so it is refused as too large, not merely out of range.
    cases.push_back({"score beyond 32 bits", with(5, "-99999999999"), "\"-99999999999\", which is too large"});
    // 2147483648 is one more than the largest 32-bit signed value.
    cases.push_back({"time beyond 32 bits", with(7, "2147483648"), "too large"});
    cases.push_back({"bare sign", with(6, "-"), "not a number"});
    // Medium allows 200 s on this layout: the clock can hold neither less than 0 nor more.
    cases.push_back({"time left negative", with(7, "-1"), "line 8 gives -1 milliseconds left on the clock, outside 0 to 200000"});
    cases.push_back({"time left beyond the allowance", with(7, "200001"), "200001 milliseconds left"});
    // 2147483647 still fits in 32 bits, so it gets the range message, not the too-large one.
    cases.push_back({"time left far beyond the allowance", with(7, "2147483647"), "outside 0 to 200000"});
    cases.push_back({"tiles left wrong", with(6, "10"), "gives 10 tiles left, but 8 tiles are on the board"});
    cases.push_back({"presence 2", with(8, "2"), "line 9 gives a tile's presence as 2"});
    cases.push_back({"presence -1", with(10, "-1"), "presence as -1"});
    cases.push_back({"face beyond the tileset", with(9, "6"), "line 10 gives the face 6, but the tileset file"});
    cases.push_back({"negative face", with(27, "-1"), "face -1"});
    cases.push_back({"face text", with(13, "x"), "line 14 holds \"x\""});
    cases.push_back({"layout path too long", with(0, std::string(264, 'a')), "line 1 (its layout file) is longer than 263"});
    cases.push_back({"background path too long", with(3, std::string(300, 'b')), "line 4 (its background picture)"});
    cases.push_back({"missing layout", with(0, (dir / "gone.lev").string()), "gone.lev\" cannot be opened"});
    cases.push_back({"missing tileset", with(1, (dir / "gone.til").string()), "tileset file"});
    // The three-character constructor keeps the zero byte inside the string.
    cases.push_back({"zero byte in a path", with(2, std::string("a\0b", 3)), "zero byte"});
    // A layout with another number of tiles than the game was saved on.
    std::string twelve = kLayout;
    // The 29 characters replaced are "0 10\n" (5) and three 8-character lines. Together with the
    // two tiles added below, the layout holds 12 tiles, needing 24 tile lines against the 20
    // saved.
    twelve.replace(twelve.find("0 10\n5 2 0 0\n5 2 0 0\n5 2 0 0\n"), 29, "0 12\n6 2 0 0\n6 2 0 0\n6 2 0 0\n");
    twelve += "1 124 199 48 66\n1 172 199 48 66\n";
    cases.push_back({"layout changed", with(0, Write("twelve.lev", twelve)), "has 12 tiles, which take 24 lines"});
    std::string bad = kLayout;
    // The 10 becomes 11 while ten tile lines stay, which gives a layout the reader refuses.
    bad.replace(bad.find("0 10\n"), 5, "0 11\n");
    cases.push_back({"layout refused", with(0, Write("bad.lev", bad)), "The layout file"});

    // Some other game is running, with its own tileset.
    auto running = std::make_unique<GameState>(*g);
    running->score = 1234;
    running->undoCount = 6;
    running->paused = 1;
    tileset->entryCount = 3;
    std::strcpy(tileset->entries[1].name, "Running");
    // The snapshots are taken after the changes above, so they capture exactly the state each
    // refused load must leave.
    const auto tilesetBefore = std::make_unique<Tileset>(*tileset);
    const auto before = std::make_unique<GameState>(*running);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        host.repaints = 0;
        const std::string path = Write("bad.twk", c.text);
        EXPECT_FALSE(LoadGame(*running, host, *tileset, path));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].caption, "error!");
        // rfind with position 0 checks that the message starts with the file's own path heading.
        EXPECT_EQ(host.messages[0].text.rfind("The saved game \"" + path + "\" cannot be loaded:\n", 0), 0u)
            << host.messages[0].text;
        EXPECT_NE(host.messages[0].text.find(c.expect), std::string::npos) << host.messages[0].text;
        // A refused load must neither repaint nor change any byte of the game or the tileset.
        EXPECT_EQ(host.repaints, 0);
        EXPECT_EQ(std::memcmp(before.get(), running.get(), sizeof(GameState)), 0);
        EXPECT_EQ(std::memcmp(tilesetBefore.get(), tileset.get(), sizeof(Tileset)), 0);
    }
}

}  // namespace
}  // namespace tarnwick
