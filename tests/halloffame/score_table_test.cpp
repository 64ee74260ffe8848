// The score table on real files in a temporary directory: places, insertion with renumbering,
// the time format, display fields, clearing, missing files and crash-safe replacement.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "halloffame/score_table.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;

// One entry's lines apart from its place; all fields are text so a test can write points lines
// that are not plain numbers, such as " +500 pts" or "x40".
struct Row {
    std::string name;
    std::string points;
    std::string time;
    std::string game;
};

// A table file with places 1.. in order.
std::string TableOf(const std::vector<Row>& rows) {
    // Each entry becomes five lines, each ended by a line feed: place, name, points, time, game.
    // For example {"A", "9", "0:1", "g1"} as the first row gives "1\nA\n9\n0:1\ng1\n".
    std::string out;
    int place = 1;
    for (const Row& r : rows) {
        out += std::to_string(place++) + "\n" + r.name + "\n" + r.points + "\n" + r.time + "\n" +
               r.game + "\n";
    }
    return out;
}

std::vector<Row> TenRows() {
    std::vector<Row> rows;
    for (int i = 0; i < 10; ++i) {
        // Points fall from 1000 by 100 and the time is i minutes and 5i seconds, so the third row
        // is "P3", "800", "2:10", "Game2"; the lowest of the ten is 100.
        rows.push_back({"P" + std::to_string(i + 1), std::to_string(1000 - 100 * i),
                        std::to_string(i) + ":" + std::to_string(i * 5), "Game" + std::to_string(i)});
    }
    return rows;
}

// Each test works in its own directory made by mkdtemp, and each ScoreTable is built on that
// directory, so the table files are read and written there; TearDown removes the directory with
// everything in it.
class ScoreFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the Xs in place, so the pattern has to be a writable array and not a
        // string literal.
        char pattern[] = "/tmp/hof_scoresXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const char* name) const { return dir + "/" + name; }
    void Write(const std::string& bytes) const {
        std::ofstream(Path(ScoresFileName), std::ios::binary) << bytes;
    }
    std::string Read(const char* name = ScoresFileName) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Exists(const char* name) const { return fs::exists(Path(name)); }

    // A finished game with `score` points and `usedMs` of clock time used.
    static GameState Game(int32_t score, uint32_t usedMs) {
        // The used time is deadlineTicks minus clockTicks, so usedMs of 185000 is recorded as
        // "3:5". A clock of 5000000 keeps the subtraction clear of the wrap that the time test
        // covers on its own.
        GameState g;
        g.score = score;
        g.clockTicks = 5000000;
        g.deadlineTicks = g.clockTicks + usedMs;
        return g;
    }

    std::string dir;
    FakeHost host;
};

