// Every reader of the game, handed a directory where it expects a file (a saved game may name any
// path, and anyone can make a directory called "dav.dat" or "x.lev"): each must refuse or read
// nothing, never throw or crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "board/game_state.h"
#include "board/layout.h"
#include "board/savegame.h"
#include "board/tileset.h"
#include "halloffame/score_table.h"
#include "render/jpeg_decoder.h"
#include "shell/settings_file.h"
#include "tests/robust/interrupt.h"
#include "tests/support/fake_host.h"

namespace tarnwick::robust {
namespace {

namespace fs = std::filesystem;

TEST(ReadersGivenADirectory, RefuseWithoutThrowing) {
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-readers-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "dav.dat");
    fs::create_directories(dir / "x.lev");
    fs::create_directories(dir / "scores.dat");
    const std::string layoutDir = (dir / "x.lev").string();

    struct Case {
        const char* name;
        std::function<bool(GameState&, testing::FakeHost&)> read;  // true when it refused or read nothing
    };
    const Case cases[] = {
        {"layout", [&](GameState& g, testing::FakeHost& h) { return !LoadLayout(g, h, layoutDir); }},
        {"tileset",
         [&](GameState&, testing::FakeHost& h) {
             Tileset ts;
             ReadTilesetFile(ts, h, layoutDir);
             return ts.entryCount == 0;
         }},
        {"saved game itself",
         [&](GameState& g, testing::FakeHost& h) {
             Tileset ts;
             return !LoadGame(g, h, ts, layoutDir);
         }},
        {"saved game naming a directory as its layout",
         [&](GameState& g, testing::FakeHost& h) {
             WriteWhole(dir / "game.twk", layoutDir + "\ngarden.til\ngarden.f1\n\n1\n0\n0\n1000\n");
             Tileset ts;
             return !LoadGame(g, h, ts, (dir / "game.twk").string());
         }},
        {"settings", [&](GameState& g, testing::FakeHost&) {
             ReadSettings(g, "Islet", dir);
             return g.difficulty == 2;
         }},
        {"score table",
         [&](GameState&, testing::FakeHost& h) {
             ScoreTable scores(h, dir.string());
             ScoreDisplay shown;
             scores.LoadEntries(shown);
             return scores.FindPlace(100) <= 0 && shown.count <= 1;
         }},
        {"picture", [&](GameState&, testing::FakeHost&) { return JpegDecoder().Decode(layoutDir) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = std::make_unique<GameState>();
        g->difficulty = 2;
        g->boardWidth = 1024;
        g->boardHeight = 768;
        testing::FakeHost host;
        bool refused = false;
        EXPECT_NO_THROW(refused = c.read(*g, host));
        EXPECT_TRUE(refused);
    }

    // Writing the settings over a directory reports it and leaves the directory alone.
    auto g = std::make_unique<GameState>();
    g->difficulty = 1;
    testing::FakeHost host;
    EXPECT_NO_THROW(WriteSettings(*g, "Islet", host, dir));
    EXPECT_FALSE(host.messages.empty());
    EXPECT_TRUE(fs::is_directory(dir / "dav.dat"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnwick::robust
