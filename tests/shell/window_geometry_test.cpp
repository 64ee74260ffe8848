// The window's size and state: the board rectangle in the client area, the pointer through the
// board's corner, a resize during a game, full screen, and the size and state kept between runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>

#include <memory>
#include <vector>

#include "board/rules.h"
#include "shell/game_menus.h"
#include "shell/game_window.h"
#include "shell/preferences.h"
#include "shell/shell_texts.h"
#include "shell/window_geometry.h"
#include "tests/shell/fixture.h"
#include "tests/shell/modal_watcher.h"

namespace tarnwick {
namespace {

TEST(BoardRectangle, LargestFourByThreeCentredWithinWhatThePicturesServe) {
    struct Case {
        QSize client;
        double ratio;
        QRect board;
    };
    const Case cases[] = {
        {{1024, 768}, 1, {0, 0, 1024, 768}},        // today's board, pixel for pixel
        {{640, 480}, 1, {0, 0, 640, 480}},          // the smallest window
        {{1920, 1080}, 1, {240, 0, 1440, 1080}},    // wide: bars left and right
        {{2560, 1440}, 1, {320, 0, 1920, 1440}},
        {{800, 1200}, 1, {0, 300, 800, 600}},       // tall: bars above and below
        {{1024, 745}, 1, {16, 0, 992, 744}},        // steps of 4 by 3 pixels
        {{3840, 2160}, 1, {896, 312, 2048, 1536}},  // no larger than the "@2x" pictures
        {{1920, 1080}, 2, {448, 156, 1024, 768}},   // at ratio 2 the limit is in device pixels
        {{1536, 864}, 1.25, {192, 0, 1152, 864}},
        {{2400, 1350}, 1.5, {518, 163, 1364, 1023}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.client.width()) + "x" + ::testing::PrintToString(c.client.height()) +
                     " at " + ::testing::PrintToString(c.ratio));
        const QRect r = BoardRectangle(c.client, c.ratio);
        EXPECT_EQ(r, c.board);
        EXPECT_EQ(r.width() * 3, r.height() * 4);
        EXPECT_LE(r.width() * c.ratio, LargestBoardWidth);
    }
}

TEST(SmallestClientSize, WhatTheScreenLeavesWhenLessThanTheSmallestWindow) {
    struct Case {
        QSize available;
        int menuBar;
        QSize frame;
        QSize client;
    };
    const Case cases[] = {
        {{1920, 1080}, 25, {0, 0}, {640, 480}},   // room to spare
        {{640, 505}, 25, {0, 0}, {640, 480}},     // exactly room
        {{640, 480}, 25, {0, 0}, {640, 455}},     // the menu bar takes its share
        {{640, 480}, 25, {4, 30}, {636, 425}},    // and so does the frame
        {{600, 400}, 20, {0, 0}, {600, 380}},
        {{50, 50}, 20, {0, 0}, {100, 100}},       // never less than a board can be drawn at
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.available.width()) + "x" + ::testing::PrintToString(c.available.height()));
        EXPECT_EQ(SmallestClientSize(c.available, c.menuBar, c.frame), c.client);
    }
}

class GeometryTest : public ::testing::Test {
protected:
    tarnwick::testing::TempWorkDir dir;
    tarnwick::testing::ModalWatcher watch;
    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    std::unique_ptr<GameWindow> w;

