// The composed board image: tile geometry, sides, frames, shadows, marks, arrows, pause screen,
// hover label, picture scaling, background handling and the painter's failure reports.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <fstream>

#include "render/image_log.h"
#include "tests/render/painter_support.h"

namespace tarnwick {
namespace {

using testing::Rgb;
using testing::Scene;

constexpr QRgb SidePen = BoardPainter::SidePenColour & 0xffffff;

class Painter : public Scene {};

TEST_F(Painter, LayerTwoTileIsMovedUpAndLeftWithItsSides) {
    const TileRef t = AddTile(2, 100, 200, 48, 66, 5);
    ASSERT_EQ(Paint(), PaintResult::Board);
    ASSERT_EQ(g.layerStep, 6);
    EXPECT_EQ(host.messages.size(), 0u);

    // Face at (88, 188), 48 x 66, framed in black on its outermost pixels.
    for (auto [x, y] : {std::pair{88, 188}, {135, 188}, {88, 253}, {135, 253}, {110, 188}, {88, 220}})
        EXPECT_EQ(At(x, y), 0u) << x << "," << y;
    for (auto [dx, dy] : {std::pair{1, 1}, {24, 33}, {46, 64}})
        EXPECT_EQ(At(88 + dx, 188 + dy), FacePixel(5, dx, dy)) << dx << "," << dy;
    EXPECT_EQ(At(89, 189), FacePixel(5, 1, 1));

    // Bottom side (88,254) (136,254) (142,260) (94,260): outline in the side pen, texture inside.
    for (auto [x, y] : {std::pair{88, 254}, {136, 254}, {142, 260}, {94, 260}, {112, 254}, {91, 257}, {139, 257}})
        EXPECT_EQ(At(x, y), SidePen) << x << "," << y;
    for (auto [x, y] : {std::pair{92, 257}, {115, 257}, {138, 257}, {90, 255}})
        EXPECT_EQ(At(x, y), SidePixel(x, y)) << x << "," << y;
    EXPECT_EQ(At(90, 257), 0u);   // left of the slanted edge: background
    EXPECT_EQ(At(143, 260), 0u);  // past the last corner
    // Right side (136,188) (136,254) (142,260) (142,194).
    for (auto [x, y] : {std::pair{136, 188}, {136, 220}, {142, 194}, {142, 230}, {139, 191}})
        EXPECT_EQ(At(x, y), SidePen) << x << "," << y;
    EXPECT_EQ(At(139, 220), SidePixel(139, 220));
    EXPECT_EQ(At(139, 190), 0u);  // above the slanted top edge
    (void)t;
}

TEST_F(Painter, LayerStepFollowsBoardWidth) {
    struct Case {
        int width, shift, step;
    } cases[] = {{1024, 6, 6}, {800, 6, 4}, {1024, 0, 0}, {640, 10, 6}};
    for (const Case& c : cases) {
        GameState fresh;
        g = fresh;
        SetUp();
        g.boardWidth = c.width;
        g.boardHeight = 600;
        g.layerShift = c.shift;
        AddTile(1, 200, 200, 40, 50, 3);
        ASSERT_EQ(Paint(), PaintResult::Board);
        EXPECT_EQ(g.layerStep, c.step) << c.width;
        EXPECT_EQ(Board().size(), QSize(c.width, 600));
        const int X = 200 - c.step;
        EXPECT_EQ(At(X, 210), 0u) << "frame at " << X;
        EXPECT_EQ(At(X + 1, 210), FacePixel(3, 1, 10)) << c.width;
    }
}

TEST_F(Painter, ShadowStripsDarkenWhatLiesUnderThem) {
    // A light background so that AND shows: each strip pixel is background AND shadow colour.
    testing::WriteFile("light.b1", testing::EncodeJpeg(testing::MakeBgr(64, 48, [](int, int) {
                                                           return std::array<uint8_t, 3>{0xf0, 0xe8, 0xd8};
                                                       }),
                                                       64, 48));
    CopyPath(g.backgroundPath, "light.b1");
    AddTile(0, 300, 300, 48, 66, 1);
    ASSERT_EQ(Paint(), PaintResult::Board);
    const QImage& bg = painter.BackgroundState().backgroundPicture->surface;
    const auto background = [&](int x, int y) { return Rgb(bg.pixel(x, y)); };
    const auto darkened = [&](int x, int y, QRgb shadow) { return background(x, y) & shadow; };

    // Top strip (294..342) x (294..300); left strip (294..300) x (294..360).
    for (auto [x, y] : {std::pair{294, 294}, {342, 294}, {320, 297}, {297, 330}, {294, 360}, {300, 299}})
        EXPECT_EQ(At(x, y), darkened(x, y, 0x555555)) << x << "," << y;
    for (auto [x, y] : {std::pair{293, 297}, {343, 297}, {320, 293}, {297, 361}})
        EXPECT_EQ(At(x, y), background(x, y)) << "untouched " << x << "," << y;

    // After a shadow colour change the pen is 3 wide: one more pixel all round, in the new colour.
    g.shadowColor = tarnwick::Rgb{0x30, 0xc0, 0xf0};
    g.shadowColorChanged = 1;
    g.fullRedraw = 1;
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_EQ(g.shadowColorChanged, 0);
    for (auto [x, y] : {std::pair{293, 297}, {343, 297}, {320, 293}, {297, 361}, {320, 297}})
        EXPECT_EQ(At(x, y), darkened(x, y, 0x30c0f0)) << x << "," << y;
    EXPECT_EQ(At(292, 297), background(292, 297));
}

TEST_F(Painter, ExactlyCoveredTileKeepsSidesAndHasNoLabel) {
    const TileRef low = AddTile(0, 400, 300, 48, 66, 7);
    AddTile(1, 400, 300, 48, 66, 9);
    ASSERT_EQ(Paint(), PaintResult::Board);
    // The lower tile's sides stick out beyond the upper tile's: its far corners are side pen.
    EXPECT_EQ(At(454, 372), SidePen);
    EXPECT_EQ(At(454, 330), SidePen);
    EXPECT_EQ(At(420, 372), SidePen);
    // Upper tile's face at (394, 294).
    EXPECT_EQ(At(410, 320), FacePixel(9, 16, 26));

    g.hoverHighlight = 1;
    g.hoverTile = low;
    g.pointerX = 410;
    g.pointerY = 320;
    EXPECT_EQ(Paint(), PaintResult::Board);  // no label on a covered tile: the board is drawn
    g.hoverTile = {1, 0};
    EXPECT_EQ(Paint(), PaintResult::Label);
}

TEST_F(Painter, SelectionAndHintMarks) {
    const TileRef a = AddTile(0, 100, 100, 48, 66, 2);
    const TileRef b = AddTile(0, 300, 100, 48, 66, 2);
    const TileRef c = AddTile(0, 500, 100, 48, 66, 4);
    AddTile(0, 700, 100, 48, 66, 6);  // neither selected nor hinted
    g.layerShift = 0;
    g.firstSelected = 1;
    g.firstPick = c;
    g.hintShown = 1;
    g.hintPair = {a, b};
    ASSERT_EQ(Paint(), PaintResult::Board);

    // Hint: the face inverted, the outline NOT (old AND (80, 80, 80)), one pixel past right and bottom.
    for (auto [dx, dy] : {std::pair{3, 3}, {40, 5}, {5, 60}, {46, 64}})
        EXPECT_EQ(At(100 + dx, 100 + dy), ~FacePixel(2, dx, dy) & 0xffffff) << dx << "," << dy;
    EXPECT_EQ(At(100, 110), 0xffffffu);                            // black frame: NOT (0 AND p)
    EXPECT_EQ(At(147, 110), 0xffffffu);                            // right frame column: inverted
    EXPECT_EQ(At(147, 165), 0xffffffu);                            // bottom-right frame corner
    EXPECT_EQ(At(148, 110), ~(SidePen & 0x505050) & 0xffffff);     // the side's first column
    EXPECT_EQ(At(120, 166), ~(SidePen & 0x505050) & 0xffffff);     // the side's first row
    // The selected tile: green bevels 5 pixels wide inside the rectangle, the face untouched between.
    const QRgb mark = BoardPainter::MarkColour & 0xffffff;
    for (auto [x, y] : {std::pair{502, 130}, {545, 130}, {520, 102}, {520, 163}})
        EXPECT_EQ(At(x, y), mark) << x << "," << y;
    EXPECT_EQ(At(520, 130), FacePixel(4, 20, 30));
    // Each bevel is outlined in the base pen, on the tile's edge and 5 pixels in.
    const QRgb basePen = BoardPainter::BasePenColour & 0xffffff;
    for (auto [x, y] : {std::pair{500, 133}, {505, 133}, {548, 133}, {543, 133}, {524, 100}, {524, 105}, {524, 166},
                        {524, 161}})
        EXPECT_EQ(At(x, y), basePen) << x << "," << y;
    // The unmarked tile is plain: its face, its black frame.
    EXPECT_EQ(At(703, 103), FacePixel(6, 3, 3));
    EXPECT_EQ(At(720, 130), FacePixel(6, 20, 30));
    EXPECT_EQ(At(700, 130), 0u);
}

// Hint, demo and training each draw an arrow between their pair's centres over a shadow moved up
// and left by the layer step: old AND NOT grey where only the shadow lies.
TEST_F(Painter, PairArrowsWithTheirShadows) {
    const TileRef a = AddTile(0, 100, 300, 48, 66, 2);
    const TileRef b = AddTile(0, 400, 300, 48, 66, 2);
    AddTile(0, 250, 300, 48, 66, 5);  // under the middle of the arrow
    struct Case {
        const char* name;
        int hint, demo, training;
        bool arrow;
    };
    const Case cases[] = {{"hint", 1, 0, 0, true},
                          {"demo", 0, 1, 0, true},
                          {"training", 0, 0, 1, true},
                          {"none", 0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.hintShown = c.hint;
        g.hintPair = {a, b};
        g.demoRunning = c.demo;
        g.trainingActive = c.training;
        g.guidePair = {a, b};
        g.fullRedraw = 1;
        ASSERT_EQ(Paint(), PaintResult::Board);
        ASSERT_EQ(g.layerStep, 6);
        // Centres (124, 333) and (424, 333); the shadow's shaft spans y 322 to 331, the arrow's 328 to 337.
        const QRgb onlyShadow = FacePixel(5, 20, 25), onlyArrow = FacePixel(5, 20, 35);
        EXPECT_EQ(At(270, 325), c.arrow ? (onlyShadow & 0x555555) : onlyShadow);
        EXPECT_EQ(At(270, 335), c.arrow ? (BoardPainter::MarkColour & 0xffffff) : onlyArrow);
    }
}

TEST_F(Painter, PairArrowPointsAndDrawing) {
    const std::array<QPoint, 10> expected = {QPoint(270, 88),  QPoint(282, 97),  QPoint(118, 97), QPoint(130, 88),
                                             QPoint(100, 100), QPoint(130, 112), QPoint(118, 102), QPoint(282, 102),
                                             QPoint(270, 112), QPoint(300, 100)};
    EXPECT_EQ(BoardPainter::PairArrowPoints(100, 100, 300, 100), expected);
    // Vertical and reversed arrows truncate toward zero as well.
    const auto up = BoardPainter::PairArrowPoints(50, 300, 50, 100);
    EXPECT_EQ(up[4], QPoint(50, 300));
    EXPECT_EQ(up[9], QPoint(50, 100));
    EXPECT_EQ(up[0], QPoint(38, 130));

    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setPen(QPen(QColor::fromRgb(BoardPainter::ArrowPenColour), 0));
        p.setBrush(QColor::fromRgb(BoardPainter::MarkColour));
        BoardPainter::DrawPairArrow(p, 100, 100, 300, 100);
    }
    EXPECT_EQ(Rgb(img.pixel(200, 100)), BoardPainter::MarkColour & 0xffffff);   // shaft
    EXPECT_EQ(Rgb(img.pixel(270, 88)), BoardPainter::ArrowPenColour & 0xffffff);  // head corner
    EXPECT_EQ(Rgb(img.pixel(200, 90)), 0xffffffu);                               // beside the shaft
}

TEST_F(Painter, ArrowsAreWipedByTheNextPaint) {
    const TileRef a = AddTile(0, 100, 300, 48, 66, 2);
    const TileRef b = AddTile(0, 400, 300, 48, 66, 2);
    g.hintShown = 1;
    g.hintPair = {a, b};
    ASSERT_EQ(Paint(), PaintResult::Board);
    const QRgb mark = BoardPainter::MarkColour & 0xffffff;
    EXPECT_EQ(At(270, 333), mark);  // the shaft between the tiles
    // The shadow: background (black here) AND NOT grey stays black; over the face it dims.
    g.hintShown = 0;
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_EQ(At(270, 333), 0u);
    EXPECT_EQ(At(120, 320), FacePixel(2, 20, 20));
}

TEST_F(Painter, RemovedTilesStayUntilTheBackgroundIsRepainted) {
    AddTile(0, 100, 100, 48, 66, 2);
    const TileRef b = AddTile(0, 200, 100, 48, 66, 3);
    ASSERT_EQ(Paint(), PaintResult::Board);
    g.At(b).present = 0;
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_EQ(At(220, 130), FacePixel(3, 20, 30));  // still visible
    g.fullRedraw = 1;
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_EQ(g.fullRedraw, 0);
    EXPECT_EQ(At(220, 130), 0u);
    EXPECT_EQ(At(120, 130), FacePixel(2, 20, 30));
}

TEST_F(Painter, PauseScreen) {
    AddTile(0, 100, 100, 48, 66, 2);
    g.paused = 1;  // before any game: the board as usual
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_EQ(At(120, 130), FacePixel(2, 20, 30));

    g.gameStarted = 1;
    ASSERT_EQ(Paint(), PaintResult::Board);
    const QRgb red = 0xff0000;
    int redInTile = 0, faceInTile = 0;
    for (int y = 102; y < 160; ++y)
        for (int x = 102; x < 144; ++x) {
            redInTile += At(x, y) == red;
            faceInTile += At(x, y) == FacePixel(2, x - 100, y - 100);
        }
    EXPECT_GT(redInTile, 100);   // hatched in red…
    EXPECT_GT(faceInTile, 500);  // …over what the board held, gaps untouched
    EXPECT_EQ(At(0, 300), BoardPainter::BasePenColour & 0xffffff);  // outline on the left edge

    const QFontMetrics fm(QGuiApplication::font());
    const QString text = QString::fromLatin1("Press \"PAUSE\" again to continue playing !");
    const QRect box(1024 / 4, 768 / 2, fm.horizontalAdvance(text), fm.height());
    EXPECT_EQ(At(box.left(), box.top()), 0u);
    EXPECT_EQ(At(box.right(), box.bottom()), 0u);
    int textPixels = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) textPixels += qGreen(At(x, y)) > 200 && qBlue(At(x, y)) > 60;
    EXPECT_GT(textPixels, 50);
    EXPECT_NE(At(box.left() - 2, box.top() + 2), 0x7fff7fu);
}

TEST_F(Painter, HoverLabelOnTheWindowOnly) {
    const TileRef t = AddTile(0, 900, 300, 48, 66, 2);
    ASSERT_EQ(Paint(), PaintResult::Board);
    const QImage before = window.copy();
    ts.entries[3].name[0] = 'X';
    ts.entries[3].name[1] = '\0';
    g.hoverHighlight = 1;
    g.hoverTile = t;
    g.pointerX = 1004;  // 20 pixels from the right edge: the label goes left of the pointer
    g.pointerY = 320;
    ASSERT_EQ(Paint(), PaintResult::Label);
    EXPECT_STREQ(ts.entries[3].name, " ? ");
    int labelLeft = 0, labelRight = 0;
    for (int y = 300; y < 340; ++y)
        for (int x = 900; x < 1024; ++x)
            if (Rgb(window.pixel(x, y)) == (BoardPainter::LabelBrushColour & 0xffffff)) (x < 1004 ? labelLeft : labelRight)++;
    EXPECT_GT(labelLeft, 20);
    EXPECT_EQ(labelRight, 0);
    EXPECT_EQ(Rgb(window.pixel(10, 10)), Rgb(before.pixel(10, 10)));
    EXPECT_EQ(At(950, 312), Rgb(before.pixel(950, 312)));  // the board image itself is untouched

    // With room on the right the label starts at the pointer.
    g.pointerX = 905;
    window = before;
    ASSERT_EQ(Paint(), PaintResult::Label);
    int leftOfPointer = 0, rightOfPointer = 0;
    for (int y = 300; y < 340; ++y)
        for (int x = 850; x < 1024; ++x)
            if (Rgb(window.pixel(x, y)) == (BoardPainter::LabelBrushColour & 0xffffff)) (x < 905 ? leftOfPointer : rightOfPointer)++;
    EXPECT_EQ(leftOfPointer, 0);
    EXPECT_GT(rightOfPointer, 20);

    g.titleUpdating = 1;  // while the title is rewritten the board is painted instead
    EXPECT_EQ(Paint(), PaintResult::Board);
}

// The label box is tw by th pixels from its corner: its outline's right column and bottom row
// are the last ones inside, on either side of the pointer.
TEST_F(Painter, HoverLabelBoxIsTheTextSize) {
    const TileRef t = AddTile(0, 100, 600, 48, 66, 2);
    ASSERT_EQ(Paint(), PaintResult::Board);
    const QImage before = window.copy();
    std::snprintf(ts.entries[3].name, sizeof ts.entries[3].name, " ? ");  // blank at both ends: no glyph on the edges
    g.hoverHighlight = 1;
    g.hoverTile = t;
    g.pointerY = 320;
    const QFontMetrics fm(BoardPainter::HoverLabelFont(), &window);
    const int tw = fm.horizontalAdvance(QStringLiteral(" ? ")), th = fm.height();
    ASSERT_GT(tw, 4);
    struct Case {
        int pointerX;
        int left;
    };
    const Case cases[] = {{905, 905}, {1004, 1004 - tw}};
    const QRgb pen = BoardPainter::LabelPenColour & 0xffffff;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointerX);
        window = before;
        g.pointerX = c.pointerX;
        ASSERT_EQ(Paint(), PaintResult::Label);
        const QRect box(c.left, 320 - 10, tw, th);
        const int midX = box.left() + tw / 2, midY = box.top() + th / 2;
        auto px = [&](int x, int y) { return Rgb(window.pixel(x, y)); };
        EXPECT_EQ(px(box.left(), midY), pen);
        EXPECT_EQ(px(box.right(), midY), pen);
        EXPECT_EQ(px(midX, box.top()), pen);
        EXPECT_EQ(px(midX, box.bottom()), pen);
        EXPECT_EQ(px(box.left() - 1, midY), 0u);
        EXPECT_EQ(px(box.right() + 1, midY), 0u);
        EXPECT_EQ(px(midX, box.top() - 1), 0u);
        EXPECT_EQ(px(midX, box.bottom() + 1), 0u);
        EXPECT_EQ(px(box.left() + 2, midY), BoardPainter::LabelBrushColour & 0xffffff);
    }
}