TEST_F(ScoreFiles, FreshTableIsByteExactAndTakesZeroButNotNegative) {
    ScoreTable table(host, dir);
    ASSERT_TRUE(table.ResetFile());
    std::string expected;
    // An empty entry is "p\n\n0\n0:0\n\n": ten bytes for places 1 to 9 and eleven for place 10,
    // which makes the 101 bytes checked below.
    for (int p = 1; p <= 10; ++p) expected += std::to_string(p) + "\n\n0\n0:0\n\n";
    EXPECT_EQ(Read(), expected);
    EXPECT_EQ(Read().size(), 101u);
    EXPECT_FALSE(Exists(ScoresTempFileName));
    // A score equal to an entry's points takes that entry's place, so 0 goes ahead of the first
    // empty entry. No entry is at or below -5, so -5 earns no place (0).
    EXPECT_EQ(table.FindPlace(0), 1);
    EXPECT_EQ(table.FindPlace(-5), 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ScoreFiles, PlaceFollowsPointsAsAtoiReadsThem) {
    std::vector<Row> rows = {{"A", "900", "1:0", "g"}, {"B", "500", "1:0", "g"},
                             {"C", " +500 pts", "1:0", "g"}, {"D", "100", "1:0", "g"},
                             {"E", "50", "1:0", "g"}, {"F", "x40", "1:0", "g"},
                             {"G", "-3", "1:0", "g"}, {"H", "-10", "1:0", "g"},
                             {"I", "-20", "1:0", "g"}, {"J", "-99999999999", "1:0", "g"}};
    Write(TableOf(rows));
    ScoreTable table(host, dir);
    struct Case {
        int32_t score;
        int place;
    } cases[] = {{901, 1}, {900, 1}, {500, 2}, {499, 4}, {100, 4}, {99, 5},
                 {1, 6},   {0, 6},   {-3, 7},  {-4, 8},  {-21, 10},
                 {INT32_MIN, 10}};  // the last points line stops at the lowest 32-bit value
    // The place is that of the first entry whose points, as ReadPoints reads them, are at or below
    // the score. For example 499 passes A 900, B 500 and C (read as 500) and stops at D 100, place
    // 4; 1 stops at F, whose "x40" reads as 0, place 6.
    for (const Case& c : cases) EXPECT_EQ(table.FindPlace(c.score), c.place) << c.score;

    struct Points {
        const char* line;
        int32_t value;
    } points[] = {{"42\n", 42},        {"  \t-17abc\n", -17}, {"+8", 8},  {"- 5", 0},
                  {"\n", 0},           {"", 0},               {"x9", 0},  {"0012", 12},
                  {"2147483647", INT32_MAX}, {"2147483648", INT32_MAX},
                  {"-2147483648", INT32_MIN}, {"99999999999999999999", INT32_MAX}};
    // Leading blanks and one sign are skipped, digits are read up to the first other character,
    // and the result is clamped to the 32-bit range. A sign followed by a space, an empty line or
    // a leading letter reads as 0.
    for (const Points& p : points) EXPECT_EQ(ReadPoints(p.line), p.value) << p.line;
}

TEST_F(ScoreFiles, ShortLongAndOverfullFilesGiveSoundPlaces) {
    ScoreTable table(host, dir);
    // Four entries: a score below them all earns nothing, the file is not repaired.
    std::vector<Row> four = {{"A", "900", "1:0", "g"}, {"B", "500", "1:0", "g"},
                             {"C", "500", "1:0", "g"}, {"D", "100", "1:0", "g"}};
    Write(TableOf(four));
    // Only the entries present are compared: below the last of the four, the score gets 0, not
    // place 5.
    EXPECT_EQ(table.FindPlace(99), 0);
    EXPECT_EQ(table.FindPlace(100), 4);

    // Lines far longer than a read buffer still count as one line each.
    std::vector<Row> longLines = four;
    longLines[0].name = std::string(5000, 'n');
    longLines[1].game = std::string(700, 'g');
    Write(TableOf(longLines));
    // Had the 5000-byte name been split, later lines would shift and the points would be read from
    // the wrong lines; 499 still lands at place 4.
    EXPECT_EQ(table.FindPlace(499), 4);

    // An eleventh entry never makes an eleventh place.
    std::vector<Row> eleven = TenRows();
    eleven.push_back({"K", "-500", "0:0", ""});
    Write(TableOf(eleven));
    // Only ten entries are read, so the eleventh entry's -500 never counts and 0, below the
    // tenth's 100, earns nothing.
    EXPECT_EQ(table.FindPlace(0), 0);
    EXPECT_EQ(table.FindPlace(100), 10);
}

TEST_F(ScoreFiles, InsertionRenumbersAndDropsTheOldTenth) {
    const std::vector<Row> before = TenRows();
    struct Case {
        int place;
    } cases[] = {{10}, {9}, {1}, {4}};
    for (const Case& c : cases) {
        Write(TableOf(before));
        ScoreTable table(host, dir);
        GameState g = Game(777, 185000);
        ASSERT_TRUE(table.InsertEntry(c.place, "Zed", g, "Dragon")) << c.place;
        std::vector<Row> after = before;
        // The expected table puts the new row before the old row at that place, moves the rest
        // down one place and drops the old tenth; place 10 therefore replaces the last row.
        after.insert(after.begin() + (c.place - 1), Row{"Zed", "777", "3:5", "Dragon"});
        after.pop_back();
        EXPECT_EQ(Read(), TableOf(after)) << c.place;
        EXPECT_FALSE(Exists(ScoresTempFileName));
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ScoreFiles, TimeIsMinutesAndSecondsWithoutLeadingZeros) {
    struct Case {
        uint32_t deadline;
        uint32_t clock;
        const char* time;
    } cases[] = {
        {5185000, 5000000, "3:5"},   {5059000, 5000000, "0:59"}, {8600000, 5000000, "60:0"},
        {5185999, 5000000, "3:5"},   {5000999, 5000000, "0:0"},
        {100000, 4294882296u, "3:5"},  // the tick count wrapped during the game
    };
    for (const Case& c : cases) {
        Write(EmptyScoreTable());
        ScoreTable table(host, dir);
        GameState g;
        g.deadlineTicks = c.deadline;
        g.clockTicks = c.clock;
        ASSERT_TRUE(table.InsertEntry(1, "T", g, "L"));
        // Cutting at "\n2\n" keeps the first entry without its final line feed, so only its
        // points, time and game are compared.
        EXPECT_EQ(Read().substr(0, Read().find("\n2\n")), std::string("1\nT\n0\n") + c.time + "\nL")
            << c.time;
    }
    // 4294967295 ms is 4294967 s, that is 71582 minutes and 47 seconds; minutes are never turned
    // into hours.
    EXPECT_EQ(FormatUsedTime(4294967295u), "71582:47");
}

TEST_F(ScoreFiles, RecordedTextsStayOnTheirOwnLines) {
    struct Case {
        std::string name;
        std::string game;
        std::string nameLine;
        std::string gameLine;
    } cases[] = {
        {"", "Dragon", "", "Dragon"},                // a cancelled name still makes an entry
        {"Ann", "Dragon\n", "Ann", "Dragon"},        // display names keep a read line feed
        {"Ann", "Tower\r\nx", "Ann", "Tower"},
        {"Ann\nBob", "", "Ann", ""},                 // a pasted line break cannot split the entry
        {"Ion\r", "G", "Ion", "G"},
        {"Ștefan", "Turnul", "Ștefan", "Turnul"},
    };
    for (const Case& c : cases) {
        Write(EmptyScoreTable());
        ScoreTable table(host, dir);
        ASSERT_TRUE(table.InsertEntry(1, c.name, Game(12, 1000), c.game));
        // Name and game are each cut at their first carriage return or line feed, so the entry
        // stays five lines. The other bytes, such as those of "Ș", are written as they came, and
        // Game(12, 1000) records the time as "0:1".
        std::string expected = "1\n" + c.nameLine + "\n12\n0:1\n" + c.gameLine + "\n";
        for (int p = 2; p <= 10; ++p) expected += std::to_string(p) + "\n\n0\n0:0\n\n";
        EXPECT_EQ(Read(), expected) << c.name;
        ScoreDisplay shown;
        ASSERT_TRUE(table.LoadEntries(shown));
        EXPECT_EQ(shown.count, 10);
        EXPECT_EQ(std::string(shown.entries[0].name), c.nameLine);
    }
}

TEST_F(ScoreFiles, InsertionIntoTornOrShortFiles) {
    ScoreTable table(host, dir);
    // A last line without its line feed gets one before anything is written after it.
    std::string two = TableOf({{"A", "9", "0:1", "g1"}, {"B", "5", "0:2", "g2"}});
    two.pop_back();
    // Drops the last line feed, leaving the file ending in "g2".
    Write(two);
    ASSERT_TRUE(table.InsertEntry(3, "C", Game(1, 2000), "g3"));
    EXPECT_EQ(Read(), TableOf({{"A", "9", "0:1", "g1"}, {"B", "5", "0:2", "g2"},
                               {"C", "1", "0:2", "g3"}}));

    // Moving down an entry cut short by the end of the file keeps only the lines it had.
    Write("1\nA\n9\n0:1\ng1\n2\nB\n5");
    // B keeps only its name and points lines; it moves to place 3 and its last line gets a line
    // feed.
    ASSERT_TRUE(table.InsertEntry(2, "N", Game(7, 0), "g"));
    EXPECT_EQ(Read(), "1\nA\n9\n0:1\ng1\n2\nN\n7\n0:0\ng\n3\nB\n5\n");

    // A place beyond the entries present writes nothing new and loses nothing.
    Write(TableOf({{"A", "9", "0:1", "g1"}}));
    ASSERT_TRUE(table.InsertEntry(5, "N", Game(7, 0), "g"));
    EXPECT_EQ(Read(), TableOf({{"A", "9", "0:1", "g1"}}));
    Write("1\nA\n9\n");  // a torn first entry: nothing is written after it
    // With the first entry torn, no place 2 exists to insert before, so the call still succeeds
    // yet leaves the bytes unchanged.
    ASSERT_TRUE(table.InsertEntry(2, "N", Game(7, 0), "g"));
    EXPECT_EQ(Read(), "1\nA\n9\n");

    // Places outside 1 to 10 leave the file alone.
    Write(EmptyScoreTable());
    // Places 0 and 11 fail at once, before anything is written.
    EXPECT_FALSE(table.InsertEntry(0, "N", Game(7, 0), "g"));
    EXPECT_FALSE(table.InsertEntry(11, "N", Game(7, 0), "g"));
    EXPECT_EQ(Read(), EmptyScoreTable());
}

TEST_F(ScoreFiles, DisplayReadsLinesWithoutTheirEndsAndWithinCapacity) {
    struct Case {
        std::string bytes;
        int count;
        int entry;
        std::string place, name, points, time, game;
    } cases[] = {
        {EmptyScoreTable().substr(0, EmptyScoreTable().size() - 1) + "Tower", 10, 9, "10", "",
         "0", "0:0", "Tower"},
        {"1\nAnn\n12\n1:2\nTow", 1, 0, "1", "Ann", "12", "1:2", "Tow"},
        {"1\nAnn\n12", 1, 0, "1", "Ann", "12", "", ""},
        {"1\nAnn\n12\n1:2\nTow\n", 2, 1, "", "", "", "", ""},
        {"", 1, 0, "", "", "", "", ""},
        {"123456789\n" + std::string(400, 'x') + "\n" + std::string(40, '7') + "\n" +
             std::string(50, '1') + "\n" + std::string(90, 'g'),
         1, 0, "1234", std::string(299, 'x'), std::string(29, '7'), std::string(39, '1'),
         std::string(69, 'g')},
        // Two-byte characters: the cut never splits one.
        {"1\n" + [] { std::string s; for (int i = 0; i < 200; ++i) s += "é"; return s; }(), 1, 0,
         "1", [] { std::string s; for (int i = 0; i < 149; ++i) s += "é"; return s; }(), "", "",
         ""},
    };
    for (const Case& c : cases) {
        ScoreDisplay shown;
        // A field keeps at most 4, 299, 29, 39 and 69 bytes for place, name, points, time and
        // game. Missing lines stay empty, and a final line feed starts a further, empty entry, so
        // "Tow\n" gives a count of 2 and "" a count of 1. With two-byte characters the name keeps
        // 149 of them (298 bytes), since 150 would need 300.
        ReadScoreDisplay(c.bytes, shown);
        EXPECT_EQ(shown.count, c.count) << c.bytes;
        const ScoreEntry& e = shown.entries[c.entry];
        EXPECT_EQ(e.place, c.place);
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.points, c.points);
        EXPECT_EQ(e.time, c.time);
        EXPECT_EQ(e.game, c.game);
    }
    // The same through the file.
    Write("1\nAnn\n12\n1:2\nTow");
    ScoreDisplay shown;
    ASSERT_TRUE(ScoreTable(host, dir).LoadEntries(shown));
    EXPECT_STREQ(shown.entries[0].game, "Tow");
}

TEST_F(ScoreFiles, ClearAllScoresAsksFirst) {
    const std::string before = TableOf(TenRows()) + "trailing bytes\r\n";
    Write(before);
    ScoreTable table(host, dir);
    // Each answer queued on the host replies to the next question asked, here the warning below.
    host.answers.push_back(MessageAnswer::Cancel);
    EXPECT_FALSE(table.ClearAllScores());
    // Cancelling leaves the file byte for byte, trailing bytes and carriage return included.
    EXPECT_EQ(Read(), before);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Are you absolutely sure that you want to clear all scores?\n ALL scores in HALL OF "
              "FAME will be deleted!");
    EXPECT_EQ(host.messages[0].caption, "Warning");
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(host.messages[0].owner, MessageOwner::MainWindow);

    host.answers.push_back(MessageAnswer::Ok);
    EXPECT_TRUE(table.ClearAllScores());
    EXPECT_EQ(Read(), EmptyScoreTable());

    // Clearing is also what creates a missing table.
    fs::remove(Path(ScoresFileName));
    host.answers.push_back(MessageAnswer::Ok);
    EXPECT_TRUE(table.ClearAllScores());
    EXPECT_EQ(Read(), EmptyScoreTable());
}

