// The installer's uninstall log, extended one line at a time, killed at each system call of every
// append: the log must always hold its complete old lines, or those and the complete new line.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "install_actions.h"
#include "tests/robust/interrupt.h"

namespace tarnwick::robust {
namespace {

namespace fs = std::filesystem;

struct AppendCase {
    const char* name;
    std::optional<std::string> old;
    std::string expected;
};

TEST(UninstallLogInterrupted, AppendLeavesOldOrNewLogAtEveryStep) {
    const fs::path dir = fs::temp_directory_path() / ("pakrun-robust-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const AppendCase cases[] = {
        {"first line", std::nullopt, "/opt/game/tarnwick\n"},
        {"after earlier lines", "/opt/game/a.lev\n/opt/game/b.til\n",
         "/opt/game/a.lev\n/opt/game/b.til\n/opt/game/tarnwick\n"},
        // A line torn by an older program keeps its own line; the new one is whole after it.
        {"after a torn line", "/opt/game/a.lev\n/opt/ga", "/opt/game/a.lev\n/opt/ga\n/opt/game/tarnwick\n"},
    };
    const QString log = QString::fromStdString((dir / "uninst.log").string());
    for (const AppendCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fresh = ExpectOldOrNewAtEveryStep(dir, "uninst.log", c.old,
                                                     [&] { pakrun::AppendLogLine(log, QStringLiteral("/opt/game/tarnwick")); });
        EXPECT_EQ(fresh, c.expected);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnwick::robust
