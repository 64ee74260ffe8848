// The one-second tick: countdown, title text and the resting-pointer label.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "shell/clock_title.h"

namespace tarnwick {
namespace {

std::unique_ptr<GameState> Running(uint32_t start, uint32_t remainingMs) {
    auto g = std::make_unique<GameState>();
    g->gameStarted = 1;
    g->clockStartTicks = start;
    g->clockTicks = start + remainingMs;
    g->deadlineTicks = g->clockTicks;
    g->tilesLeft = 140;
    g->tileTotal = 144;
    g->score = 12;
    return g;
}

TEST(Title, Format) {
    struct Case {
        uint32_t remaining;
        int difficulty;
        std::string expected;
    };
    const Case cases[] = {
        {90000, 1, "Brellow Tarnwick    - Square - easyest   SCORE 12    TIME 1:30    140/144"},
        {65000, 2, "Brellow Tarnwick    - Square - medium   SCORE 12    TIME 1:5    140/144"},
        {0, 3, "Brellow Tarnwick    - Square - difficult   SCORE 12    TIME 0:0    140/144"},
        {3725000, 1, "Brellow Tarnwick    - Square - easyest   SCORE 12    TIME 2:5    140/144"},  // 1 h 2 min 5 s
        {999, 1, "Brellow Tarnwick    - Square - easyest   SCORE 12    TIME 0:0    140/144"},
    };
    for (const Case& c : cases) {
        auto g = Running(5000, c.remaining);
        g->difficulty = c.difficulty;
        EXPECT_EQ(FormatTitle(*g, "Square"), c.expected);
    }
}

TEST(Clock, CountsDownToZeroAndStops) {
    // Started just below the wrap of the tick count: the countdown still runs.
    for (uint32_t start : {1000u, 0xFFFFF000u}) {
        auto g = Running(start, 2500);
        std::string title;
        auto noRedraw = [] {};
        ASSERT_TRUE(ClockTick(*g, "Square", noRedraw, title));
        EXPECT_NE(title.find("TIME 0:1    "), std::string::npos) << title;
        ClockTick(*g, "Square", noRedraw, title);
        EXPECT_EQ(g->clockTicks - g->clockStartTicks, 500u);
        ClockTick(*g, "Square", noRedraw, title);
        ClockTick(*g, "Square", noRedraw, title);
        EXPECT_EQ(g->clockTicks, g->clockStartTicks);
        EXPECT_NE(title.find("TIME 0:0    "), std::string::npos) << title;
    }
}

TEST(Clock, PausedOrNotStartedChangesNothing) {
    for (int paused : {0, 1}) {
        auto g = Running(1000, 90000);
        g->paused = paused;
        g->gameStarted = paused ? 1 : 0;
        std::string title = "kept";
        EXPECT_FALSE(ClockTick(*g, "Square", [] {}, title));
        EXPECT_EQ(title, "kept");
        EXPECT_EQ(g->clockTicks, 91000u);
    }
}

TEST(Hover, LabelAfterThreeRestingTicksGoneOnMove) {
    auto g = Running(1000, 90000);
    g->layerCount = 1;
    g->layerTileCount[0] = 1;
    g->tiles[0][0] = TileSlot{100, 100, 48, 66, 0, 1};
    g->layerStep = 0;
    int redraws = 0;
    bool tickInsideRedraw = false;
    std::string title;
    // The labelling redraw may run a message loop of its own, in which the next tick arrives.
    std::function<void()> redraw = [&] {
        ++redraws;
        if (tickInsideRedraw) {
            tickInsideRedraw = false;
            ClockTick(*g, "Square", redraw, title);
        }
    };

    // Resting on empty table never labels anything.
    PointerMoved(*g, 10, 10, redraw);
    for (int i = 0; i < 6; ++i) ClockTick(*g, "Square", redraw, title);
    EXPECT_EQ(g->hoverHighlight, 0);

    PointerMoved(*g, 110, 110, redraw);
    ClockTick(*g, "Square", redraw, title);  // first sight of the tile
    ClockTick(*g, "Square", redraw, title);
    ClockTick(*g, "Square", redraw, title);
    EXPECT_EQ(g->hoverHighlight, 0);
    const uint32_t clockBefore = g->clockTicks;
    tickInsideRedraw = true;
    ClockTick(*g, "Square", redraw, title);
    EXPECT_EQ(g->hoverHighlight, 1);
    EXPECT_EQ(g->hoverTile, (TileRef{0, 0}));
    EXPECT_EQ(redraws, 1);
    // The nested tick counted the clock down but left the hover step that was running alone.
    EXPECT_EQ(g->clockTicks, clockBefore - 2000u);
    EXPECT_EQ(g->hoverTicks, 3);
    EXPECT_EQ(g->hoverRecheck, 1);

    PointerMoved(*g, 111, 110, redraw);
    EXPECT_EQ(g->hoverHighlight, 0);
    EXPECT_EQ(redraws, 2);
}

}  // namespace
}  // namespace tarnwick
