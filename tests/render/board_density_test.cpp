// The board at two device pixels per logical pixel (and at 1.5): every rectangle of the frame lands
// on the doubled device rectangle, raster results hold per device pixel, slanted side edges step one
// device pixel at a time, and "@2x" pictures are drawn instead of the stretched 1 x ones.
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>

#include "render/picture_density.h"
#include "render/tile_zoom_window.h"
#include "tests/render/painter_support.h"

namespace tarnwick {
namespace {

using testing::Rgb;
using testing::Scene;

constexpr QRgb SidePen = BoardPainter::SidePenColour & 0xffffff;

bool NearRgb(QRgb a, QRgb b, int tolerance = 4) {
    return testing::Near(qRed(a), qRed(b), tolerance) && testing::Near(qGreen(a), qGreen(b), tolerance) &&
           testing::Near(qBlue(a), qBlue(b), tolerance);
}

TEST(PictureDensity, CompanionNames) {
    const std::pair<const char*, const char*> names[] = {
        {"garden.f1", "garden@2x.f1"},   {"dir.v2/felt.b1", "dir.v2/felt@2x.b1"},
        {"noext", "noext@2x"},           {"./.hidden", "./.hidden@2x"},
        {"a.b.c", "a.b@2x.c"},
    };
    for (auto [in, out] : names) {
        EXPECT_EQ(DoubleDensityPath(in), out);
        EXPECT_TRUE(IsDoubleDensityName(out)) << out;
        EXPECT_FALSE(IsDoubleDensityName(in)) << in;
    }
    EXPECT_FALSE(IsDoubleDensityName("@2x.b1"));
    EXPECT_EQ(DevicePx(1.5, 3), 5);
    EXPECT_EQ(DevicePx(1.5, -3), -4);
}

class Density : public Scene {
protected:
    // The same scene painted by a second painter at `ratio`.
    const QImage& PaintAt(double ratio) {
        dense.SetDevicePixelRatio(ratio);
        GameState copy = g;
        EXPECT_EQ(dense.Paint(copy, host, ts, denseWindow), PaintResult::Board);
        return dense.BoardSurface();
    }
    BoardPainter dense;
    QImage denseWindow;
};

TEST_F(Density, RectanglesDoubleAndRasterResultsHoldPerDevicePixel) {
    // Tile a on layer 2 (sides 6 pixels deep) is hinted. The other half of the pair names no tile,
    // so no arrow is drawn across the face: the marks alone are compared here.
    const TileRef a = AddTile(2, 100, 200, 48, 66, 5);
    g.hintShown = 1;
    g.hintPair = {a, TileRef{2, 5}};
    GameState before = g;
    ASSERT_EQ(Paint(), PaintResult::Board);
    const QImage one = Board().copy();
    g = before;
    const QImage& two = PaintAt(2);
    ASSERT_EQ(two.size(), QSize(2048, 1536));
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    EXPECT_EQ(host.messages.size(), 0u);

    // Face (hint-inverted), frame, hint outline and the side pen rows: each logical pixel of the
    // 1 x frame is a 2 x 2 block of the same colour. The tile is drawn at (88, 188), 48 x 66.
    const int X = 88, Y = 188, W = 48, H = 66, d = 6;
    int blocks = 0;
    for (int y = Y - 1; y <= Y + H + d; ++y)
        for (int x = X - 1; x <= X + W + d; ++x) {
            const bool face = x > X + 1 && x < X + W - 2 && y > Y + 1 && y < Y + H - 2;
            // The corners where a side's slanted edge starts are left out: there the device rows
            // step one pixel at a time, which the next check covers.
            const bool corner = (x == X + W && y == Y) || (x == X && y == Y + H);
            const bool frameOrOutline = (x >= X && x <= X + W && y >= Y && y <= Y + H) && !face && !corner;
            const bool penRow = y == Y + H + d && x >= X + d && x <= X + W + d;
            if (!face && !frameOrOutline && !penRow) continue;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const QRgb want = Rgb(one.pixel(x, y)), got = Rgb(two.pixel(2 * x + i, 2 * y + j));
                    EXPECT_TRUE(face ? NearRgb(got, want) : got == want)
                        << x << "," << y << " +" << i << "," << j << std::hex << " " << got << " " << want;
                }
            ++blocks;
        }
    EXPECT_GT(blocks, 48 * 66);
    // The outline of the hint: NOT (side pen AND hint pen) over the first two device rows of the side.
    EXPECT_EQ(Rgb(two.pixel(2 * 120, 2 * (Y + H))), ~(SidePen & 0x505050) & 0xffffff);
    EXPECT_EQ(Rgb(two.pixel(2 * 120, 2 * (Y + H) + 1)), ~(SidePen & 0x505050) & 0xffffff);

