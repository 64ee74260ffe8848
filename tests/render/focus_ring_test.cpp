// The focus ring: three bands of whole device pixels around the tile as drawn, at every ratio, and
// nothing else on the frame changed; a board view without a focus tile shows the frame as composed.
#include <gtest/gtest.h>

#include <QPainter>

#include "render/board_view.h"
#include "render/focus_ring.h"
#include "tests/render/painter_support.h"

namespace tarnwick {
namespace {

using testing::Rgb;
using testing::Scene;

// Walks outward from the tile's drawn edge and returns the colours met, run-length encoded.
std::vector<std::pair<QRgb, int>> Runs(const QImage& img, QPoint from, QPoint step, int count) {
    std::vector<std::pair<QRgb, int>> runs;
    for (int i = 0; i < count; ++i, from += step) {
        if (!img.rect().contains(from)) break;
        const QRgb c = Rgb(img.pixel(from));
        if (!runs.empty() && runs.back().first == c)
            ++runs.back().second;
        else
            runs.push_back({c, 1});
    }
    return runs;
}

TEST_F(Scene, FocusRingIsThreeBandsOfWholeDevicePixelsAroundTheDrawnTile) {
    g.boardWidth = 400;
    g.boardHeight = 300;
    AddTile(0, 100, 100, 48, 66, 2);
    const TileRef top = AddTile(1, 148, 100, 48, 66, 5);
    AddTile(0, 196, 100, 48, 66, 7);
    for (double ratio : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        painter.SetDevicePixelRatio(ratio);
        g.boardImageStale = 1;
        ASSERT_EQ(Paint(), PaintResult::Board);
        const QImage before = window.convertToFormat(QImage::Format_RGB32);
        QImage after = before;
        {
            QPainter p(&after);
            DrawFocusRing(p, g, top, ratio);
        }
        const int band = FocusRingBand(ratio);
        EXPECT_GE(band, 2);
        const QRect tile = DrawnTileDeviceRect(g, top, ratio);
        // Only the bands around the tile change.
        const int reach = FocusRingBands * band;
        const QRect ring = tile.adjusted(-reach, -reach, reach, reach);
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (!ring.contains(x, y) || tile.contains(x, y)) {
                    ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
                }
        // On each side, outward from the tile: black, white, black, each `band` pixels.
        const QPoint mid = tile.center();
        const struct {
            QPoint start, step;
        } sides[] = {{{tile.right() + 1, mid.y()}, {1, 0}},
                     {{tile.left() - 1, mid.y()}, {-1, 0}},
                     {{mid.x(), tile.top() - 1}, {0, -1}},
                     {{mid.x(), tile.bottom() + 1}, {0, 1}}};
        for (const auto& s : sides) {
            const auto runs = Runs(after, s.start, s.step, reach);
            ASSERT_EQ(runs.size(), 3u);
            EXPECT_EQ(runs[0], std::make_pair(Rgb(FocusRingDarkColour), band));
            EXPECT_EQ(runs[1], std::make_pair(Rgb(FocusRingLightColour), band));
            EXPECT_EQ(runs[2], std::make_pair(Rgb(FocusRingDarkColour), band));
        }
        // The bounds for an update hold the whole ring.
        const QRect bounds = FocusRingBounds(g, top, ratio);
        EXPECT_TRUE(QRectF(bounds.x() * ratio, bounds.y() * ratio, bounds.width() * ratio, bounds.height() * ratio)
                        .contains(QRectF(ring)));
    }
    // A tile that has gone gets no ring.
    g.tiles[1][0].present = 0;
    QImage img(50, 50, QImage::Format_RGB32);
    img.fill(Qt::gray);
    const QImage grey = img;
    QPainter p(&img);
    DrawFocusRing(p, g, top, 1.0);
    p.end();
    EXPECT_EQ(img, grey);
    EXPECT_TRUE(FocusRingBounds(g, top, 1.0).isEmpty());
}

TEST_F(Scene, BoardViewDrawsTheRingOnlyWhileItHasAFocusTile) {
    g.boardWidth = 400;
    g.boardHeight = 300;
    const TileRef t = AddTile(0, 100, 100, 48, 66, 2);
    BoardView w(g, host, ts);
    w.resize(400, 300);
    const QImage plain = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    w.SetFocusTile(t);
    EXPECT_EQ(w.FocusTile(), t);
    const QImage ringed = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(ringed, plain);
    EXPECT_EQ(Rgb(ringed.pixel(100 - 1, 120)), Rgb(FocusRingDarkColour));
    EXPECT_EQ(Rgb(ringed.pixel(100 - 3, 120)), Rgb(FocusRingLightColour));
    g.paused = 1;  // the pause screen hides the board, and the ring with it
    const QImage paused = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(paused, w.WindowImage().convertToFormat(QImage::Format_RGB32));
    g.paused = 0;
    w.SetFocusTile(TileRef::None());
    EXPECT_EQ(w.grab().toImage().convertToFormat(QImage::Format_RGB32), plain);
}

}  // namespace
}  // namespace tarnwick
