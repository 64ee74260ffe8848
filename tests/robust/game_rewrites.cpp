// Every file the game rewrites, killed at each system call of the rewrite: the file must always
// hold its complete old content or its complete new content, and a finished rewrite leaves no
// temporary file behind, even after earlier rewrites were killed half way.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "board/game_state.h"
#include "shell/settings_file.h"
#include "tests/robust/interrupt.h"
#include "tests/support/fake_host.h"

namespace tarnwick::robust {
namespace {

namespace fs = std::filesystem;

struct RewriteCase {
    const char* name;
    const char* file;                  // the file that is replaced
    std::optional<std::string> old;    // its content before, or none when it does not exist yet
    std::function<void(const fs::path& dir)> rewrite;
};

std::ostream& operator<<(std::ostream& os, const RewriteCase& c) { return os << c.name; }

void SaveSettings(const fs::path& dir, const char* layout, const char* tileset, int difficulty) {
    auto g = std::make_unique<GameState>();
    CopyPath(g->tilesetPath, tileset);
    CopyPath(g->tilesetImagePath, "chosen.f1");
    CopyPath(g->backgroundPath, "");
    g->difficulty = difficulty;
    testing::FakeHost host;
    WriteSettings(*g, layout, host, dir);
}

const std::string kTwoLayouts = "Terraces#garden.til#garden.f1#felt.b1#1\nPeaks#tokens.til#tokens.f1##2\n";

std::vector<RewriteCase> Cases() {
    std::vector<RewriteCase> cases = {
        {"SettingsReplaceRecord", "dav.dat", kTwoLayouts,
         [](const fs::path& dir) { SaveSettings(dir, "Peaks", "other.til", 3); }},
        {"SettingsAppendRecord", "dav.dat", kTwoLayouts,
         [](const fs::path& dir) { SaveSettings(dir, "Valley", "other.til", 2); }},
        {"SettingsFirstRecord", "dav.dat", std::nullopt,
         [](const fs::path& dir) { SaveSettings(dir, "Terraces", "garden.til", 2); }},
    };
    return cases;
}

class RewriteInterrupted : public ::testing::TestWithParam<RewriteCase> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tarnwick-robust-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void PutOld() {
        const RewriteCase& c = GetParam();
        if (c.old) WriteWhole(dir_ / c.file, *c.old);
        else fs::remove(dir_ / c.file);
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
        return names;
    }

    fs::path dir_;
};

TEST_P(RewriteInterrupted, LeavesOldOrNewFileAtEveryStep) {
    const RewriteCase& c = GetParam();
    const fs::path target = dir_ / c.file;
    const auto action = [&] { c.rewrite(dir_); };

    PutOld();
    const std::set<std::string> before = Names();
    const TracedRun full = RunTraced(action, -1);
    ASSERT_TRUE(full.finished);
    const std::optional<std::string> fresh = ReadWhole(target);
    ASSERT_TRUE(fresh.has_value());
    ASSERT_NE(fresh, c.old) << "the rewrite must change the file for this case to mean anything";
    EXPECT_TRUE(SyncedBeforeEachRename(full.syscalls)) << "a file is renamed into place before it is flushed";

    bool sawOld = false, sawNew = false;
    for (long k = 0; k < static_cast<long>(full.syscalls.size()); ++k) {
        PutOld();
        const TracedRun cut = RunTraced(action, k);
        const std::optional<std::string> now = ReadWhole(target);
        if (cut.finished) {  // this run made fewer system calls than the first one
            EXPECT_EQ(now, fresh);
            break;
        }
        if (now == c.old) sawOld = true;
        else if (now == fresh) sawNew = true;
        else ADD_FAILURE() << "torn file after a kill at system call " << k << " of " << full.syscalls.size()
                           << ":\n" << now.value_or("<missing>");
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);

    // Whatever the kills left behind, one more whole rewrite gives the new file and nothing else.
    PutOld();
    ASSERT_TRUE(RunTraced(action, -1).finished);
    EXPECT_EQ(ReadWhole(target), fresh);
    std::set<std::string> after = before;
    after.insert(c.file);
    EXPECT_EQ(Names(), after);
}

// The kills must be able to see the faults they look for: a rewrite in place shows a torn file,
// and a rename without a flush before it is noticed.
TEST(RewriteHarness, SeesInPlaceAndUnflushedWriters) {
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-harness-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path target = dir / "file.dat";
    const auto inPlace = [&] {
        std::FILE* f = std::fopen(target.c_str(), "wb");
        std::fputs("new ", f);
        std::fflush(f);
        std::fputs("content", f);
        std::fclose(f);
    };
    const TracedRun full = RunTraced(inPlace, -1);
    ASSERT_TRUE(full.finished);
    bool torn = false;
    for (long k = 0; k < static_cast<long>(full.syscalls.size()); ++k) {
        WriteWhole(target, "old content");
        RunTraced(inPlace, k);
        const auto now = ReadWhole(target);
        torn = torn || (now != "old content" && now != "new content");
    }
    EXPECT_TRUE(torn);

    const auto unflushed = [&] {
        WriteWhole(dir / "file.tmp", "new content");
        std::rename((dir / "file.tmp").c_str(), target.c_str());
    };
    EXPECT_FALSE(SyncedBeforeEachRename(RunTraced(unflushed, -1).syscalls));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Game, RewriteInterrupted, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick::robust
