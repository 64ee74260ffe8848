// The per-layout records file: its exact text and round trip, the texts and files it refuses, and
// how the keeper counts ends and given-up games without ever losing a file it could not read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "board/play.h"
#include "board/records.h"
#include "tests/support/fake_host.h"
#include "tests/support/fifo_guard.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;

// Checks the per-layout records file from four sides: the exact text that WriteRecords,
// ReadRecords, FormatRecords and ParseRecords agree on, the texts ParseRecords refuses, a link
// planted at the temporary file's path, and how RecordKeeper turns GameDealt and GameEnded calls
// into counts. Each test gets a fresh temporary directory from the fixture, and Finished builds a
// one-layer board whose clock fields put a chosen number of seconds behind the deadline. Version
// is the first line every text the parser accepts begins with, so the cases below prepend it to
// build good and bad texts.
const std::string Version = std::string(RecordsVersionLine) + "\n";

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        // The process id keeps concurrent test runs apart, and the static counter keeps each test
        // of one run in its own directory; remove_all first clears anything a crashed run left
        // behind.
        dir = fs::temp_directory_path() / ("tarnwick_records_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / RecordsFile;
    }
    void TearDown() override { fs::remove_all(dir); }
    // Binary mode keeps the bytes exactly as given, which matters because a carriage return or a
    // missing final newline is itself a case the parser must refuse.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string Read() {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // A finished board on `layout`: cleared (no tile left) or lost (one tile left).
    std::unique_ptr<GameState> Finished(const char* layout, bool cleared, int score, int secondsUsed) {
        auto g = std::make_unique<GameState>();
        CopyPath(g->layoutPath, layout);
        g->layerCount = 1;
        g->layerTileCount[0] = 2;
        g->tiles[0][0].present = cleared ? 0 : 1;
        g->score = score;
        g->timeLimitSeconds = 300;
        g->deadlineTicks = 1000000;
        // Ticks are milliseconds counted down toward the deadline, so secondsUsed 100 gives
        // 1000000 - 100000 = 900000 ticks.
        g->clockTicks = g->deadlineTicks - static_cast<uint32_t>(secondsUsed) * 1000;
        // Only a cleared board keeps its seconds left: with the 300 s limit, 100 s used leaves
        // 200, and a lost board leaves 0.
        g->secondsLeftAtClear = cleared ? g->timeLimitSeconds - secondsUsed : 0;
        return g;
    }
    fs::path dir, file;
    FakeHost host;
};

TEST_F(RecordsTest, RoundTripKeepsEveryFieldAndTheExactText) {
    RecordBook book;
    // Entry adds a record for a name not yet in the book and returns it for the fields to be set.
    LayoutRecord* a = book.Entry("ziggurat.lev");
    a->started = 7;
    a->cleared = 3;
    a->hasBestScore = true;
    a->bestScore = 412;
    a->hasBestTime = true;
    // A best time of zero is still a best time and is written as 0, unlike the dash written when
    // hasBestTime is false, as b's line shows.
    a->bestTimeLeft = 0;
    a->lastDate = "2026-12-13";
    LayoutRecord* b = book.Entry("a name with spaces.LEV");
    b->started = 1;
    b->hasBestScore = true;
    b->bestScore = -5;  // penalties can take a score below zero
    // The third record sits exactly at the name length and count limits, so it must be accepted
    // and survive the round trip; the prefix check below pins only the first two lines.
    LayoutRecord* c = book.Entry(std::string(RecordNameLimit, 'n'));
    c->started = RecordCountLimit;
    c->cleared = RecordCountLimit;

    ASSERT_TRUE(WriteRecords(file, book));
    const std::string text = Read();
    // rfind with position 0 only matches at the start, so this is a starts-with test.
    EXPECT_EQ(text.rfind(Version + "ziggurat.lev\t7\t3\t412\t0\t2026-12-13\n"
                                   "a name with spaces.LEV\t1\t0\t-5\t-\t-\n", 0),
              0u);
    // A successful write leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(dir / "records.tmp"));

    RecordBook back;
    ASSERT_EQ(ReadRecords(file, back), RecordsRead::Read);
    EXPECT_EQ(back, book);
    // Formatting what was read back yields the file's bytes again, so reading loses nothing.
    EXPECT_EQ(FormatRecords(back), text);

    RecordBook empty;
    // A text holding only the version line is a valid book with no records.
    ASSERT_TRUE(ParseRecords(Version, empty));
    EXPECT_TRUE(empty.records.empty());
}

