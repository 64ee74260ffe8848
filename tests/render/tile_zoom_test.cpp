// The tile zoom popup's placement, enlargement, closing and face drawing, and the board widget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "render/board_view.h"
#include "render/tile_zoom_window.h"
#include "tests/render/painter_support.h"

namespace tarnwick {
namespace {

using testing::Scene;

class Zoom : public Scene {
protected:
    void SetUp() override {
        Scene::SetUp();
        target = AddTile(0, 280, 180, 48, 66, 18);  // face 18: (128, 88) in the picture, 64 x 88
        g.zoomTile = target;
        g.zoomPointX = 300;
        g.zoomPointY = 200;
        mainWindow.setGeometry(4, 30, 800, 600);  // client origin at screen (4, 30)
    }
    TileRef target;
    QWidget mainWindow;
};

TEST_F(Zoom, OpensOnTheClickAndGrowsTwentyPixelsEachSide) {
    EXPECT_EQ(TileZoomWindow::ZoomRectangle({300, 200}, {4, 30}, 64, 88), QRect(272, 186, 64, 88));
    EXPECT_EQ(TileZoomWindow::ZoomRectangle({301, 201}, {0, 0}, 65, 89), QRect(269, 157, 65, 89));

    TileZoomWindow zoom(g, ts, &mainWindow);
    EXPECT_EQ(zoom.ZoomRect(), QRect(272, 186, 64, 88));
    EXPECT_EQ(zoom.geometry(), QRect(272, 186, 64, 88));
    zoom.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zoom));
    QTest::mouseClick(&zoom, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseClick(&zoom, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(zoom.ZoomRect(), QRect(232, 146, 144, 168));
    EXPECT_EQ(zoom.geometry(), QRect(232, 146, 144, 168));
    EXPECT_TRUE(zoom.isVisible());

    // The face fills the window: face 18's colour, stretched.
    const QImage shot = zoom.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(144, 168));
    const auto c = testing::FaceBgr(18);
    const QRgb p = shot.pixel(72, 84);
    EXPECT_TRUE(testing::Near(qBlue(p), c[0], 4) && testing::Near(qGreen(p), c[1], 4) && testing::Near(qRed(p), c[2], 4));

    QTest::mouseClick(&zoom, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(zoom.isVisible());
    EXPECT_EQ(zoom.result(), 0);
}

// On a board inside a larger client area the popup opens on the click through the board's
// corner, enlarged as the board is beyond 1024 pixels; a board up to 1024 keeps the face's size.
TEST_F(Zoom, FollowsTheBoardsCornerAndWidth) {
    struct Case {
        int boardWidth, left, top;
        QRect rect;
    };
    const Case cases[] = {{1024, 0, 0, {272, 186, 64, 88}},
                          {800, 0, 0, {272, 186, 64, 88}},
                          {1024, 120, 40, {392, 226, 64, 88}},
                          {1536, 200, 0, {456, 164, 96, 132}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boardWidth);
        g.boardWidth = c.boardWidth;
        g.boardHeight = c.boardWidth * 3 / 4;
        g.boardLeft = c.left;
        g.boardTop = c.top;
        EXPECT_EQ(TileZoomWindow(g, ts, &mainWindow).ZoomRect(), c.rect);
    }
}

TEST_F(Zoom, LeavingOrClickingElsewhereCloses) {
    for (int way = 0; way < 3; ++way) {
        TileZoomWindow zoom(g, ts, &mainWindow);
        zoom.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&zoom));
        if (way == 0) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&zoom, &leave);
        } else if (way == 1) {
            // A move that the popup's hold on the mouse reports outside its rectangle.
            QMouseEvent move(QEvent::MouseMove, QPointF(-5, 10), zoom.mapToGlobal(QPointF(-5, 10)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&zoom, &move);
        } else {
            QTest::mouseClick(&zoom, Qt::RightButton, {}, QPoint(200, 10));
        }
        EXPECT_FALSE(zoom.isVisible()) << way;
        EXPECT_EQ(zoom.result(), 1) << way;
    }
}

// The popup is the active window from the moment it opens and holds the mouse until it closes,
// so every click reaches it as a click on an active window: a click that would first activate
// it cannot happen, and the window has no handling for one.
TEST_F(Zoom, ActiveFromTheMomentItOpens) {
    mainWindow.show();
    TileZoomWindow zoom(g, ts, &mainWindow);
    zoom.open();
    EXPECT_EQ(QApplication::activePopupWidget(), &zoom);
    EXPECT_TRUE(zoom.isActiveWindow());
    zoom.done(1);
    mainWindow.hide();
}

TEST_F(Zoom, OnlyRealTilesHaveATarget) {
    EXPECT_TRUE(TileZoomWindow::HasTarget(g, ts));
    for (TileRef t : {TileRef{-1, -1}, TileRef{0, 1}, TileRef{1, 0}, TileRef{25, 0}}) {
        g.zoomTile = t;
        EXPECT_FALSE(TileZoomWindow::HasTarget(g, ts)) << t.layer << "," << t.slot;
        EXPECT_FALSE(TileZoomWindow::Run(g, ts, &mainWindow));  // opens nothing
    }
}

TEST_F(Zoom, CellsPartlyOutsideThePictureAreBlackThere) {
    QImage pic(100, 50, QImage::Format_RGB32);
    pic.fill(qRgb(0, 0, 255));
    const QImage cell = TileZoomWindow::StretchedCell(pic, QRect(80, 30, 40, 40), QSize(40, 40));
    ASSERT_EQ(cell.size(), QSize(40, 40));
    EXPECT_EQ(testing::Rgb(cell.pixel(5, 5)), 0x0000ffu);
    EXPECT_EQ(testing::Rgb(cell.pixel(30, 5)), 0u);
    EXPECT_EQ(testing::Rgb(cell.pixel(5, 30)), 0u);
    EXPECT_TRUE(TileZoomWindow::StretchedCell(pic, QRect(0, 0, 0, 10), QSize(40, 40)).isNull());
}

TEST_F(Scene, BoardViewShowsTheComposedFrame) {
    g.boardWidth = 400;
    g.boardHeight = 300;
    AddTile(0, 100, 100, 48, 66, 2);
    BoardView w(g, host, ts);
    w.resize(400, 300);
    EXPECT_TRUE(w.testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(w.LastPaint(), PaintResult::Board);
    ASSERT_EQ(w.WindowImage().size(), QSize(400, 300));
    EXPECT_EQ(shot.copy(0, 0, 400, 300), w.WindowImage());
    EXPECT_EQ(testing::Rgb(shot.pixel(100, 100)), 0u);
}

}  // namespace
}  // namespace tarnwick
