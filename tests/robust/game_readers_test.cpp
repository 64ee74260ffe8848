// Every reader of the game, handed something other than a regular file where it expects one (a
// saved game may name any path, and anyone can make a FIFO called "dav.dat" or a directory called
// "x.lev"): each refuses it with its usual message, at once, and changes nothing. Readers that take
// whole files refuse one beyond their size limit the same way.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/layout.h"
#include "board/savegame.h"
#include "board/tileset.h"
#include "halloffame/score_table.h"
#include "render/image_log.h"
#include "render/jpeg_decoder.h"
#include "shell/file_lists.h"
#include "shell/settings_file.h"
#include "tests/robust/interrupt.h"
#include "tests/support/fake_host.h"
#include "tests/support/fifo_guard.h"

namespace tarnwick::robust {
namespace {

namespace fs = std::filesystem;

// The three kinds of non-regular file each case is built from; every reader is run once against
// each kind.
enum class Kind { Directory, Fifo, Device };

// Makes `path` the given kind of file that is not a regular one.
void MakeSpecial(const fs::path& path, Kind kind) {
    // A device is made as a symlink to /dev/null, so only a reader that follows the link meets a
    // character device. The FIFO gets mode 0600. A failing ASSERT here returns from this helper
    // only, not from the test.
    switch (kind) {
    case Kind::Directory: fs::create_directory(path); break;
    case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; break;
    case Kind::Device: fs::create_symlink("/dev/null", path); break;
    }
}

// Serves two roles: what a reader's lambda returns (the message and caption it should show) and
// `seen`, in which the lambda sets only `refused` from its own evidence.
struct Expect {
    bool refused = true;         // what the reader's result says
    std::string message;         // the one message it shows, empty for none
    std::string caption;
};

// The `name` goes into SCOPED_TRACE, so a failure names both the kind of file and the reader.
struct Reader {
    const char* name;
    // Reads from `dir`, where the files named in `names` below are special; reports the outcome.
    std::function<Expect(const fs::path& dir, testing::FakeHost& host, Expect& seen)> read;
};

// Difficulty 2 works as a marker: the settings cases count a read as refused only when it is still
// 2 afterwards. A record that was read in would change it, as the size test's record gives 3.
std::unique_ptr<GameState> Fresh() {
    auto g = std::make_unique<GameState>();
    g->difficulty = 2;
    g->boardWidth = 1024;
    g->boardHeight = 768;
    return g;
}

// The special names every case makes, one per reader.
const char* const SpecialNames[] = {"x.lev", "x.til", "x.twk", "dav.dat", "scores.dat", "x.b1", "error.txt"};

// Each reader proves its refusal by more than its result. It must also leave earlier state
// untouched: a count that stays as set, a file type that is unchanged, no temporary file left
// behind.
std::vector<Reader> Readers() {
    return {
        {"layout",
         [](const fs::path& dir, testing::FakeHost& h, Expect& seen) {
             auto g = Fresh();
             // LoadLayout is expected to show its open error with the I/O caption.
             seen.refused = !LoadLayout(*g, h, (dir / "x.lev").string());
             return Expect{true, MsgCannotOpenForReading, CaptionIoError};
         }},
        {"tileset",
         [](const fs::path& dir, testing::FakeHost& h, Expect& seen) {
             Tileset ts;
             ts.entryCount = 5;
             const std::string path = (dir / "x.til").string();
             const bool ok = ReadTilesetFile(ts, h, path);
             // The table starts at 5 entries. The tileset case counts as refused only when
             // ReadTilesetFile both fails and leaves entryCount at 0, so the reader must empty the
             // table. Its caption is the file's path.
             seen.refused = !ok && ts.entryCount == 0;
             return Expect{true, MsgCannotOpenForReading, path};
         }},
        {"saved game itself",
         [](const fs::path& dir, testing::FakeHost& h, Expect& seen) {
             auto g = Fresh();
             Tileset ts;
             seen.refused = !LoadGame(*g, h, ts, (dir / "x.twk").string());
             return Expect{true, MsgCannotLoad, CaptionError};
         }},
        {"saved game naming it as its layout",
         [](const fs::path& dir, testing::FakeHost& h, Expect& seen) {
             const std::string layout = (dir / "x.lev").string();
             // The saved game here is a regular file whose first line names the special layout.
             // The expected message therefore names both paths, the game's and the layout's.
             WriteWhole(dir / "game.twk", layout + "\ngarden.til\ngarden.f1\n\n1\n0\n0\n1000\n");
             auto g = Fresh();
             Tileset ts;
             const std::string path = (dir / "game.twk").string();
             seen.refused = !LoadGame(*g, h, ts, path);
             return Expect{true,
                           "The saved game \"" + path + "\" cannot be loaded:\nits layout file \"" + layout +
                               "\" cannot be opened.",
                           CaptionError};
         }},
        {"settings read at start-up",
         [](const fs::path& dir, testing::FakeHost&, Expect& seen) {
             auto g = Fresh();
             ReadSettings(*g, "Islet", dir);
             // Reading settings at start-up shows nothing, so the unchanged difficulty is the only
             // evidence.
             seen.refused = g->difficulty == 2;
             return Expect{true, "", ""};
         }},
        {"settings rewritten",
         [](const fs::path& dir, testing::FakeHost& h, Expect& seen) {
             auto g = Fresh();
             // symlink_status looks at the link itself rather than its target. A device symlink or
             // FIFO replaced by a regular file would change the type recorded here.
             const auto before = fs::symlink_status(dir / "dav.dat").type();
             WriteSettings(*g, "Islet", h, dir);
             // Never replaced: its records could not be read.
             seen.refused = fs::symlink_status(dir / "dav.dat").type() == before && !fs::exists(dir / "dav.tmp");
             return Expect{true, MsgCannotOpenForWriting, ""};
         }},
        {"score table place",
         [](const fs::path& dir, testing::FakeHost& h, Expect& seen) {
             // A place of -1 is the refusal.
             seen.refused = ScoreTable(h, dir.string()).FindPlace(100) == -1;
             return Expect{true, CannotReadScoresText, ""};
         }},
        {"score table for the window",
         [](const fs::path& dir, testing::FakeHost& h, Expect& seen) {
             ScoreDisplay shown;
             shown.count = 3;  // what an earlier load showed
             const bool ok = ScoreTable(h, dir.string()).LoadEntries(shown);
             // The count of 3 stands for what an earlier load showed. A failed load must leave it
             // as it was.
             seen.refused = !ok && shown.count == 3;
             return Expect{true, CannotOpenTableText, CannotOpenTableCaption};
         }},
        {"score table insertion",
         [](const fs::path& dir, testing::FakeHost& h, Expect& seen) {
             auto g = Fresh();
             const auto before = fs::symlink_status(dir / "scores.dat").type();
             const bool ok = ScoreTable(h, dir.string()).InsertEntry(1, "Ann", *g, "Islet");
             // The insertion must fail, leave scores.dat as the same kind of file, and leave no
             // temporary file behind.
             seen.refused = !ok && fs::symlink_status(dir / "scores.dat").type() == before &&
                            !fs::exists(dir / ScoresTempFileName);
             return Expect{true, CannotReadScoresText, ""};
         }},
        {"picture",
         [](const fs::path& dir, testing::FakeHost&, Expect& seen) {
             // Decode returns 0 on failure and 1 on success, as the picture tests show.
             seen.refused = JpegDecoder().Decode((dir / "x.b1").string()) == 0;
             return Expect{true, "", ""};
         }},
        {"menu caption",
         [](const fs::path& dir, testing::FakeHost&, Expect& seen) {
             std::string caption = "kept";
             // The caption variable must still hold "kept" after a refused read.
             seen.refused = !ReadFirstLine(dir / "x.lev", caption) && caption == "kept";
             return Expect{true, "", ""};
         }},
        {"picture log",
         [](const fs::path& dir, testing::FakeHost&, Expect& seen) {
             // WriteErrorLog writes into the working directory, so the case moves there and moves
             // back. The log is refused when error.txt is still not a regular file.
             const fs::path cwd = fs::current_path();
             fs::current_path(dir);
             WriteErrorLog("1. a line");
             fs::current_path(cwd);
             seen.refused = !fs::is_regular_file(dir / ErrorLogFile);
             return Expect{true, "", ""};
         }},
    };
}

TEST(ReadersGivenSpecialFiles, RefuseAtOnceWithTheirMessage) {
    // The process id in the name keeps concurrent runs from sharing a folder.
    const fs::path root = fs::temp_directory_path() / ("tarnwick-readers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::Directory, "directory"}, {Kind::Fifo, "FIFO"}, {Kind::Device, "device"}};
    // With 3 kinds and 12 readers, this makes 36 cases.
    for (const auto& [kind, kindName] : kinds) {
        for (const Reader& r : Readers()) {
            SCOPED_TRACE(std::string(kindName) + ": " + r.name);
            // A fresh folder for each case, so no reader sees what another left.
            const fs::path dir = root / "case";
            fs::remove_all(dir);
            fs::create_directories(dir);
            std::vector<std::string> fifos;
            // Every name is made special in every case, including names the reader does not use. A
            // reader that opens a neighbouring file meets a special one there too.
            for (const char* name : SpecialNames) {
                MakeSpecial(dir / name, kind);
                fifos.push_back((dir / name).string());
            }
            testing::FakeHost host;
            Expect seen, want;
            // The FIFO paths go to the guard only when the case is the FIFO kind. For the other
            // kinds the guard gets an empty list.
            testing::FifoGuard guard(kind == Kind::Fifo ? fifos : std::vector<std::string>{});
            EXPECT_TRUE(guard.ReturnsAtOnce([&] { EXPECT_NO_THROW(want = r.read(dir, host, seen)); }))
                << "it waited on the FIFO";
            EXPECT_TRUE(seen.refused);
            // An empty expected message means the host must show nothing. Otherwise exactly one
            // message is shown, with the expected text and caption.
            if (want.message.empty()) {
                EXPECT_TRUE(host.messages.empty());
            } else {
                ASSERT_EQ(host.messages.size(), 1u);
                EXPECT_EQ(host.messages[0].text, want.message);
                EXPECT_EQ(host.messages[0].caption, want.caption);
            }
        }
    }
    fs::remove_all(root);
}

// Whole-file readers refuse a file beyond their limit before reading it. The files are sparse,
// so making them costs nothing.
TEST(ReadersGivenSpecialFiles, WholeFileReadersRefuseFilesBeyondTheirLimit) {
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-large-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The head is written first and the file is then extended with resize_file. The rest reads as
    // zeros and takes no disk blocks.
    auto makeLarge = [&](const char* name, uintmax_t size, const std::string& head) {
        WriteWhole(dir / name, head);
        fs::resize_file(dir / name, size);
    };
    makeLarge("scores.dat", ScoresFileLimit + 1, "1\nAnn\n900\n1:0\nIslet\n");
    makeLarge("dav.dat", SettingsFileLimit + 1, "Islet#x.til#x.f1##3\n");
    // 1 << 20 is 1048576, the figure that the layout message quotes.
    makeLarge("x.lev", (1u << 20) + 1, "Big\n");
    makeLarge("x.twk", (1u << 20) + 1, "x.lev\n");

    testing::FakeHost host;
    EXPECT_EQ(ScoreTable(host, dir.string()).FindPlace(1000), -1);
    auto g = Fresh();
    ReadSettings(*g, "Islet", dir);
    EXPECT_EQ(g->difficulty, 2);  // the record in the file was not read
    WriteSettings(*g, "Islet", host, dir);
    EXPECT_EQ(fs::file_size(dir / "dav.dat"), SettingsFileLimit + 1);  // and not replaced
    EXPECT_FALSE(LoadLayout(*g, host, (dir / "x.lev").string()));
    Tileset ts;
    EXPECT_FALSE(LoadGame(*g, host, ts, (dir / "x.twk").string()));
    // Four messages, in call order: scores, then the settings rewrite, then the layout, then the
    // game. ReadSettings adds none.
    ASSERT_EQ(host.messages.size(), 4u);
    EXPECT_EQ(host.messages[0].text, CannotReadScoresText);
    EXPECT_EQ(host.messages[1].text, MsgCannotOpenForWriting);
    // The layout and the game each word their size error differently.
    EXPECT_NE(host.messages[2].text.find("is larger than 1048576 bytes"), std::string::npos) << host.messages[2].text;
    EXPECT_NE(host.messages[3].text.find("far too large"), std::string::npos) << host.messages[3].text;

    // At the limit, the same files are read.
    fs::resize_file(dir / "scores.dat", ScoresFileLimit);
    host.messages.clear();
    EXPECT_EQ(ScoreTable(host, dir.string()).FindPlace(1000), 1);
    fs::resize_file(dir / "dav.dat", SettingsFileLimit);
    ReadSettings(*g, "Islet", dir);
    // The record's last field, 3, is now read into the difficulty.
    EXPECT_EQ(g->difficulty, 3);
    EXPECT_TRUE(host.messages.empty());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnwick::robust