TEST_F(ScoreFiles, MissingOrUnwritableFilesAreReportedAndChangeNothing) {
    ScoreTable table(host, dir);
    GameState g = Game(10, 0);
    // With no scores.dat, FindPlace returns -1, not 0, so a missing table can be told apart from a
    // score too low for a place.
    EXPECT_EQ(table.FindPlace(10), -1);
    EXPECT_FALSE(table.InsertEntry(1, "N", g, "L"));
    EXPECT_FALSE(Exists(ScoresFileName));
    EXPECT_FALSE(Exists(ScoresTempFileName));
    ScoreDisplay shown;
    ReadScoreDisplay("1\nKept\n5\n0:1\ng", shown);
    // The failed load leaves the display already read untouched, count and name included.
    EXPECT_FALSE(table.LoadEntries(shown));
    EXPECT_EQ(shown.count, 1);
    EXPECT_STREQ(shown.entries[0].name, "Kept");
    // The two read failures carry no caption, while the display's failure has its own text and
    // caption.
    ASSERT_EQ(host.messages.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(host.messages[i].text, "Cannot open file for reading!");
        EXPECT_EQ(host.messages[i].caption, "");
        EXPECT_EQ(host.messages[i].owner, MessageOwner::None);
    }
    EXPECT_EQ(host.messages[2].text, "Nu pot deschide fisierul ce contine clasamentul!");
    EXPECT_EQ(host.messages[2].caption, "Eroare");
    EXPECT_EQ(host.messages[2].owner, MessageOwner::None);

    // "scores.tmp" cannot be created (a directory stands in its way).
    host.messages.clear();
    Write(TableOf(TenRows()));
    // A directory with the temp file's name stops its creation. Each writing call reports it once
    // and fails, and scores.dat keeps its old bytes.
    fs::create_directory(Path(ScoresTempFileName));
    EXPECT_FALSE(table.InsertEntry(1, "N", g, "L"));
    EXPECT_FALSE(table.ResetFile());
    EXPECT_EQ(Read(), TableOf(TenRows()));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "Cannot open file for writing!");
    EXPECT_EQ(host.messages[1].text, "Cannot open file for writing!");
    EXPECT_EQ(host.messages[1].owner, MessageOwner::None);
}

