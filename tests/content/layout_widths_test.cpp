// The bundled layouts on boards of every width a window can show (640 to 2048 pixels, in the
// window's steps of 4): the row sort puts the tiles in the same order as on the design board, so
// a resize, which reloads and sorts the layout again, leaves every face where it was.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/host.h"
#include "board/layout.h"
#include "tests/content/bundled_data.h"

namespace tarnwick {
namespace {

using testing::BundledFiles;

// For each layer, the file's record (its place among the layer's records) that each slot holds
// after the sort; empty when the layout does not load.
std::vector<std::vector<int>> SortedRecords(const std::filesystem::path& layout, int width) {
    auto g = std::make_unique<GameState>();
    g->boardWidth = width;
    g->boardHeight = width * 3 / 4;
    NullHost host;
    if (!LoadLayout(*g, host, layout.string())) return {};
    const auto loaded = std::make_unique<decltype(g->tiles)>(g->tiles);
    SortLayerTiles(*g);
    std::vector<std::vector<int>> order(static_cast<size_t>(g->layerCount));
    for (int layer = 0; layer < g->layerCount; ++layer)
        for (int slot = 0; slot < g->layerTileCount[layer]; ++slot) {
            const TileSlot& t = g->tiles[layer][slot];
            int record = -1;
            for (int r = 0; r < g->layerTileCount[layer] && record < 0; ++r) {
                const TileSlot& l = (*loaded)[layer][r];
                if (l.x == t.x && l.y == t.y && l.width == t.width && l.height == t.height) record = r;
            }
            order[static_cast<size_t>(layer)].push_back(record);
        }
    return order;
}

TEST(LayoutAtEveryWidth, RowSortKeepsTheDesignBoardsOrder) {
    for (const auto& layout : BundledFiles(".lev")) {
        SCOPED_TRACE(layout.filename().string());
        const auto design = SortedRecords(layout, 1024);
        ASSERT_FALSE(design.empty());
        int differing = 0;
        for (int width = 640; width <= 2048; width += 4)
            if (SortedRecords(layout, width) != design && ++differing <= 3) ADD_FAILURE() << "width " << width;
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace tarnwick