// A message box runs its own event loop, where another paint may be asked for: that paint must
// not start over on the half-done frame.
TEST_F(Painter, PaintAskedForInsideAMessageBoxLeavesTheFrameAlone) {
    struct NestingHost : testing::FakeHost {
        MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageButtons b,
                                  MessageOwner o) override {
            nested.push_back(inner->Paint(*g, *this, *ts, *window));
            return FakeHost::ShowMessage(text, caption, b, o);
        }
        BoardPainter* inner = nullptr;
        GameState* g = nullptr;
        Tileset* ts = nullptr;
        QImage* window = nullptr;
        std::vector<PaintResult> nested;
    } h;
    AddTile(0, 100, 100, 48, 66, 2);
    h.inner = &painter;
    h.g = &g;
    h.ts = &ts;
    h.window = &window;
    CopyPath(g.tilesetImagePath, "missing.f1");
    EXPECT_EQ(painter.Paint(g, h, ts, window), PaintResult::Stopped);
    ASSERT_EQ(h.nested.size(), 1u);
    EXPECT_EQ(h.nested[0], PaintResult::Stopped);
    EXPECT_TRUE(window.isNull());
    CopyPath(g.tilesetImagePath, "faces.f1");
    EXPECT_EQ(painter.Paint(g, h, ts, window), PaintResult::Board);
}