TEST_F(RecordsTest, MalformedTextsAreRefusedWhole) {
    const std::string good = "cat.lev\t2\t1\t30\t12\t2026-01-31\n";
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no version line", good},
        {"another version", "Tarnwick layout records 2\n" + good},
        {"truncated last line", Version + good.substr(0, good.size() - 1)},
        {"truncated inside the version", Version.substr(0, 10)},
        {"five fields", Version + "cat.lev\t2\t1\t30\t12\n"},
        {"seven fields", Version + "cat.lev\t2\t1\t30\t12\t2026-01-31\t9\n"},
        {"empty name", Version + "\t2\t1\t30\t12\t2026-01-31\n"},
        {"leading zero", Version + "cat.lev\t02\t1\t30\t12\t2026-01-31\n"},
        {"plus sign", Version + "cat.lev\t+2\t1\t30\t12\t2026-01-31\n"},
        {"negative count", Version + "cat.lev\t-2\t1\t30\t12\t2026-01-31\n"},
        {"negative time", Version + "cat.lev\t2\t1\t30\t-12\t2026-01-31\n"},
        {"count over the bound", Version + "cat.lev\t1000000000\t1\t30\t12\t2026-01-31\n"},
        {"score beyond 64 bits", Version + "cat.lev\t2\t1\t99999999999999999999\t12\t2026-01-31\n"},
        {"more cleared than started", Version + "cat.lev\t2\t3\t30\t12\t2026-01-31\n"},
        {"month 13", Version + "cat.lev\t2\t1\t30\t12\t2026-13-01\n"},
        {"date with letters", Version + "cat.lev\t2\t1\t30\t12\t2026-0a-01\n"},
        {"carriage return", Version + "cat.lev\t2\t1\t30\t12\t2026-01-31\r\n"},
        {"blank line", Version + good + "\n"},
        {"duplicate layout", Version + good + good},
        {"name too long", Version + std::string(RecordNameLimit + 1, 'x') + "\t2\t1\t30\t12\t-\n"},
    };
    // Each case parses into a book that already holds a record; a refused text must leave that
    // book untouched, so no line of it may be applied.
    for (const auto& c : cases) {
        RecordBook book;
        book.Entry("kept.lev")->started = 4;
        const RecordBook before = book;
        EXPECT_FALSE(ParseRecords(c.text, book)) << c.why;
        EXPECT_EQ(book, before) << c.why;
    }
    std::string many = Version;
    // The loop runs MaxLayoutRecords + 1 times, one record over the limit, and the names l0, l1
    // and so on differ so that no duplicate rule is what refuses it.
    for (size_t i = 0; i <= MaxLayoutRecords; ++i) many += "l" + std::to_string(i) + "\t1\t0\t-\t-\t-\n";
    RecordBook book;
    EXPECT_FALSE(ParseRecords(many, book)) << "one record too many";
}

// A link planted where the temporary file goes must not be written through: the file it points to
// stays as it is, and so do the records.
TEST_F(RecordsTest, ALinkInTheTemporaryFilesPlaceIsNotFollowed) {
    const fs::path outside = dir / "elsewhere.txt";
    std::ofstream(outside) << "keep me";
    Write(Version);
    fs::create_symlink(outside, dir / "records.tmp");
    RecordBook book;
    book.Entry("cat.lev")->started = 3;
    // The write must fail rather than go through the link, leaving both the outside file and the
    // records text as they were.
    EXPECT_FALSE(WriteRecords(file, book));
    std::ifstream in(outside);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "keep me");
    EXPECT_EQ(Read(), Version);
}

TEST_F(RecordsTest, KeeperCountsEndsAndGivenUpGamesOnTheirOwnLayouts) {
    RecordKeeper keeper(dir);
    // A deal alone writes nothing, since no game has yet ended or been given up.
    keeper.GameDealt("cat.lev", host, "2026-12-01");
    EXPECT_FALSE(fs::exists(file)) << "a deal alone counts nothing";
    // Dealing fish gives up cat: cat gets one started game, no clear and this deal's date.
    keeper.GameDealt("fish.lev", host, "2026-12-02");  // cat.lev given up
    keeper.GameEnded(*Finished("fish.lev", true, 250, 100), host, "2026-12-03");
    keeper.GameDealt("fish.lev", host, "2026-12-04");  // the ended game is not given up again
    keeper.GameEnded(*Finished("fish.lev", false, 40, 10), host, "2026-12-05");
    // After an undo the lost game is won: an end again, not another game.
    keeper.GameEnded(*Finished("fish.lev", true, 300, 280), host, "2026-12-06");

    RecordBook book;
    ASSERT_EQ(ReadRecords(file, book), RecordsRead::Read);
    ASSERT_EQ(book.records.size(), 2u);
    const LayoutRecord* cat = book.Find("cat.lev");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->started, 1);
    EXPECT_EQ(cat->cleared, 0);
    EXPECT_FALSE(cat->hasBestScore);
    EXPECT_EQ(cat->lastDate, "2026-12-02");
    const LayoutRecord* fish = book.Find("fish.lev");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->started, 2);
    EXPECT_EQ(fish->cleared, 2);
    EXPECT_EQ(fish->bestScore, 300);
    EXPECT_EQ(fish->bestTimeLeft, 200);  // the faster of the two cleared boards: 300 - 100
    EXPECT_EQ(fish->lastDate, "2026-12-06");
    EXPECT_TRUE(host.messages.empty());

    // A game loaded from a file ends on another layout: the dealt one was given up.
    keeper.GameDealt("cat.lev", host, "2026-12-07");
    // The end is on fish while cat was dealt, so cat is counted as given up and fish gets a
    // started game but no clear.
    keeper.GameEnded(*Finished("fish.lev", false, 10, 10), host, "2026-12-08");
    ASSERT_EQ(ReadRecords(file, book), RecordsRead::Read);
    EXPECT_EQ(book.Find("cat.lev")->started, 2);
    EXPECT_EQ(book.Find("fish.lev")->started, 3);
    EXPECT_EQ(book.Find("fish.lev")->cleared, 2);
}