    // The slanted edges step one device pixel per device row (column), not two: on every inner row
    // of the bottom side the pen starts one pixel further right, with background left of it.
    const int top = 2 * (Y + H), left = 2 * X;
    for (int k = 2; k < 2 * d; ++k) {
        EXPECT_EQ(Rgb(two.pixel(left + k, top + k)), SidePen) << k;
        EXPECT_EQ(Rgb(two.pixel(left + k - 1, top + k)), 0u) << k;
        const int right = 2 * (X + W);  // the right side's columns, stepping down
        EXPECT_EQ(Rgb(two.pixel(right + k, 2 * Y + k)), SidePen) << k;
        EXPECT_EQ(Rgb(two.pixel(right + k, 2 * Y + k - 1)), 0u) << k;
    }
    // The side strip ends where the doubled one does: its last row is device row 2 * (Y + H + d) + 1.
    EXPECT_EQ(Rgb(two.pixel(2 * (X + d) + 20, 2 * (Y + H + d) + 1)), SidePen);
    EXPECT_EQ(Rgb(two.pixel(2 * (X + d) + 20, 2 * (Y + H + d) + 2)), 0u);
}

TEST_F(Density, FractionalRatiosTileTheBoardWithoutGapsOrOverlaps) {
    // Two tiles side by side on layer 0: their frames meet without a face column between or lost.
    AddTile(0, 101, 201, 48, 66, 1);
    AddTile(0, 149, 201, 48, 66, 2);
    const QImage& img = PaintAt(1.5);
    ASSERT_EQ(img.size(), QSize(1536, 1152));
    const int y = DevicePx(1.5, 230);
    const int x0 = DevicePx(1.5, 101), x1 = DevicePx(1.5, 149), x2 = DevicePx(1.5, 197);
    const int t = 2;  // one logical pixel of line at 1.5
    for (int x = x0; x < x2; ++x) {
        const bool frame = x < x0 + t || (x >= x1 - t && x < x1 + t) || x >= x2 - t;
        EXPECT_EQ(Rgb(img.pixel(x, y)) == 0u, frame) << x;
    }
}

TEST_F(Density, DoubleDensityPictureIsDrawnInsteadOfTheStretchedOne) {
    // "@2x" faces: each cell striped in one-device-pixel columns of white and the face colour, at
    // the doubled rectangles. Tiles as large as the faces, so neither picture is scaled.
    testing::WriteFile("faces@2x.f1", testing::EncodeJpeg(testing::MakeBgr(2048, 1536, [](int x, int y) {
                                                              const int col = x / (2 * testing::CellW);
                                                              const int row = y / (2 * testing::CellH);
                                                              if (row >= testing::Rows) return std::array<uint8_t, 3>{0, 0, 0};
                                                              if (x % 2) return std::array<uint8_t, 3>{255, 255, 255};
                                                              return testing::FaceBgr(row * testing::Columns + col);
                                                          }),
                                                          2048, 1536));
    AddTile(0, 200, 200, testing::CellW, testing::CellH, 17);
    const auto colour = [](int face) {
        const auto c = testing::FaceBgr(face);
        return qRgb(c[2], c[1], c[0]);
    };
    const int x = 2 * 230, y = 2 * 240;
    const QImage& sharp = PaintAt(2);
    EXPECT_TRUE(NearRgb(Rgb(sharp.pixel(x, y)), colour(17) & 0xffffff, 12)) << std::hex << sharp.pixel(x, y);
    EXPECT_TRUE(NearRgb(Rgb(sharp.pixel(x + 1, y)), 0xffffff, 12)) << std::hex << sharp.pixel(x + 1, y);
    // The zoom popup enlarges the face from the same sharper picture.
    const QRect cell(ts.entries[18].srcX, ts.entries[18].srcY, testing::CellW, testing::CellH);
    const QImage zoom = TileZoomWindow::SharpestFace("faces.f1", cell, cell.size(), 2, true);
    ASSERT_EQ(zoom.size(), cell.size() * 2);
    EXPECT_EQ(zoom.devicePixelRatio(), 2.0);
    EXPECT_TRUE(NearRgb(Rgb(zoom.pixel(20, 30)), colour(17) & 0xffffff, 12));
    EXPECT_TRUE(NearRgb(Rgb(zoom.pixel(21, 30)), 0xffffff, 12));
    EXPECT_TRUE(NearRgb(Rgb(TileZoomWindow::SharpestFace("faces.f1", cell, cell.size(), 1, false).pixel(21, 30)),
                        colour(17) & 0xffffff));

    // At ratio 1 the 1 x picture stays the source.
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_TRUE(NearRgb(At(230, 240), colour(17) & 0xffffff));
    EXPECT_TRUE(NearRgb(At(231, 240), colour(17) & 0xffffff));

    // Without the companion the 1 x picture is stretched: both columns show the face colour.
    ASSERT_TRUE(QFile::remove("faces@2x.f1"));
    BoardPainter plain;
    plain.SetDevicePixelRatio(2);
    GameState copy = g;
    copy.boardImageStale = 1;
    QImage w;
    ASSERT_EQ(plain.Paint(copy, host, ts, w), PaintResult::Board);
    EXPECT_TRUE(NearRgb(Rgb(plain.BoardSurface().pixel(x, y)), colour(17) & 0xffffff));
    EXPECT_TRUE(NearRgb(Rgb(plain.BoardSurface().pixel(x + 1, y)), colour(17) & 0xffffff));
    EXPECT_EQ(host.messages.size(), 0u);
}

TEST_F(Density, BackgroundCompanionUsedWhenSoundAndOnlyAboveRatioOne) {
    // Two-coloured pictures, left half and right half, so that a picture drawn enlarged past the
    // board's device size shows as one colour across the board.
    const auto halves = [](std::array<uint8_t, 3> left, std::array<uint8_t, 3> right) {
        return testing::EncodeJpeg(testing::MakeBgr(64, 48, [=](int x, int) { return x < 32 ? left : right; }), 64, 48);
    };
    testing::WriteFile("bk.b1", halves({200, 20, 20}, {20, 200, 200}));  // blue | yellow
    CopyPath(g.backgroundPath, "bk.b1");
    constexpr QRgb Blue = 0x1414c8, Yellow = 0xc8c814, Red = 0xff1414, Green = 0x14ff14;
    struct Case {
        double ratio;
        const char* companion;  // nullptr: none; "": a broken file
        QRgb left, right;
    } cases[] = {
        {1, "sound", Blue, Yellow}, {2, "sound", Red, Green}, {1.5, "sound", Red, Green},
        {2, nullptr, Blue, Yellow}, {2, "", Blue, Yellow},
    };
    for (const Case& c : cases) {
        QFile::remove("bk@2x.b1");
        if (c.companion && *c.companion) testing::WriteFile("bk@2x.b1", halves({20, 20, 255}, {20, 255, 20}));
        if (c.companion && !*c.companion) testing::WriteFile("bk@2x.b1", {0xff, 0xd8, 0xff, 0x00});
        BoardPainter p;
        p.SetDevicePixelRatio(c.ratio);
        GameState copy = g;
        QImage w;
        ASSERT_EQ(p.Paint(copy, host, ts, w), PaintResult::Board) << c.ratio;
        const QImage& board = p.BoardSurface();
        EXPECT_EQ(board.width(), DevicePx(c.ratio, 1024));
        // Inside and on the very corners: the stretched picture covers every edge pixel.
        const int r = board.width() - 1, b = board.height() - 1;
        for (const auto& [x, y, want] : {std::tuple{10, 10, c.left}, {0, 0, c.left}, {0, b, c.left},
                                         {r - 9, b - 9, c.right}, {r, 0, c.right}, {r, b, c.right}})
            EXPECT_TRUE(NearRgb(Rgb(board.pixel(x, y)), want, 12))
                << c.ratio << " at " << x << "," << y << ": " << std::hex << board.pixel(x, y);
    }
    EXPECT_EQ(host.messages.size(), 0u);
}

TEST_F(Density, PicturesKeptFromBeforeTheDealFollowTheirFiles) {
    // The pictures prepared before the first deal are reused by the rebuild after it. Whatever
    // changed in between (tile size, a picture file rewritten), the frame must be the one a new
    // painter composes from the files as they are now.
    const auto picture = [](int w, int h, std::array<uint8_t, 3> left, std::array<uint8_t, 3> right) {
        return testing::EncodeJpeg(testing::MakeBgr(w, h, [=](int x, int) { return x < w / 2 ? left : right; }), w, h);
    };
    enum class Change { None, Background, Faces };
    const struct {
        double ratio;
        Change change;
    } cases[] = {{1, Change::None}, {1, Change::Background}, {1, Change::Faces},
                 {2, Change::None}, {2, Change::Background}, {2, Change::Faces}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ratio " << c.ratio << ", change " << static_cast<int>(c.change));
        testing::WriteFile("bk.b1", picture(64, 48, {200, 20, 20}, {20, 200, 200}));
        testing::WriteFile("bk@2x.b1", picture(128, 96, {20, 20, 255}, {20, 255, 20}));
        CopyPath(g.backgroundPath, "bk.b1");
        g.layerCount = 0;
        g.layerTileCount[0] = 0;
        const TileRef t = AddTile(0, 200, 200, 48, 66, 3);
        g.boardImageStale = 1;
        BoardPainter kept;
        kept.SetDevicePixelRatio(c.ratio);
        QImage w;
        ASSERT_EQ(kept.Paint(g, host, ts, w), PaintResult::Board);

        // The deal measures the tiles anew; a picture may have been replaced meanwhile.
        g.At(t).width = 40;
        g.At(t).height = 55;
        if (c.change == Change::Background) {
            testing::WriteFile("bk.b1", picture(80, 60, {20, 200, 20}, {200, 20, 200}));
            testing::WriteFile("bk@2x.b1", picture(160, 120, {255, 20, 20}, {20, 20, 20}));
        }
        if (c.change == Change::Faces) testing::WriteFile("faces.f1", picture(1024, 768, {10, 10, 240}, {240, 10, 10}));
        g.boardImageStale = 1;
        ASSERT_EQ(kept.Paint(g, host, ts, w), PaintResult::Board);

        BoardPainter fresh;
        fresh.SetDevicePixelRatio(c.ratio);
        GameState copy = g;
        copy.boardImageStale = 1;
        QImage fw;
        ASSERT_EQ(fresh.Paint(copy, host, ts, fw), PaintResult::Board);
        EXPECT_EQ(kept.BoardSurface().size(), fresh.BoardSurface().size());
        EXPECT_TRUE(kept.BoardSurface() == fresh.BoardSurface());
        EXPECT_TRUE(w == fw);
    }
    EXPECT_EQ(host.messages.size(), 0u);
}

TEST_F(Density, PicturesDecodedAheadFollowTheirFilesAndRatio) {
    // The "@2x" background and faces start decoding before the first paint, and the background's
    // stretch may start before it too; a first paint of a board without tiles (before the deal)
    // leaves the faces to a thread that scales them for the tiles the deal is expected to lay.
    // Whatever happens in between (nothing, the companions rewritten, companions that do not
    // decode, a window at another ratio, a layout with other tiles), the frames and the reports
    // must be those of a painter that decodes when it paints.
    const auto picture = [](int w, int h, std::array<uint8_t, 3> left, std::array<uint8_t, 3> right) {
        return testing::EncodeJpeg(testing::MakeBgr(w, h, [=](int x, int) { return x < w / 2 ? left : right; }), w, h);
    };
    // Faces that differ from pixel to pixel, so that a picture scaled to another size shows.
    const auto gradient = [](int shift) {
        return testing::EncodeJpeg(testing::MakeBgr(2048, 1536, [shift](int x, int y) {
                                       return std::array<uint8_t, 3>{uint8_t(x / 3 + shift), uint8_t(y / 2), uint8_t((x + y) / 7)};
                                   }),
                                   2048, 1536);
    };
    // Two tiles of 48 x 66 pixels on a 1024 x 768 board (40 x 55 once rewritten); faces of 64 x 88.
    const auto writeLayout = [](int w, int h) {
        std::ofstream("two.lev", std::ios::binary)
            << "Two tiles\n0 2\n1 2 0 0\n1 2 0 0\n1 2 0 0\n100 100 100\n0 128 96 " << w << " " << h << "\n0 512 96 "
            << w << " " << h << "\n";
    };
    std::ofstream("two.til", std::ios::binary) << "Two faces\n0 0 64 88 Rose\n64 0 64 88 Lily\n";
    enum class Change { None, CompanionsRewritten, CompanionsBroken, OtherRatio, OtherTiles };
    const Change cases[] = {Change::None, Change::CompanionsRewritten, Change::CompanionsBroken, Change::OtherRatio,
                            Change::OtherTiles};
    testing::WriteFile("bk.b1", picture(64, 48, {200, 20, 20}, {20, 200, 200}));
    CopyPath(g.backgroundPath, "bk.b1");
    // A board of 1000 x 750: the "@2x" background of 2048 x 1536 is stretched to 2000 x 1500, and its
    // decoded pixels, the size of the faces' "@2x" picture, may then take that picture.
    g.boardWidth = 1000;
    g.boardHeight = 750;
    CopyPath(g.layoutPath, "two.lev");
    CopyPath(g.tilesetPath, "two.til");
    const GameState bare = g;
    AddTile(0, 128, 96, 48, 66, 0);
    AddTile(0, 512, 96, 48, 66, 1);
    GameState dealt = g;
    dealt.gameStarted = 1;  // the rebuild reads the layout and the tileset again
    // Both logs, as they stand now.
    const auto logs = [] { return std::array{testing::ReadText("log.txt"), testing::ReadText("error.txt")}; };
    struct Run {
        QImage first, last;  // the frames of the first paint and of the paint after the deal
        size_t messages = 0;
        std::array<std::string, 2> logLines;  // written by this run
    };
    for (const Change c : cases) {
        for (const bool tilesAtFirstPaint : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "change " << static_cast<int>(c) << ", tiles at the first paint "
                                              << tilesAtFirstPaint);
            const auto run = [&](bool ahead) {
                const std::vector<uint8_t> broken{'n', 'o'};
                const bool brokenCase = c == Change::CompanionsBroken;
                testing::WriteFile("faces@2x.f1", brokenCase ? broken : gradient(0));
                testing::WriteFile("bk@2x.b1", brokenCase ? broken : picture(2048, 1536, {20, 20, 255}, {20, 255, 20}));
                writeLayout(48, 66);
                BoardPainter painter;
                if (ahead) painter.DecodeAhead("bk.b1", "faces.f1", 2);
                if (c == Change::CompanionsRewritten) {
                    testing::WriteFile("faces@2x.f1", gradient(90));
                    testing::WriteFile("bk@2x.b1", picture(160, 120, {255, 20, 20}, {20, 20, 20}));
                }
                painter.SetDevicePixelRatio(c == Change::OtherRatio ? 1.5 : 2);
                GameState state = tilesAtFirstPaint ? dealt : bare;
                state.boardImageStale = 1;
                if (ahead) painter.StartBackground(state);
                const size_t messages = host.messages.size();
                const auto before = logs();
                Run r;
                QImage w;
                EXPECT_EQ(painter.Paint(state, host, ts, w), PaintResult::Board);
                r.first = w;
                if (c == Change::OtherTiles) writeLayout(40, 55);
                state = dealt;
                state.boardImageStale = 1;
                EXPECT_EQ(painter.Paint(state, host, ts, w), PaintResult::Board);
                r.last = w;
                r.messages = host.messages.size() - messages;
                const auto after = logs();
                for (size_t i = 0; i < after.size(); ++i) r.logLines[i] = after[i].substr(before[i].size());
                return r;
            };
            const Run ahead = run(true), plain = run(false);
            EXPECT_TRUE(ahead.first == plain.first);
            EXPECT_TRUE(ahead.last == plain.last);
            EXPECT_EQ(ahead.messages, plain.messages);
            EXPECT_EQ(ahead.logLines, plain.logLines);
        }
    }
}