TEST_F(Painter, FacePictureScaledToTheTiles) {
    const TileRef t = AddTile(0, 200, 200, 48, 66, 1);
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_FLOAT_EQ(painter.Faces().scaleX, 0.75f);
    EXPECT_FLOAT_EQ(painter.Faces().scaleY, 0.75f);
    EXPECT_EQ(painter.Faces().facePicture->surface.size(), QSize(768, 576));
    EXPECT_EQ(FaceSource(painter.Faces(), ts, 1), QPoint(48, 0));
    EXPECT_EQ(FaceSource(painter.Faces(), ts, 17), QPoint(48, 66));
    // The tile shows face 1's colour (cell 1 of the scaled picture), not its neighbour's.
    const auto c = testing::FaceBgr(1);
    const QRgb p = Board().pixel(224, 233);
    EXPECT_TRUE(testing::Near(qBlue(p), c[0], 4) && testing::Near(qGreen(p), c[1], 4) && testing::Near(qRed(p), c[2], 4))
        << std::hex << p;
    (void)t;
}

TEST_F(Painter, SmallPicturesAreNeverReadPastTheirEdges) {
    // A face picture of 100 x 100 (faces beyond it are black) and a 40 x 30 background.
    testing::WriteFile("small.f1", testing::EncodeJpeg(testing::MakeBgr(100, 100, [](int, int) {
                                                           return std::array<uint8_t, 3>{200, 10, 10};
                                                       }),
                                                       100, 100));
    testing::WriteFile("small.b1", testing::EncodeJpeg(testing::MakeBgr(40, 30, [](int, int) {
                                                           return std::array<uint8_t, 3>{20, 200, 20};
                                                       }),
                                                       40, 30));
    CopyPath(g.tilesetImagePath, "small.f1");
    CopyPath(g.backgroundPath, "small.b1");
    g.boardWidth = 640;
    g.boardHeight = 480;
    AddTile(0, 100, 100, 64, 88, 0);   // inside the small picture
    AddTile(0, 300, 100, 64, 88, 40);  // cell far outside it
    ts.entries[42].srcX = 2000000000;  // a face line no picture can hold
    ts.entries[42].srcY = -2000000000;
    AddTile(0, 500, 100, 64, 88, 41);
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_EQ(painter.BackgroundState().backgroundWidth, 40);
    EXPECT_EQ(painter.BackgroundState().backgroundHeight, 30);
    const auto green = [](QRgb p) { return qGreen(p) > 150 && qRed(p) < 60; };
    EXPECT_TRUE(green(Board().pixel(639, 479)));  // stretched over the whole board
    EXPECT_TRUE(green(Board().pixel(600, 20)));
    EXPECT_TRUE(qBlue(Board().pixel(120, 130)) > 150);
    EXPECT_EQ(At(320, 130), 0u);  // the missing face is black
    EXPECT_EQ(At(520, 130), 0u);
}

