// Directory scan and the three file lists: order, captions, ids and the start-up refusals.
#include <gtest/gtest.h>

#include "shell/file_lists.h"
#include "tests/shell/fixture.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

TEST(FileScan, SortsNamesAndIgnoresExtensionCase) {
    testing::TempWorkDir dir;
    // Only names ending in .til, in any letter case, are kept: d.til.bak, e.lev and the bare "til"
    // are left out.
    for (const char* n : {"b.til", "A.TIL", "c.Til", "d.til.bak", "e.lev", "til"}) dir.Write(n, "x\n");
    // A directory whose name ends in .til is not listed either.
    fs::create_directory(dir.Path() / "dir.til");
    EXPECT_EQ(ScanDirectory(dir.Path(), ".til"), (std::vector<std::string>{"A.TIL", "b.til", "c.Til"}));
}

TEST(FileScan, SharperDrawingsAreNoEntriesOfTheirOwn) {
    testing::TempWorkDir dir;
    for (const char* n : {"felt.b1", "felt@2x.b1", "night@2X.B1", "x@2.b1", "@2x.b1", "y@3x.b1"}) dir.Write(n, "x");
    EXPECT_EQ(ScanDirectory(dir.Path(), ".b1"), (std::vector<std::string>{"@2x.b1", "felt.b1", "x@2.b1", "y@3x.b1"}));
}

TEST(FileScan, CaptionsAreFirstLinesWithoutLineEnds) {
    testing::TempWorkDir dir;
    struct Case {
        std::string content;
        std::string caption;
    };
    // A trailing \r\n or \n is dropped; an empty first line and an empty file both give an empty
    // caption; a file with no line end gives all of its text; a line of 2000 characters is cut to
    // ListEntryLimit.
    const Case cases[] = {
        {"Stone set\r\n1 2 3 4 a\n", "Stone set"},
        {"Stone set\n1 2 3 4 a\n", "Stone set"},
        {"\n1 2 3 4 a\n", ""},
        {"", ""},
        {"no line end", "no line end"},
        {std::string(2000, 'c') + "\n", std::string(ListEntryLimit, 'c')},
    };
    for (const Case& c : cases) {
        dir.Write("f.til", c.content);
        // Starts as "old" to show that each read overwrites the caption, even with an empty one.
        std::string caption = "old";
        ASSERT_TRUE(ReadFirstLine(dir.Path() / "f.til", caption));
        EXPECT_EQ(caption, c.caption) << c.content.substr(0, 20);
    }
    std::string caption;
    // A file that cannot be opened gives false.
    EXPECT_FALSE(ReadFirstLine(dir.Path() / "missing.til", caption));
}

TEST(FileLists, IdsAndListsOfEachKind) {
    testing::TempWorkDir dir;
    for (const char* n : {"one.til", "three.til", "two.til"}) dir.Write(n, std::string("Set ") + n + "\n");
    // The \r\n ending of x.lev checks that layout captions drop it as well.
    dir.Write("x.lev", "Layout X\r\n0 0\n");
    dir.Write("y.lev", "Layout Y\n0 0\n");
    dir.Write("b.b1", "");
    testing::FakeHost host;
    FileLists lists;
    // lastId is firstId + count - 1: three tilesets end at 10002, two layouts at 12001, and one
    // background ends where it starts, at 14000.
    ASSERT_TRUE(BuildFileLists(lists, host, dir.Path()));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(lists.tilesets.files, (std::vector<std::string>{"one.til", "three.til", "two.til"}));
    EXPECT_EQ(lists.tilesets.captions[1], "Set three.til");
    EXPECT_EQ(lists.tilesets.firstId, 10000);
    EXPECT_EQ(lists.tilesets.lastId, 10002);
    EXPECT_EQ(lists.layouts.lastId, 12001);
    // LayoutName counts from 1, so 2 is y.lev; 3 is past the end and gives an empty name.
    EXPECT_EQ(lists.LayoutName(2), "Layout Y");
    EXPECT_EQ(lists.LayoutName(3), "");
    EXPECT_EQ(lists.backgrounds.files, std::vector<std::string>{"b.b1"});
    EXPECT_EQ(lists.backgrounds.lastId, 14000);
    EXPECT_TRUE(lists.tilesets.Owns(10002));
    EXPECT_FALSE(lists.tilesets.Owns(10003));
}

TEST(FileLists, MissingKindsAndTheirMessages) {
    struct Case {
        std::vector<std::string> files;
        bool ok;
        std::vector<std::string> messages;
    };
    // A missing tileset or layout stops the build after one message. Missing backgrounds still
    // succeed but give the message twice.
    const Case cases[] = {
        {{"a.lev", "b.b1"}, false, {"No *.til files in current directory!\n"}},
        {{"a.til", "b.b1"}, false, {"No *.lev files in current directory!\n"}},
        // No background is no reason to stop; both passes of the build say so.
        {{"a.til", "a.lev"}, true, {"No *.b1 files in current directory!\n", "No *.b1 files in current directory!\n"}},
    };
    for (const Case& c : cases) {
        testing::TempWorkDir dir;
        for (const std::string& f : c.files) dir.Write(f, "Caption\n");
        testing::FakeHost host;
        FileLists lists;
        EXPECT_EQ(BuildFileLists(lists, host, dir.Path()), c.ok);
        std::vector<std::string> texts;
        for (const auto& m : host.messages) {
            texts.push_back(m.text);
            EXPECT_EQ(m.caption, "tarnwick");
        }
        EXPECT_EQ(texts, c.messages);
        if (c.ok) {
            // With no backgrounds, the list is empty and owns not even its first id, 14000.
            EXPECT_EQ(lists.backgrounds.Count(), 0);
            EXPECT_FALSE(lists.backgrounds.Owns(14000));
        }
    }
}

}  // namespace
}  // namespace tarnwick