TEST_F(Density, MissingTilesetPictureIsReportedBeforeTheDealAsBefore) {
    // Before the deal (no tiles) the "@2x" faces are left to a thread, but the tileset's own picture
    // is still checked: without it the first paint stops with the same message and log line,
    // whether the faces were decoded ahead or not, and nothing waits.
    testing::WriteFile("lost@2x.f1", testing::EncodeJpeg(testing::MakeBgr(64, 48, [](int, int) {
                                                            return std::array<uint8_t, 3>{90, 60, 30};
                                                        }),
                                                        64, 48));
    CopyPath(g.tilesetImagePath, "lost.f1");
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "decoded ahead" : "decoded when painted");
        std::remove("error.txt");
        testing::FakeHost h;
        BoardPainter p;
        if (ahead) p.DecodeAhead("", "lost.f1", 2);
        p.SetDevicePixelRatio(2);
        GameState state = g;
        QImage w;
        EXPECT_EQ(p.Paint(state, h, ts, w), PaintResult::Stopped);
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].text, "Cannotload image!");
        EXPECT_EQ(testing::ReadText("error.txt"), "28. Cannot load tiles bitmap on first attempt!");
    }
}

TEST_F(Density, RowBandsMeetWithoutASeam) {
    // At ratio 2 the board image is drawn in two bands of rows (the boundary at logical row 384);
    // a board with a selected tile is drawn in one. Tiles, sides, shadows and a hint across the
    // boundary must come out the same both ways everywhere outside the selected tile.
    AddTile(0, 300, 350, 48, 66, 1);
    AddTile(0, 348, 350, 48, 66, 2);
    AddTile(1, 310, 340, 48, 66, 3);
    AddTile(0, 500, 383, 48, 66, 4);
    const TileRef far = AddTile(0, 900, 650, 48, 66, 5);
    g.hintShown = 1;
    g.hintPair = {{0, 1}, {0, 2}};
    painter.SetDevicePixelRatio(2);
    ASSERT_EQ(Paint(), PaintResult::Board);
    const QImage bands = Board().copy();
    g.firstSelected = 1;
    g.firstPick = far;
    g.fullRedraw = 1;
    ASSERT_EQ(Paint(), PaintResult::Board);
    const QImage single = Board();
    ASSERT_EQ(bands.size(), single.size());
    const QRect selected(2 * 900 - 4, 2 * 650 - 4, 2 * 48 + 8, 2 * 66 + 8);
    int differing = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x)
            if (!selected.contains(x, y) && bands.pixel(x, y) != single.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_NE(bands.copy(selected), single.copy(selected)) << "the selection is drawn";
}

