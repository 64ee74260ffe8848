// Every bundled layout is well formed, the set covers the boards the game promises, no tile stays
// hidden once it is free, and every layout deals at each difficulty, at board widths
// from 640 to 1024, with every bundled tileset, nearly always within a few starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/deal.h"
#include "board/layout.h"
#include "board/rules.h"
#include "board/tileset.h"
#include "tests/content/bundled_data.h"
#include "tests/support/fake_host.h"
#include "tools/layout_at.h"

namespace tarnwick {
namespace {

using testing::BundledFiles;
using testing::ReadAll;

struct Shape {
    std::string name;
    int tiles = 0, layers = 0, mostInLayer = 0, halves = 0;
    int deal[3][4] = {};
};

std::unique_ptr<GameState> Loaded(const std::string& path, int width, int difficulty, testing::FakeHost& host,
                                  int height = 0) {
    auto g = std::make_unique<GameState>();
    g->boardWidth = width;
    g->boardHeight = height > 0 ? height : width * 768 / 1024;
    g->difficulty = difficulty;
    if (!LoadLayout(*g, host, path)) return nullptr;
    SortLayerTiles(*g);
    return g;
}

Shape Describe(const std::string& path) {
    Shape s;
    const std::string text = ReadAll(path);
    s.name = text.substr(0, text.find_first_of("\r\n"));
    for (int d = 1; d <= 3; ++d) {
        testing::FakeHost host;
        auto g = Loaded(path, 1024, d, host);
        if (!g) return s;
        s.deal[d - 1][0] = g->faceKinds;
        s.deal[d - 1][1] = g->kindCopiesA;
        s.deal[d - 1][2] = g->kindsB;
        s.deal[d - 1][3] = g->kindCopiesB;
        s.tiles = g->tileTotal;
        s.halves = g->halvesRule;
        s.layers = 0;
        for (int l = 0; l < g->layerCount; ++l) {
            if (g->layerTileCount[l] > 0) ++s.layers;
            s.mostInLayer = std::max(s.mostInLayer, static_cast<int>(g->layerTileCount[l]));
        }
    }
    return s;
}

TEST(BundledLayouts, ReadCleanlyAndCoverEveryKindOfBoard) {
    const auto files = BundledFiles(".lev");
    ASSERT_GE(files.size(), 24u);
    std::set<std::string> names;
    int quick = 0, standard = 0, halves = 0, single = 0, tall = 0, large = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        // The first line is the display name; CR LF ends it for readers that cut at either.
        const std::string text = ReadAll(path);
        ASSERT_NE(text.find("\r\n"), std::string::npos);
        const Shape s = Describe(path.string());
        ASSERT_GT(s.tiles, 0) << "the layout does not read";
        EXPECT_FALSE(s.name.empty());
        EXPECT_EQ(text.find("\r\n"), s.name.size());
        EXPECT_TRUE(names.insert(s.name).second) << "two layouts are called " << s.name;
        EXPECT_LE(s.mostInLayer, MaxSlotsPerLayer);
        // Fewer kinds with more copies at easy, more kinds at difficult, each line its own.
        EXPECT_LT(s.deal[0][0], s.deal[1][0]);
        EXPECT_LE(s.deal[1][0], s.deal[2][0]);
        EXPECT_NE(std::vector<int>(s.deal[1], s.deal[1] + 4), std::vector<int>(s.deal[2], s.deal[2] + 4));
        EXPECT_LE(s.deal[2][0], 42) << "every bundled tileset has 42 faces or more";
        for (const auto& line : s.deal) {
            // Room for every tile, and no face with fewer than four copies where a board needs it:
            // faces of two copies are what leaves boards that cannot be cleared.
            EXPECT_GE((line[0] - line[2]) * line[1] + line[2] * line[3], s.tiles);
            EXPECT_GE(line[1], 4);
            if (line[2] > 0) {
                EXPECT_GE(line[3], 4);
            }
        }
        quick += s.tiles >= 40 && s.tiles <= 70;
        standard += s.tiles >= 120 && s.tiles <= 170;
        halves += s.halves != 0;
        single += s.layers == 1;
        tall += s.layers >= 10;
        large += s.tiles >= 250 && s.tiles <= 400;

        // Every tile of a layout has the size of the first: the painter scales faces by it.
        testing::FakeHost host;
        auto g = Loaded(path.string(), 1024, 1, host);
        ASSERT_TRUE(g);
        for (int l = 0; l < g->layerCount; ++l)
            for (int t = 0; t < g->layerTileCount[l]; ++t) {
                EXPECT_EQ(g->tiles[l][t].width, g->tiles[0][0].width);
                EXPECT_EQ(g->tiles[l][t].height, g->tiles[0][0].height);
            }
    }
    // The board dealt at start-up is the first file in name order.
    const Shape first = Describe(files.front().string());
    EXPECT_EQ(first.tiles, 144);
    EXPECT_GE(first.layers, 5);
    EXPECT_GE(quick, 3);
    EXPECT_GE(standard, 5);
    EXPECT_GE(halves, 3);
    EXPECT_GE(single, 2);
    EXPECT_GE(tall, 2);
    EXPECT_GE(large, 2);
}

// Once a tile is free (every tile lying on it gone, every other tile still there) a player must see
// at least a tenth of its face, as drawn with layer L moved up and left by L times the tile height,
// at every tile height the game offers up to 9. Checked on every bundled layout at its design
// size, and on an earlier spire whose two tiles beside its tip were hidden at the default height.
std::vector<std::string> HiddenWhenFree(const std::string& path) {
    std::vector<std::string> out;
    testing::FakeHost host;
    auto g = Loaded(path, 1024, 1, host);
    if (!g) return {"the layout does not read"};
    for (int step = 3; step <= 9; ++step)
        for (const TileRef t : tools::TilesHiddenWhenFree(*g, step))
            out.push_back("height " + std::to_string(step) + ": layer " + std::to_string(t.layer) + " tile at " +
                          std::to_string(g->At(t).x) + "," + std::to_string(g->At(t).y));
    return out;
}

TEST(BundledLayouts, NoTileIsHiddenWhenItIsFree) {
    for (const auto& path : BundledFiles(".lev")) {
        const auto hidden = HiddenWhenFree(path.string());
        EXPECT_TRUE(hidden.empty()) << path.filename().string() << ", " << hidden.size() << " hidden, first "
                                    << (hidden.empty() ? "" : hidden.front());
    }
    const auto spire = HiddenWhenFree(std::string(TARNWICK_CONTENT_FIXTURES) + "/spire_hiding_two.lev");
    EXPECT_EQ(std::count_if(spire.begin(), spire.end(), [](const std::string& s) { return s.rfind("height 6:", 0) == 0; }), 2);
}

// Takes the solution down from its last pair: each tile is uncovered when its pair is taken.
void ExpectUncoveredWhenTaken(GameState& g) {
    ResetBoard(g);
    for (int p = g.solutionPairCount - 1; p >= 0; --p) {
        const TilePair& pair = g.solution[p];
        EXPECT_FALSE(Covered(g, pair.first));
        EXPECT_FALSE(Covered(g, pair.second));
        g.At(pair.first).present = 0;
        g.At(pair.second).present = 0;
    }
}

TEST(BundledLayouts, EveryLayoutDealsAtEveryLevelAndBoardWidthWithEveryTileset) {
    std::vector<Tileset> tilesets;
    for (const auto& path : BundledFiles(".til")) {
        testing::FakeHost host;
        tilesets.emplace_back();
        ASSERT_TRUE(ReadTilesetFile(tilesets.back(), host, path.string()));
    }
    ASSERT_FALSE(tilesets.empty());
    // Seeds per layout, level and width; tilesets take turns.
    constexpr int Seeds = 6;
    // Board sizes from the smallest window to the largest, odd ones included, since the deal works on
    // geometry scaled (and truncated) to the window.
    const struct {
        int width, height;
    } sizes[] = {{640, 480}, {713, 522}, {800, 600}, {937, 655}, {1024, 706}, {1024, 768}};
    for (const auto& path : BundledFiles(".lev")) {
        int deals = 0, withinFour = 0;
        for (int level = 1; level <= 3; ++level)
            for (const auto& size : sizes)
                for (int seed = 0; seed < Seeds; ++seed) {
                    const int width = size.width;
                    SCOPED_TRACE(path.filename().string() + " level " + std::to_string(level) + " size " +
                                 std::to_string(width) + "x" + std::to_string(size.height) + " seed " +
                                 std::to_string(seed));
                    testing::FakeHost host;
                    auto g = Loaded(path.string(), width, level, host, size.height);
                    ASSERT_TRUE(g);
                    g->rng.state = static_cast<uint32_t>(seed * 2654435761u + level * 97u + width);
                    host.ticks = static_cast<uint32_t>(seed * 7919 + width);
                    DealStats stats;
                    const Tileset& ts = tilesets[static_cast<size_t>(seed) % tilesets.size()];
                    ASSERT_TRUE(Deal(*g, host, ts, g->tileTotal, g->faceKinds - g->kindsB, g->kindCopiesA, g->kindsB,
                                     g->kindCopiesB, {}, &stats));
                    EXPECT_LT(stats.starts, MaxDealStarts / 4) << "the deal came near its bound";
                    ASSERT_EQ(g->solutionPairCount * 2, g->tileTotal);
                    EXPECT_TRUE(host.messages.empty());
                    ExpectUncoveredWhenTaken(*g);
                    ++deals;
                    withinFour += stats.starts <= 4;
                }
        // The shapes are made so that the deal seldom runs into a dead end: 95 % of deals place
        // every tile within four starts (the layout report measures it on 300 deals per level).
        EXPECT_GE(withinFour * 100, deals * 95) << path.filename().string();
    }
}

}  // namespace
}  // namespace tarnwick
