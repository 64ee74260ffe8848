// The per-layout settings record: parsing, applying, rewriting through the temporary file.
#include <gtest/gtest.h>

#include <memory>

#include "board/game_state.h"
#include "shell/settings_file.h"
#include "tests/shell/fixture.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Each case pairs a line with whether it parses; difficulty and background are checked only for
// accepted lines. Taken together, the cases accept exactly five '#'-separated fields ending in a
// level from 1 to 3, and nothing too long.
TEST(SettingsLine, ParsesWholeRecordsOnly) {
    struct Case {
        std::string line;
        bool ok;
        int difficulty;
        std::string background;
    };
    const Case cases[] = {
        {"Square#a.til#a.f1#x.b1#3", true, 3, "x.b1"},
        {"Square#a.til#a.f1##2", true, 2, ""},             // "&None" was chosen before the write
        {"Square#a.til#a.f1#x.b1#1\r", true, 1, "x.b1"},   // a carriage return ends the number
        {"Square#a.til#a.f1#x.b1#2abc", true, 2, "x.b1"},  // leading digits count
        {"Square#a.til#a.f1#x.b1", false, 0, ""},          // four fields
        {"Square#a.til#a.f1#x.b1#2#extra", false, 0, ""},  // six fields
        {"Square#a.til#a.f1#x.b1#", false, 0, ""},         // no level
        {"Square#a.til#a.f1#x.b1#0", false, 0, ""},
        {"Square#a.til#a.f1#x.b1#4", false, 0, ""},
        {"Square#a.til#a.f1#x.b1#12", false, 0, ""},
        {"", false, 0, ""},
        {"Square#" + std::string(2000, 'x') + "#a.f1#b#1", false, 0, ""},  // longer than a line may be
    };
    for (const Case& c : cases) {
        SettingsRecord r;
        // Only the first 40 characters go into the trace, so the 2000-character case keeps failure
        // output short.
        EXPECT_EQ(ParseSettingsLine(c.line, r), c.ok) << c.line.substr(0, 40);
        if (c.ok) {
            EXPECT_EQ(r.difficulty, c.difficulty) << c.line;
            EXPECT_EQ(r.backgroundPath, c.background) << c.line;
        }
    }
}

class SettingsFileTest : public ::testing::Test {
protected:
    testing::TempWorkDir dir;
    testing::FakeHost host;
    // Each test gets a fresh, default-built state, so nothing carries over between tests.
    std::unique_ptr<GameState> g = std::make_unique<GameState>();

    // Sets the four fields a record holds, in its field order: tileset, image, background,
    // difficulty.
    void Choose(const char* tileset, const char* image, const char* background, int difficulty) {
        CopyPath(g->tilesetPath, tileset);
        CopyPath(g->tilesetImagePath, image);
        CopyPath(g->backgroundPath, background);
        g->difficulty = difficulty;
    }
};

TEST_F(SettingsFileTest, ReadAppliesLastCompleteMatchingRecord) {
    dir.Write("dav.dat",
              "Other#o.til#o.f1#o.b1#2\n"
              "Square#a.til#a.f1#x.b1#2\n"
              "Square#broken\n"
              "square#c.til#c.f1#c.b1#1\n"               // letter case differs: not this layout
              "Square#b.til#b.f1##3\n"
              "Square#z.til#z.f1#z.b1#1");                // no line feed: never applied
    // The expected winner is the fifth line. The broken line, the lower-case key and the final
    // line without a line feed are all passed over, and a later complete match replaces an earlier
    // one. Its empty background is applied as empty.
    ReadSettings(*g, "Square");
    EXPECT_STREQ(g->tilesetPath, "b.til");
    EXPECT_STREQ(g->tilesetImagePath, "b.f1");
    EXPECT_STREQ(g->backgroundPath, "");
    EXPECT_EQ(g->difficulty, 3);
}

TEST_F(SettingsFileTest, ReadCutsLongNamesToThePathField) {
    // A 500-character name stays under the line limit that rejects the 2000-character case, so the
    // record is read and only the field is cut.
    dir.Write("dav.dat", "Square#" + std::string(500, 't') + "#a.f1#x.b1#2\n");
    ReadSettings(*g, "Square");
    // PathCapacity - 1 characters leave room for the terminator.
    EXPECT_EQ(std::string(g->tilesetPath), std::string(PathCapacity - 1, 't'));
    EXPECT_EQ(g->difficulty, 2);
}