TEST_F(Density, FailedRebuildKeepsTheFrameShownAndSuccessfulOneDrawsInPlace) {
    // The window's frame shares the board image. A rebuild whose background fails leaves that
    // frame as it was; one that succeeds draws into the board image the window let go of.
    testing::WriteFile("bk.b1", testing::EncodeJpeg(testing::MakeBgr(64, 48, [](int, int) {
                                                        return std::array<uint8_t, 3>{30, 60, 90};
                                                    }),
                                                    64, 48));
    CopyPath(g.backgroundPath, "bk.b1");
    AddTile(0, 200, 200, 48, 66, 3);
    painter.SetDevicePixelRatio(2);
    ASSERT_EQ(Paint(), PaintResult::Board);
    const QImage shown = window.copy();
    const uchar* pixels = Board().constBits();

    CopyPath(g.backgroundPath, "missing.b1");
    g.boardImageStale = 1;
    EXPECT_EQ(Paint(), PaintResult::Stopped);
    EXPECT_TRUE(window == shown);
    EXPECT_EQ(window.constBits(), pixels);

    CopyPath(g.backgroundPath, "bk.b1");
    g.boardImageStale = 1;
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_EQ(Board().constBits(), pixels);
    EXPECT_TRUE(window == shown);
}

TEST_F(Density, ChangingTheRatioRemakesBoardAndPicturesAndHoverLabelFollows) {
    AddTile(0, 200, 200, 48, 66, 3);
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_EQ(Board().size(), QSize(1024, 768));
    painter.SetDevicePixelRatio(2);
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_EQ(Board().size(), QSize(2048, 1536));
    EXPECT_EQ(painter.Faces().facePicture->surface.size(), QSize(1536, 1152));
    EXPECT_EQ(Rgb(Board().pixel(401, 401)), 0u);  // the frame's second device pixel
    EXPECT_EQ(Rgb(Board().pixel(402, 402)), Rgb(painter.Faces().facePicture->surface.pixel(2 * 144 + 2, 2)));
    EXPECT_EQ(window.size(), QSize(2048, 1536));

    // The hover label is drawn on the window image at the same density, over the board.
    g.hoverHighlight = 1;
    g.hoverTile = {0, 0};
    g.pointerX = 220;
    g.pointerY = 240;
    ASSERT_EQ(Paint(), PaintResult::Label);
    EXPECT_EQ(window.size(), QSize(2048, 1536));
    EXPECT_EQ(window.devicePixelRatio(), 2.0);
    EXPECT_NE(window.pixel(2 * 228, 2 * 236), Board().pixel(2 * 228, 2 * 236));
    EXPECT_EQ(window.pixel(2 * 100, 2 * 100), Board().pixel(2 * 100, 2 * 100));
}

}  // namespace
}  // namespace tarnwick
