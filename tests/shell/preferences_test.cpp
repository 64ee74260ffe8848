// The preferences file of the additions: values bounded on reading, damage ignored, whole rewrites.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "shell/preferences.h"
#include "tests/shell/fixture.h"
#include "tests/support/fifo_guard.h"

namespace tarnwick {
namespace {

TEST(Preferences, RoundTripKeepsEveryGroup) {
    testing::TempWorkDir dir;
    {
        Preferences p;
        EXPECT_FALSE(p.Damaged());
        EXPECT_TRUE(p.SetNumber("window", "width", 1600));
        EXPECT_TRUE(p.SetFlag("solver", "warn", true));
        EXPECT_TRUE(p.SetText("window", "state", "maximized"));
    }
    EXPECT_FALSE(dir.Exists("tarnwick.ini.tmp"));
    const Preferences q;
    EXPECT_EQ(q.Number("window", "width", 0, 640, 4096), 1600);
    EXPECT_TRUE(q.Flag("solver", "warn", false));
    EXPECT_EQ(q.Text("window", "state", ""), "maximized");
    // A key of one group is not found in another.
    EXPECT_EQ(q.Number("solver", "width", 7, 0, 10), 7);
}

TEST(Preferences, ValuesOutOfBoundsGiveTheFallback) {
    testing::TempWorkDir dir;
    dir.Write("tarnwick.ini", "[w]\nn=99999\nm=12x\ne=\nneg=-5\nf=yes\nt=1\n");
    const Preferences p;
    EXPECT_FALSE(p.Damaged());
    EXPECT_EQ(p.Number("w", "n", 3, 0, 100), 3);
    EXPECT_EQ(p.Number("w", "m", 3, 0, 100), 3);
    EXPECT_EQ(p.Number("w", "e", 3, 0, 100), 3);
    EXPECT_EQ(p.Number("w", "neg", 3, -10, 0), -5);
    EXPECT_FALSE(p.Flag("w", "f", false));
    EXPECT_TRUE(p.Flag("w", "t", false));
}

TEST(Preferences, DamagedFileIsIgnoredAndRewrittenWhole) {
    const std::string damaged[] = {
        "[window]\nwidth=1600\ngarbage line\n",        // a line that is no key
        "width=1600\n",                                // a key before any group
        "[win dow]\nwidth=1600\n",                     // a group name that cannot be written back
        "[window\nwidth=1600\n",                       // an unclosed group
        "[window]\nwidth=" + std::string(600, '9') + "\n",  // a value longer than any we write
        std::string(PreferencesFileLimit + 1, '#'),    // longer than the file may be
    };
    for (const std::string& text : damaged) {
        testing::TempWorkDir dir;
        dir.Write("tarnwick.ini", text);
        Preferences p;
        EXPECT_TRUE(p.Damaged()) << text.substr(0, 30);
        EXPECT_EQ(p.Number("window", "width", 1024, 640, 4096), 1024) << text.substr(0, 30);
        EXPECT_TRUE(p.SetFlag("solver", "hints", true));
        EXPECT_EQ(dir.Read("tarnwick.ini"), "[solver]\nhints=true\n");
    }
}

TEST(Preferences, SpecialFilesAreNeitherWaitedOnNorTrusted) {
    testing::TempWorkDir dir;
    const std::string fifo = (dir.Path() / "tarnwick.ini").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    testing::FifoGuard guard({fifo});
    EXPECT_TRUE(guard.ReturnsAtOnce([] { EXPECT_TRUE(Preferences().Damaged()); }));

    testing::TempWorkDir other;
    std::filesystem::create_directory(other.Path() / "tarnwick.ini");
    Preferences p;
    EXPECT_TRUE(p.Damaged());
    // Nothing can be renamed over a directory: the change is kept for the run and reported.
    EXPECT_FALSE(p.SetFlag("solver", "warn", true));
    EXPECT_TRUE(p.Flag("solver", "warn", false));
    EXPECT_TRUE(std::filesystem::is_directory(other.Path() / "tarnwick.ini"));
}

TEST(Preferences, RefusesWhatCouldNotBeReadBack) {
    testing::TempWorkDir dir;
    Preferences p;
    EXPECT_FALSE(p.SetText("window", "state", "a\nb"));
    EXPECT_FALSE(p.SetText("a]b", "k", "v"));
    EXPECT_FALSE(p.SetText("g", "k=v", "v"));
    EXPECT_FALSE(dir.Exists("tarnwick.ini"));
}

}  // namespace
}  // namespace tarnwick