TEST_F(SettingsFileTest, MissingFileChangesNothing) {
    Choose("a.til", "a.f1", "x.b1", 2);
    // No "dav.dat" is written in this test, so the values from Choose must survive the read.
    ReadSettings(*g, "Square");
    EXPECT_STREQ(g->tilesetPath, "a.til");
    EXPECT_EQ(g->difficulty, 2);
}

TEST_F(SettingsFileTest, WriteCreatesReplacesAndAppends) {
    Choose("a.til", "a.f1", "x.b1", 2);
    WriteSettings(*g, "Square", host);
    // The first write creates the file with a single record and its line feed.
    EXPECT_EQ(dir.Read("dav.dat"), "Square#a.til#a.f1#x.b1#2\n");

    Choose("b.til", "b.f1", "", 1);
    WriteSettings(*g, "Wide", host);
    Choose("c.til", "c.f1", "y.b1", 3);
    WriteSettings(*g, "Square", host);
    // Rewriting "Square" replaces its line in place, still ahead of the appended "Wide" line.
    EXPECT_EQ(dir.Read("dav.dat"), "Square#c.til#c.f1#y.b1#3\nWide#b.til#b.f1##1\n");

    // Letter case of the key matters: a second line, the first untouched.
    WriteSettings(*g, "square", host);
    EXPECT_EQ(dir.Read("dav.dat"), "Square#c.til#c.f1#y.b1#3\nWide#b.til#b.f1##1\nsquare#c.til#c.f1#y.b1#3\n");
    // After a successful write, the temporary file is gone.
    EXPECT_FALSE(dir.Exists("dav.tmp"));
    EXPECT_TRUE(host.messages.empty());
}

// Names where one begins like the other ("Cat" and "Cascade", "Star" and "Staircase" are both
// bundled) keep records of their own on writing and on reading.
TEST_F(SettingsFileTest, NamesThatBeginAlikeKeepTheirOwnRecords) {
    dir.Write("dav.dat", "Cascade#c.til#c.f1#c.b1#2\nStaircase#s.til#s.f1#s.b1#1\n");
    Choose("a.til", "a.f1", "x.b1", 3);
    // "Cat" must not replace "Cascade", nor "Star" "Staircase": keys are compared as whole fields,
    // and unmatched names are appended.
    WriteSettings(*g, "Cat", host);
    WriteSettings(*g, "Star", host);
    EXPECT_EQ(dir.Read("dav.dat"),
              "Cascade#c.til#c.f1#c.b1#2\nStaircase#s.til#s.f1#s.b1#1\nCat#a.til#a.f1#x.b1#3\nStar#a.til#a.f1#x.b1#3\n");

    dir.Write("dav.dat", "Cat#b.til#b.f1#x.b1#1\nCascade#c.til#c.f1#c.b1#2\n");
    // "Cascade" comes later and would win if a key only had to begin like the name.
    ReadSettings(*g, "Cat");
    EXPECT_STREQ(g->tilesetPath, "b.til");
    EXPECT_EQ(g->difficulty, 1);
}

TEST_F(SettingsFileTest, WriteKeepsForeignLinesAndDropsATornLastLine) {
    dir.Write("dav.dat", "note without fields\nSquare#a.til#a.f1#x.b1#1\nWide#half");
    Choose("b.til", "b.f1", "x.b1", 2);
    WriteSettings(*g, "Square", host);
    // The note line is copied unchanged, while "Wide#half", lacking its line feed, is left out of
    // the rewritten file.
    EXPECT_EQ(dir.Read("dav.dat"), "note without fields\nSquare#b.til#b.f1#x.b1#2\n");
}

TEST_F(SettingsFileTest, FailedWriteLeavesTheOldFileWhole) {
    dir.Write("dav.dat", "Square#a.til#a.f1#x.b1#1\n");
    // A directory under the temporary file's name makes the write fail before "dav.dat" is
    // touched.
    fs::create_directory(dir.Path() / "dav.tmp");  // the temporary file cannot be made
    Choose("b.til", "b.f1", "x.b1", 3);
    WriteSettings(*g, "Square", host);
    // Exactly one message is reported, with an empty caption and no owner.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Cannot open file for writing!");
    EXPECT_EQ(host.messages[0].caption, "");
    EXPECT_EQ(host.messages[0].owner, MessageOwner::None);
    EXPECT_EQ(dir.Read("dav.dat"), "Square#a.til#a.f1#x.b1#1\n");
}

}  // namespace
}  // namespace tarnwick