TEST_F(RecordsTest, TimeLeftIsTakenAtTheClickThatClearsTheBoard) {
    // The clock runs on while the end's messages are open, as a tick would lower it.
    struct TickingHost : FakeHost {
        GameState* g = nullptr;
        MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageButtons b,
                                  MessageOwner o) override {
            // Each message box takes 30 s off the clock, so reading the time after the boxes would
            // give less than the 200 s left at the clearing click.
            g->clockTicks -= 30000;
            return FakeHost::ShowMessage(text, caption, b, o);
        }
        void EndOfGame(GameState& state) override {
            // The end is recorded from inside EndOfGame, after the end's messages have run the
            // clock down.
            keeper->GameEnded(state, *this, "2026-12-13");
            FakeHost::EndOfGame(state);
        }
        RecordKeeper* keeper = nullptr;
    } ticking;
    RecordKeeper keeper(dir);
    auto g = Finished("stairs.lev", true, 100, 100);
    g->gameStarted = 1;
    ticking.g = g.get();
    ticking.keeper = &keeper;
    keeper.GameDealt("stairs.lev", ticking, "2026-12-13");
    CheckEndOfGame(*g, ticking);
    ASSERT_EQ(ticking.endOfGameRuns, 1);
    RecordBook book;
    ASSERT_EQ(ReadRecords(file, book), RecordsRead::Read);
    EXPECT_EQ(book.Find("stairs.lev")->bestTimeLeft, 200);
}

TEST_F(RecordsTest, DamagedHugeAndSpecialFilesAreReportedOnceAndKeptUntilAGameEnds) {
    enum class Kind { Damaged, Truncated, Huge, Fifo, Directory };
    for (const Kind kind : {Kind::Damaged, Kind::Truncated, Kind::Huge, Kind::Fifo, Kind::Directory}) {
        SCOPED_TRACE(static_cast<int>(kind));
        fs::remove_all(file);
        std::string original;
        switch (kind) {
        case Kind::Damaged: original = Version + "cat.lev\t2\tx\t30\t12\t-\n"; break;
        case Kind::Truncated: original = Version + "cat.lev\t2\t1\t3"; break;
        // The text is one byte for each unit of RecordsFileLimit beyond the version line, so it is
        // over the limit.
        case Kind::Huge: original = Version + std::string(RecordsFileLimit, 'z'); break;
        // A FIFO would block a plain read until some writer opens it; the guard below checks that
        // every call still returns at once.
        case Kind::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); break;
        case Kind::Directory: fs::create_directory(file); break;
        }
        if (!original.empty()) Write(original);
        FakeHost h;
        RecordKeeper keeper(dir);
        testing::FifoGuard guard({file.string()});
        // Two loads and two deals give exactly one message: the unreadable file is reported once,
        // and giving up cat does not write over it.
        ASSERT_TRUE(guard.ReturnsAtOnce([&] {
            EXPECT_TRUE(keeper.Load(h).records.empty());
            keeper.Load(h);
            keeper.GameDealt("cat.lev", h, "2026-12-01");
            keeper.GameDealt("fish.lev", h, "2026-12-02");  // given up: the file stays as it is
        }));
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].text, MsgRecordsUnreadable);
        if (!original.empty()) {
            EXPECT_EQ(Read(), original);
        }
        EXPECT_EQ(fs::is_fifo(file), kind == Kind::Fifo);
        EXPECT_EQ(fs::is_directory(file), kind == Kind::Directory);

        // The end writes this run's counts over the damaged, huge or special file, dropping
        // whatever it held before.
        ASSERT_TRUE(guard.ReturnsAtOnce([&] { keeper.GameEnded(*Finished("fish.lev", true, 99, 1), h, "2026-12-03"); }));
        RecordBook book;
        if (kind == Kind::Directory) {
            // Nothing can replace a directory: it stays, and the player hears why once.
            EXPECT_TRUE(fs::is_directory(file));
            ASSERT_EQ(h.messages.size(), 2u);
            EXPECT_EQ(h.messages[1].text, MsgRecordsUnwritable);
            // The failed replacement leaves no temporary file behind either.
            EXPECT_FALSE(fs::exists(dir / "records.tmp"));
        } else {
            // The game's end writes what this run has seen over the file.
            ASSERT_EQ(ReadRecords(file, book), RecordsRead::Read);
            // Only this run's games are counted: cat's one given-up game and fish's one clear,
            // nothing from the old text.
            EXPECT_EQ(book.Find("cat.lev")->started, 1);
            EXPECT_EQ(book.Find("fish.lev")->cleared, 1);
            EXPECT_EQ(h.messages.size(), 1u);
        }
    }
}

}  // namespace
}  // namespace tarnwick