    void SetUp() override { dir.Standard(); }
    bool Start() {
        w.reset();
        g = std::make_unique<GameState>();
        w = std::make_unique<GameWindow>(*g);
        w->SetTickSource([] { return 100000u; });
        const bool ok = w->StartUp();
        w->killTimer(w->ClockTimerId());
        return ok;
    }
    // Gives the window a client area of `client` (the menu bar comes on top).
    void ResizeClient(QSize client) {
        w->showNormal();
        w->resize(client.width(), client.height() + w->menuBar()->height());
        QApplication::processEvents();
    }
    void Press(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF at(client);
        QMouseEvent down(QEvent::MouseButtonPress, at, w->Board()->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(w->Board(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->Board()->mapToGlobal(at), button, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(w->Board(), &up);
    }
};

// A resize in the middle of a game places the board anew and reloads its geometry; everything
// else of the game stays. A click lands on the tile drawn under it, through the board's corner.
TEST_F(GeometryTest, ResizeKeepsTheGameAndClicksGoThroughTheBoardsCorner) {
    ASSERT_TRUE(Start());
    ResizeClient({1024, 768});
    ASSERT_EQ(QRect(g->boardLeft, g->boardTop, g->boardWidth, g->boardHeight), QRect(0, 0, 1024, 768));
    const TileRef first{0, 0};
    const TileSlot atDesign = g->At(first);
    EXPECT_EQ(QRect(atDesign.x, atDesign.y, atDesign.width, atDesign.height), QRect(100, 300, 48, 66));
    Press({atDesign.x + 10, atDesign.y + 10});
    ASSERT_EQ(g->firstSelected, 1);
    ASSERT_EQ(g->firstPick, first);
    const auto before = std::make_unique<GameState>(*g);

    struct Case {
        QSize client;
        QRect board;
    };
    const Case cases[] = {{{1600, 900}, {200, 0, 1200, 900}}, {{700, 900}, {0, 187, 700, 525}}, {{1024, 768}, {0, 0, 1024, 768}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client.width());
        ResizeClient(c.client);
        EXPECT_EQ(QSize(g->clientWidth, g->clientHeight), c.client);
        EXPECT_EQ(QRect(g->boardLeft, g->boardTop, g->boardWidth, g->boardHeight), c.board);
        // The painter has reloaded the rectangles at the new size.
        const TileSlot& t = g->At(first);
        EXPECT_EQ(t.x, 100 * c.board.width() / 1024);
        EXPECT_EQ(t.width, 48 * c.board.width() / 1024);
        EXPECT_EQ(g->boardImageStale, 0);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(g->tiles[0][slot].face, before->tiles[0][slot].face);
            EXPECT_EQ(g->tiles[0][slot].present, before->tiles[0][slot].present);
        }
        EXPECT_EQ(g->firstSelected, 1);
        EXPECT_EQ(g->firstPick, first);
        EXPECT_EQ(g->score, before->score);
        EXPECT_EQ(g->tilesLeft, before->tilesLeft);
        EXPECT_EQ(g->clockTicks, before->clockTicks);
        EXPECT_EQ(g->clockStartTicks, before->clockStartTicks);
        EXPECT_EQ(g->gameStarted, 1);
        // The pointer maps through the board's corner: the hover tracking and the hit test see
        // board pixels, so a point in the bar beside the board is on no tile.
        const QPoint centre(t.x + t.width / 2, t.y + t.height / 2);
        QMouseEvent move(QEvent::MouseMove, QPointF(centre + c.board.topLeft()), QPointF(), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w->Board(), &move);
        EXPECT_EQ(QPoint(g->pointerX, g->pointerY), centre);
        EXPECT_EQ(HitTest(*g, g->pointerX, g->pointerY), first);
    }
    // A click through the corner takes the same tile off again (a second click on the selected
    // tile unselects it) on a wide board.
    ResizeClient({1600, 900});
    const TileSlot& t = g->At(first);
    Press(QPoint(200 + t.x + 5, t.y + 5));
    EXPECT_EQ(g->firstSelected, 0);
    Press(QPoint(t.x + 5, t.y + 5));  // in the bar left of the board: nothing there
    EXPECT_EQ(g->firstSelected, 0);
    EXPECT_TRUE(watch.boxes.empty());
}

// On a screen of 640 x 480 the whole window fits, menu bar included: the client area gets what is
// left, and the board is the largest 4:3 rectangle in it.
TEST_F(GeometryTest, WindowFitsAScreenSmallerThanTheSmallestWindow) {
    ASSERT_TRUE(Start());
    w->Geometry().FitScreen(QRect(0, 0, 640, 480));
    w->showNormal();
    w->resize(640, 480);
    QApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(640, 480));
    const int menuBar = w->menuBar()->height();
    ASSERT_GT(menuBar, 0);
    EXPECT_EQ(QSize(g->clientWidth, g->clientHeight), QSize(640, 480 - menuBar));
    EXPECT_EQ(QRect(g->boardLeft, g->boardTop, g->boardWidth, g->boardHeight),
              BoardRectangle(QSize(640, 480 - menuBar), 1));
    EXPECT_EQ(g->boardHeight, (480 - menuBar) / 3 * 3);
    EXPECT_EQ(g->gameStarted, 1);
}

// Minimized (a client area below 100 pixels either way): the size is kept, nothing is redrawn.
TEST_F(GeometryTest, MinimizedChangesNothingElse) {
    ASSERT_TRUE(Start());
    g->boardImageStale = 0;
    w->OnSize(40, 30);
    EXPECT_EQ(g->clientWidth, 40);
    EXPECT_EQ(g->boardImageStale, 0);
}

TEST_F(GeometryTest, FullScreenItemAndF11) {
    ASSERT_TRUE(Start());
    QAction* item = nullptr;
    for (QAction* a : w->Menus().OptionsMenu()->actions())
        if (a->text() == "Full Screen") item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_TRUE(item->isChecked());
    // Left by other means (the window manager), the mark follows.
    w->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    item->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->isFullScreen());
}