// Stops or fails the replacement at every step in turn: "scores.dat" must always hold the old
// table or the new one, whole.
TEST_F(ScoreFiles, ReplacementSurvivesACrashOrFailureAtEveryStep) {
    const std::string before = TableOf(TenRows());
    const GameState g = Game(650, 61000);
    const std::string after = TableWithEntry(before, 5, {"Crash", 650, 61000, "Dragon"});
    ASSERT_NE(after, before);

    // Every step of one undisturbed insertion, in order.
    std::vector<std::pair<ReplaceStep, int>> steps;
    Write(before);
    {
        ScoreTable table(host, dir);
        table.stepHook = [&](ReplaceStep s, int i) {
            steps.emplace_back(s, i);
            return StepOutcome::Go;
        };
        ASSERT_TRUE(table.InsertEntry(5, "Crash", g, "Dragon"));
        ASSERT_EQ(Read(), after);
    }
    // Ten entries of five lines give the 50 line steps, plus five steps that open and close the
    // replacement.
    ASSERT_EQ(steps.size(), 50u + 5u);  // create, 50 lines, sync, close, rename, directory

    for (StepOutcome outcome : {StepOutcome::Crash, StepOutcome::Fail}) {
        for (size_t k = 0; k < steps.size(); ++k) {
            fs::remove_all(Path(ScoresTempFileName));
            Write(before);
            host.messages.clear();
            ScoreTable table(host, dir);
            size_t seen = 0;
            // seen counts every step, whatever its kind, so disturbing call k stops the same step
            // as steps[k]: the run follows the recorded path up to that point.
            table.stepHook = [&](ReplaceStep, int) {
                return seen++ == k ? outcome : StepOutcome::Go;
            };
            bool done = table.InsertEntry(5, "Crash", g, "Dragon");
            const std::string now = Read();
            // The step before the directory sync is the rename, so only when the sync itself is
            // disturbed has the new table replaced the old one.
            const bool renamed = steps[k].first == ReplaceStep::SyncDirectory;
            SCOPED_TRACE(::testing::Message() << (outcome == StepOutcome::Crash ? "crash" : "fail")
                                              << " at step " << k);
            EXPECT_TRUE(now == before || now == after);
            EXPECT_EQ(now, renamed ? after : before);
            if (outcome == StepOutcome::Fail) {
                // A failed step is reported, except the last one, after which the table is whole.
                EXPECT_EQ(done, renamed);
                EXPECT_EQ(host.messages.size(), renamed ? 0u : 1u);
                EXPECT_FALSE(Exists(ScoresTempFileName));
            } else {
                EXPECT_FALSE(done);
                // The next game after a crash records normally over a stale "scores.tmp".
                table.stepHook = nullptr;
                // The hook is cleared so the stale scores.tmp that the crash left behind is
                // written over by an undisturbed insertion.
                ASSERT_TRUE(table.InsertEntry(1, "Next", Game(5000, 0), "L"));
                EXPECT_EQ(Read(), TableWithEntry(now, 1, {"Next", 5000, 0, "L"}));
                EXPECT_FALSE(Exists(ScoresTempFileName));
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick
