// Reading tileset files: names kept byte for byte, unfinished lines dropped, the table bounded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "board/layout.h"
#include "board/tileset.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary directory, named by process id so that separate test processes
// do not share it, and removed again in TearDown; `ts` and `host` persist through a test, so
// repeated reads replace the same table and collect messages in one list.
class TilesetTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tarnwick_tileset_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Every call overwrites the same t.til, so a loop of cases reuses one path.
    std::string Write(const std::string& text) {
        const fs::path p = dir / "t.til";
        // Binary mode writes "\r\n" unchanged, which the carriage-return case depends on.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    fs::path dir;
    testing::FakeHost host;
    Tileset ts;
};

TEST_F(TilesetTest, ReadsFacesWithTheirNamesAsWritten) {
    struct Case {
        const char* what;
        std::string text;
        int count;
        std::string name0, name1;
    };
    // Each name starts with the blank after the fourth number; a last line without a line feed, or
    // a line without four numbers, ends the table.
    const Case cases[] = {
        {"line feeds", "Flowers\n0 0 64 88 Rose\n64 0 64 88 Lily\n", 2, " Rose", " Lily"},
        {"carriage returns kept", "Flowers\r\n0 0 64 88 Rose\r\n64 0 64 88 Lily\r\n", 2, " Rose\r", " Lily\r"},
        {"last line unfinished", "Flowers\n0 0 64 88 Rose\n64 0 64 88 Lily", 1, " Rose", ""},
        {"blanks and tabs kept", "Flowers\n0 0 64 88 \t Rose  \n64 0 64 88\n", 2, " \t Rose  ", ""},
        {"numbers across lines", "Flowers\n0 0\n64 88 Rose\n", 1, " Rose", ""},
        {"stops at a line without numbers", "Flowers\n0 0 64 88 Rose\nnot a face\n64 0 64 88 Lily\n", 1, " Rose", ""},
        {"caption only", "Flowers\n", 0, "", ""},
        {"empty file", "", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening the file is the only failure: a caption-only or empty file still returns true.
        ASSERT_TRUE(ReadTilesetFile(ts, host, Write(c.text)));
        EXPECT_EQ(ts.entryCount, c.count);
        EXPECT_EQ(FaceName(ts, 0), c.name0);
        EXPECT_EQ(FaceName(ts, 1), c.name1);
    }
    // None of these malformed texts produces a message.
    EXPECT_TRUE(host.messages.empty());

    ASSERT_TRUE(ReadTilesetFile(ts, host, Write("Flowers\n0 0 64 88 Rose\n-64 5 +64 88 Lily\n")));
    // Face 1 sits at entries[2]: the table's entries start at index 1 for face 0, as the later
    // checks show.
    const TilesetEntry& lily = ts.entries[2];
    EXPECT_EQ(lily.srcX, -64);
    EXPECT_EQ(lily.srcY, 5);
    EXPECT_EQ(lily.srcWidth, 64);
    EXPECT_EQ(lily.srcHeight, 88);
    // Past the last face, or below zero, FaceName gives an empty name.
    EXPECT_EQ(FaceName(ts, 2), "");
    EXPECT_EQ(FaceName(ts, -1), "");
}

TEST_F(TilesetTest, BoundsTheTableAndTheNames) {
    std::string text = std::string(5000, 'c') + "\n";  // a caption longer than any buffer
    // 150 face lines, so the table must stop at its bound; line k has srcX k and is stored at
    // entries[k + 1].
    for (int k = 0; k < 150; ++k) text += std::to_string(k) + " 0 10 10 " + std::string(k == 3 ? 300 : 5, 'a' + k % 26) + "\n";
    ASSERT_TRUE(ReadTilesetFile(ts, host, Write(text)));
    EXPECT_EQ(ts.entryCount, MaxTilesetEntries);
    EXPECT_EQ(ts.entries[1].srcX, 0);
    EXPECT_EQ(ts.entries[100].srcX, 99);
    // The 300-letter name of face 3 is cut to 99 characters, counting the leading blank.
    EXPECT_EQ(FaceName(ts, 3), " " + std::string(98, 'd'));  // the blank and 98 letters: 99 characters
    // The cut-off rest of that line is skipped and not read as a face.
    EXPECT_EQ(ts.entries[5].srcX, 4);                          // the line after the long name reads normally
    EXPECT_EQ(FaceName(ts, 99), " " + std::string(5, 'a' + 99 % 26));
}

TEST_F(TilesetTest, UnopenableFileIsReportedWithItsPath) {
    ASSERT_TRUE(ReadTilesetFile(ts, host, Write("Flowers\n0 0 64 88 Rose\n")));
    const std::string missing = (dir / "missing.til").string();
    EXPECT_FALSE(ReadTilesetFile(ts, host, missing));
    EXPECT_EQ(ts.entryCount, 0);
    // A failed open sets entryCount to 0 without clearing the entries.
    EXPECT_STREQ(ts.entries[1].name, " Rose");  // the old table stays in place
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, MsgCannotOpenForReading);
    EXPECT_EQ(host.messages[0].caption, missing);
    EXPECT_EQ(host.messages[0].owner, MessageOwner::None);
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace tarnwick