// The size and state are kept in "tarnwick.ini" when the window closes and restored at the next
// start; a damaged file or a value out of bounds leaves the window opening maximized.
TEST_F(GeometryTest, SizeAndStateKeptBetweenRuns) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(w->isMaximized());
    ResizeClient({700, 500});
    const QSize normal = w->size();
    w->close();
    {
        Preferences p(dir.Path());
        EXPECT_FALSE(p.Damaged());
        EXPECT_FALSE(p.Flag(WindowGroup, "maximized", true));
        EXPECT_FALSE(p.Flag(WindowGroup, "fullScreen", true));
        EXPECT_EQ(p.Number(WindowGroup, "width", 0, 0, 100000), normal.width());
        EXPECT_EQ(p.Number(WindowGroup, "height", 0, 0, 100000), normal.height());
    }
    ASSERT_TRUE(Start());
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(w->size(), normal);
    EXPECT_EQ(g->clientWidth, 700);

    // Full screen is kept too, and "dav.dat" is left alone.
    const std::string settings = dir.Exists("dav.dat") ? dir.Read("dav.dat") : "";
    w->Geometry().ToggleFullScreen();
    QApplication::processEvents();
    w->OnCommand(cmd::Exit);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_EQ(dir.Exists("dav.dat") ? dir.Read("dav.dat") : "", settings);
    w.reset();

    struct Damaged {
        const char* text;
        bool maximized;
    };
    // A line without "=" spoils the whole file; a value out of bounds only itself.
    const Damaged damaged[] = {{"[window]\nmaximized=false\nwidth=900\nheight\n", true},
                               {"[window]\nmaximized=0\nfullScreen=2\nwidth=99999\nheight=-5\n", false}};
    for (const Damaged& c : damaged) {
        SCOPED_TRACE(c.text);
        dir.Write("tarnwick.ini", c.text);
        ASSERT_TRUE(Start());
        EXPECT_EQ(w->isMaximized(), c.maximized);
        EXPECT_FALSE(w->isFullScreen());
        EXPECT_GE(g->clientWidth, SmallestClientWidth);
        EXPECT_GE(g->clientHeight, SmallestClientHeight);
        EXPECT_LE(w->width(), 1024);
        EXPECT_TRUE(watch.boxes.empty());
        EXPECT_EQ(g->gameStarted, 1);
    }
}

}  // namespace
}  // namespace tarnwick