TEST_F(Painter, RebuildReadsLayoutAndTilesetAtTheBoardSize) {
    {
        std::ofstream lev("two.lev", std::ios::binary);
        lev << "Two tiles\n0 2\n1 2 0 0\n1 2 0 0\n1 2 0 0\n100 100 100\n0 128 96 64 88\n0 512 96 64 88\n";
        std::ofstream til("two.til", std::ios::binary);
        til << "Two faces\n0 0 64 88 Rose\n64 0 64 88 Lily\n";
    }
    CopyPath(g.layoutPath, "two.lev");
    CopyPath(g.tilesetPath, "two.til");
    g.gameStarted = 1;
    g.boardWidth = 512;
    g.boardHeight = 384;
    g.tiles[0][0].face = 1;
    g.tiles[0][0].present = 1;
    g.tiles[0][1].face = 0;
    g.tiles[0][1].present = 1;
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_EQ(host.messages.size(), 0u);
    EXPECT_EQ(g.boardImageStale, 0);
    EXPECT_EQ(ts.entryCount, 2);
    EXPECT_EQ(g.tiles[0][0].x, 64);
    EXPECT_EQ(g.tiles[0][0].width, 32);
    EXPECT_EQ(g.tiles[0][0].face, 1);  // faces stay with their slots
    EXPECT_FLOAT_EQ(painter.Faces().scaleX, 0.5f);
    EXPECT_EQ(At(64, 48), 0u);
    EXPECT_EQ(At(70, 60), FacePixel(1, 6, 12));
    EXPECT_EQ(At(262, 60), FacePixel(0, 6, 12));
}

