// The board's texts: numbered arguments filled in once, and every part of a message put together
// by the board passing through the translation the program installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "board/layout.h"
#include "board/text.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

TEST(FillText, PutsEachArgumentInItsPlaceOnce) {
    const struct {
        const char* format;
        std::initializer_list<std::string_view> args;
        const char* filled;
    } cases[] = {
        {"line %1 gives %2.", {"7", "x"}, "line 7 gives x."},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"a \"%1\" b %2", {"%2", "x"}, "a \"%2\" b x"},  // an argument is never read as a format
        {"%1 and %3", {"a"}, "a and %3"},                // a placeholder without an argument stays
        {"100 % sure, %d", {"a"}, "100 % sure, %d"},
        {"ends with %", {}, "ends with %"},
    };
    for (const auto& c : cases) EXPECT_EQ(FillText(c.format, c.args), c.filled) << c.format;
}

// Marks every text it is asked for, so a test sees which parts went through it.
std::string Bracket(const char* context, const char* english) {
    return std::string("<") + context + ":" + english + ">";
}

TEST(MessageText, IsTheEnglishUntilATranslationIsInstalledAndThenEveryPartGoesThroughIt) {
    EXPECT_EQ(MessageText("Bonus"), "Bonus");
    const auto dir = std::filesystem::temp_directory_path() / ("tarnwick_text_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "long.lev").string();
    std::ofstream(path, std::ios::binary) << std::string(1000, 'a') << "\n0 0\n";

    SetTextTranslator(&Bracket);
    auto g = std::make_unique<GameState>();
    g->boardWidth = 1024;
    g->boardHeight = 768;
    testing::FakeHost host;
    EXPECT_FALSE(LoadLayout(*g, host, path));
    SetTextTranslator(nullptr);
    std::filesystem::remove_all(dir);

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "<Message:The layout file \"" + path +
                                         "\" cannot be used:\n<Message:its first line is longer than 998 characters.>>");
    EXPECT_EQ(MessageText("Bonus"), "Bonus");
}

}  // namespace
}  // namespace tarnwick
