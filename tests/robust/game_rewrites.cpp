// Every file the game rewrites, killed at each system call of the rewrite: the file must always
// hold its complete old content or its complete new content, and a finished rewrite leaves no
// temporary file behind, even after earlier rewrites were killed half way.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/game_state.h"
#include "board/savegame.h"
#include "halloffame/score_table.h"
#include "shell/settings_file.h"
#include "tests/robust/interrupt.h"
#include "tests/support/fake_host.h"

namespace tarnwick::robust {
namespace {

namespace fs = std::filesystem;

// One parameter of the suite. Before every run ExpectOldOrNewAtEveryStep writes `old` into `file`,
// or removes `file` when `old` is empty. `rewrite` then runs in a forked, traced child, so it must
// leave content that differs from `old`.
struct RewriteCase {
    const char* name;
    const char* file;                  // the file that is replaced
    std::optional<std::string> old;    // its content before, or none when it does not exist yet
    std::function<void(const fs::path& dir)> rewrite;
};

// Lets gtest name the case by `name` when it prints a failing parameter.
std::ostream& operator<<(std::ostream& os, const RewriteCase& c) { return os << c.name; }

// Writes the settings record for `layout` from a fresh GameState in which only the tileset, its
// image, an empty background and the difficulty are set.
void SaveSettings(const fs::path& dir, const char* layout, const char* tileset, int difficulty) {
    auto g = std::make_unique<GameState>();
    CopyPath(g->tilesetPath, tileset);
    CopyPath(g->tilesetImagePath, "chosen.f1");
    CopyPath(g->backgroundPath, "");
    g->difficulty = difficulty;
    testing::FakeHost host;
    WriteSettings(*g, layout, host, dir);
}

// Saves a one-layer game of four slots, with the score as the only value the caller chooses.
void SaveSmallGame(const fs::path& dir, int score) {
    auto g = std::make_unique<GameState>();
    CopyPath(g->layoutPath, "islet.lev");
    CopyPath(g->tilesetPath, "garden.til");
    CopyPath(g->tilesetImagePath, "garden.f1");
    g->difficulty = 2;
    g->score = score;
    g->gameStarted = 1;
    g->layerCount = 1;
    g->layerTileCount[0] = 4;
    // The loop gives s=0,1 present with face 0 and s=2,3 absent with face 1, so tilesLeft below
    // matches the two present slots.
    for (int s = 0; s < 4; ++s) {
        g->tiles[0][s].present = s < 2;
        g->tiles[0][s].face = s / 2;
    }
    g->tilesLeft = 2;
    testing::FakeHost host;
    SaveGame(*g, host, (dir / "game.twk").string());
}

// Inserts one entry into whatever table is on disk, which starts as the full table from FullTable
// in the ScoresRecord case.
void RecordScore(const fs::path& dir) {
    auto g = std::make_unique<GameState>();
    g->score = 700;
    g->deadlineTicks = 185000;
    g->clockTicks = 0;
    testing::FakeHost host;
    ScoreTable(host, dir.string()).InsertEntry(2, "Ann", *g, "Islet");
}

void ClearScores(const fs::path& dir) {
    testing::FakeHost host;
    ScoreTable(host, dir.string()).ResetFile();
}

// Ten records of five lines each: the place, "Player n", the score 1000-100*place (900 for place 1
// down to 0 for place 10), "3:5" and "Valley".
std::string FullTable() {
    std::string t;
    for (int place = 1; place <= 10; ++place)
        t += std::to_string(place) + "\nPlayer " + std::to_string(place) + "\n" + std::to_string(1000 - 100 * place) +
             "\n3:5\nValley\n";
    return t;
}

// Two '#'-separated records, the second with an empty field. The settings cases replace "Peaks",
// append the absent "Valley", or write "Terraces" when no file exists.
const std::string kTwoLayouts = "Terraces#garden.til#garden.f1#felt.b1#1\nPeaks#tokens.til#tokens.f1##2\n";

std::vector<RewriteCase> Cases() {
    // Each case name becomes a test name, so names must stay unique and be usable as gtest
    // identifiers.
    std::vector<RewriteCase> cases = {
        {"SettingsReplaceRecord", "dav.dat", kTwoLayouts,
         [](const fs::path& dir) { SaveSettings(dir, "Peaks", "other.til", 3); }},
        {"SettingsAppendRecord", "dav.dat", kTwoLayouts,
         [](const fs::path& dir) { SaveSettings(dir, "Valley", "other.til", 2); }},
        {"SettingsFirstRecord", "dav.dat", std::nullopt,
         [](const fs::path& dir) { SaveSettings(dir, "Terraces", "garden.til", 2); }},
        {"SavedGameOverOlder", "game.twk", "islet.lev\ngarden.til\ngarden.f1\n\n1\n10\n0\n5000\n",
         [](const fs::path& dir) { SaveSmallGame(dir, 120); }},
        {"ScoresRecord", "scores.dat", FullTable(), RecordScore},
        {"ScoresClear", "scores.dat", FullTable(), ClearScores},
        {"SavedGameFirst", "game.twk", std::nullopt, [](const fs::path& dir) { SaveSmallGame(dir, 120); }},
    };
    return cases;
}

// All cases in one process share one directory named after the pid. SetUp empties it so files left
// by an earlier case do not carry over.
class RewriteInterrupted : public ::testing::TestWithParam<RewriteCase> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tarnwick-robust-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_P(RewriteInterrupted, LeavesOldOrNewFileAtEveryStep) {
    const RewriteCase& c = GetParam();
    // The lambda captures by reference and runs only inside the forked child, so nothing it
    // changes reaches the parent's state.
    ExpectOldOrNewAtEveryStep(dir_, c.file, c.old, [&] { c.rewrite(dir_); });
}

// The kills must be able to see the faults they look for: a rewrite in place shows a torn file,
// and a rename without a flush before it is noticed.
TEST(RewriteHarness, SeesInPlaceAndUnflushedWriters) {
    // Checks the checker itself: an in-place writer must be caught torn at some kill, and a rename
    // without fsync must be flagged.
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-harness-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path target = dir / "file.dat";
    // "wb" truncates the target, and the flush puts a write between "new " and "content". A kill
    // between the two writes leaves "new " or an empty file.
    const auto inPlace = [&] {
        std::FILE* f = std::fopen(target.c_str(), "wb");
        std::fputs("new ", f);
        std::fflush(f);
        std::fputs("content", f);
        std::fclose(f);
    };
    // A whole run only counts the system calls; k then walks over every one of them.
    const TracedRun full = RunTraced(inPlace, -1);
    ASSERT_TRUE(full.finished);
    bool torn = false;
    for (long k = 0; k < static_cast<long>(full.syscalls.size()); ++k) {
        WriteWhole(target, "old content");
        RunTraced(inPlace, k);
        const auto now = ReadWhole(target);
        // A missing file reads as nullopt, which also counts as torn. Once torn is set it stays
        // true.
        torn = torn || (now != "old content" && now != "new content");
    }
    EXPECT_TRUE(torn);

    // Writes the temporary file and renames it with no fsync in between, so SyncedBeforeEachRename
    // must return false.
    const auto unflushed = [&] {
        WriteWhole(dir / "file.tmp", "new content");
        std::rename((dir / "file.tmp").c_str(), target.c_str());
    };
    EXPECT_FALSE(SyncedBeforeEachRename(RunTraced(unflushed, -1).syscalls));
    fs::remove_all(dir);
}

// Names each instantiated test after its case's `name`.
INSTANTIATE_TEST_SUITE_P(Game, RewriteInterrupted, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick::robust