TEST_F(Painter, PictureFailuresAreReportedAndRetried) {
    struct Case {
        const char* faces;
        const char* background;
        std::vector<std::string> lines;  // error-log lines after two paints
    } cases[] = {
        {"missing.f1", "", {"28. Cannot load tiles bitmap on first attempt!", "28. Cannot load tiles bitmap on first attempt!"}},
        {"faces.f1", "missing.b1", {"14. Cannot load background bitmap on first attempt!", "37. Cannot load background bitmap !"}},
    };
    for (const Case& c : cases) {
        BoardPainter fresh;
        testing::FakeHost h;
        std::remove("error.txt");
        CopyPath(g.tilesetImagePath, c.faces);
        CopyPath(g.backgroundPath, c.background);
        g.boardImageStale = 1;
        AddTile(0, 100, 100, 48, 66, 2);
        EXPECT_EQ(fresh.Paint(g, h, ts, window), PaintResult::Stopped);
        EXPECT_EQ(fresh.Paint(g, h, ts, window), PaintResult::Stopped);
        EXPECT_EQ(g.boardImageStale, 1) << "stays set until a rebuild succeeds";
        std::string expected;
        for (const auto& l : c.lines) expected += l;
        EXPECT_EQ(testing::ReadText("error.txt"), expected) << c.faces;
        ASSERT_EQ(h.messages.size(), 2u);
        for (const auto& m : h.messages) {
            EXPECT_EQ(m.text, "Cannotload image!");
            EXPECT_EQ(m.caption, "");
        }
        // Once the picture is there the next paint succeeds.
        CopyPath(g.tilesetImagePath, "faces.f1");
        CopyPath(g.backgroundPath, "");
        EXPECT_EQ(fresh.Paint(g, h, ts, window), PaintResult::Board);
        EXPECT_EQ(g.boardImageStale, 0);
    }
}

}  // namespace
}  // namespace tarnwick
