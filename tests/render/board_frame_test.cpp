// The board inside a larger client area: the background enlarged in its own proportions to cover
// the whole area, the board's part of it under the tiles and the rest around the board, and the
// "@2x" pictures chosen by the board's width in device pixels.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPixmap>

#include <filesystem>
#include <fstream>

#include "render/board_view.h"
#include "render/picture_density.h"
#include "tests/render/painter_support.h"

namespace tarnwick {
namespace {

using testing::Rgb;
using testing::Scene;

// A 64 x 48 background of twelve 16 x 16 blocks, each its own colour (as {b, g, r}).
std::array<uint8_t, 3> BlockBgr(int col, int row) {
    return {uint8_t(40 + 60 * col), uint8_t(200 - 70 * row), uint8_t(60 + 40 * ((col + row) % 4))};
}
QRgb BlockRgb(int col, int row) {
    const auto c = BlockBgr(col, row);
    return qRgb(c[2], c[1], c[0]);
}
bool Near(QRgb a, QRgb b) {
    return testing::Near(qRed(a), qRed(b), 6) && testing::Near(qGreen(a), qGreen(b), 6) &&
           testing::Near(qBlue(a), qBlue(b), 6);
}

class Frame : public Scene {
protected:
    void SetUp() override {
        Scene::SetUp();
        testing::WriteFile("bk.b1", testing::EncodeJpeg(testing::MakeBgr(64, 48, [](int x, int y) {
                                                            return BlockBgr(x / 16, y / 16);
                                                        }),
                                                        64, 48));
        CopyPath(g.backgroundPath, "bk.b1");
    }
    // A client area of `w` x `h` around a board `bw` x `bh` at (left, top).
    void Place(int w, int h, int left, int top, int bw, int bh) {
        g.clientWidth = w;
        g.clientHeight = h;
        g.boardLeft = left;
        g.boardTop = top;
        g.boardWidth = bw;
        g.boardHeight = bh;
        g.boardImageStale = 1;
    }
};

// 1600 x 900 around a 1200 x 900 board: the 64 x 48 picture is enlarged 25 times to 1600 x 1200
// and 150 rows are cut off above and below, so client point (x, y) shows picture pixel
// (x / 25, y / 25 + 6). The board shows its own part of that, the widget the rest beside it.
TEST_F(Frame, BackgroundCoversTheClientAreaInItsOwnProportions) {
    Place(1600, 900, 200, 0, 1200, 900);
    ASSERT_EQ(Paint(), PaintResult::Board);
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(painter.BackgroundState().backgroundPicture->surface.size(), QSize(1600, 900));
    ASSERT_EQ(Board().size(), QSize(1200, 900));
    const auto expected = [](int x, int y) { return BlockRgb(x / 25 / 16, (y / 25 + 6) / 16); };
    for (const int x : {210, 600, 1000, 1390})
        for (const int y : {40, 280, 450, 625, 860}) {
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            EXPECT_TRUE(Near(At(x - 200, y), expected(x, y))) << std::hex << At(x - 200, y);
        }

    g.boardImageStale = 1;
    BoardView view(g, host, ts);
    view.resize(1600, 900);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1600, 900));
    for (const int x : {20, 190, 210, 900, 1390, 1410, 1590})
        for (const int y : {40, 280, 450, 625, 860}) {
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            EXPECT_TRUE(Near(Rgb(shown.pixel(x, y)), expected(x, y))) << std::hex << shown.pixel(x, y);
        }
}

// A tall client area cuts the picture left and right instead; without a background the bars are black.
TEST_F(Frame, TallAreaAndNoBackground) {
    Place(800, 1200, 0, 300, 800, 600);
    ASSERT_EQ(Paint(), PaintResult::Board);
    // 48 rows enlarged 25 times fill 1200; 1600 columns become 800, 400 cut on each side:
    // client (x, y) shows picture (x / 25 + 16, y / 25).
    EXPECT_TRUE(Near(At(100, 150), BlockRgb((100 / 25 + 16) / 16, 450 / 25 / 16)));
    g.boardImageStale = 1;
    BoardView view(g, host, ts);
    view.resize(800, 1200);
    QImage shown = view.grab().toImage();
    EXPECT_TRUE(Near(Rgb(shown.pixel(700, 50)), BlockRgb((700 / 25 + 16) / 16, 50 / 25 / 16)));
    EXPECT_TRUE(Near(Rgb(shown.pixel(700, 1150)), BlockRgb((700 / 25 + 16) / 16, 1150 / 25 / 16)));

    g.backgroundPath[0] = '\0';
    g.boardImageStale = 1;
    shown = view.grab().toImage();
    EXPECT_EQ(Rgb(shown.pixel(700, 50)), 0u);
    EXPECT_EQ(Rgb(shown.pixel(700, 1150)), 0u);
}

// The "@2x" companions are drawn whenever the board is wider than 1024 device pixels, at any
// ratio; a board of 1024 keeps the ordinary drawings.
TEST_F(Frame, DoubleDensityPicturesFollowTheBoardsDeviceWidth) {
    testing::WriteFile("bk@2x.b1", testing::EncodeJpeg(testing::MakeBgr(128, 96, [](int, int) {
                                                           return std::array<uint8_t, 3>{250, 250, 20};
                                                       }),
                                                       128, 96));
    testing::WriteFile("faces@2x.f1", testing::EncodeJpeg(testing::MakeBgr(2048, 1536, [](int, int) {
                                                              return std::array<uint8_t, 3>{20, 250, 250};
                                                          }),
                                                          2048, 1536));
    struct Case {
        int boardWidth;
        double ratio;
        bool dense;
    };
    const Case cases[] = {{1024, 1, false}, {1028, 1, true}, {2048, 1, true}, {640, 1.5, false}, {688, 1.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.boardWidth << " at " << c.ratio);
        EXPECT_EQ(UsesDoubleDensity(c.ratio, c.boardWidth), c.dense);
        GameState game = g;
        game.boardWidth = c.boardWidth;
        game.boardHeight = c.boardWidth * 3 / 4;
        game.layerCount = 0;
        game.layerTileCount.fill(0);
        game.tiles[0][0] = TileSlot{100, 100, c.boardWidth / 16, c.boardWidth / 12, 3, 1};
        game.layerTileCount[0] = 1;
        game.layerCount = 1;
        game.boardImageStale = 1;
        BoardPainter p;
        QImage shownFrame;
        p.SetDevicePixelRatio(c.ratio);
        ASSERT_EQ(p.Paint(game, host, ts, shownFrame), PaintResult::Board);
        const QImage& board = p.BoardSurface();
        const QRgb background = Rgb(board.pixel(board.width() - 5, 5));
        const QRgb face = Rgb(board.pixel(DevicePx(c.ratio, 110), DevicePx(c.ratio, 110)));
        EXPECT_EQ(Near(background, qRgb(20, 250, 250)), c.dense) << std::hex << background;
        EXPECT_EQ(Near(face, qRgb(250, 250, 20)), c.dense) << std::hex << face;
    }
}

// The pause text grows with a board wider than 1024 pixels, in both directions, and keeps its
// size on smaller boards.
TEST_F(Frame, PauseTextGrowsWithTheBoard) {
    // The black box under the text: the bounds of the black pixels (the background has none).
    const auto textBox = [this](int boardWidth) {
        Place(boardWidth, boardWidth * 3 / 4, 0, 0, boardWidth, boardWidth * 3 / 4);
        g.gameStarted = 1;
        g.paused = 1;
        EXPECT_EQ(Paint(), PaintResult::Board);
        QRect box;
        for (int y = 0; y < Board().height(); ++y)
            for (int x = 0; x < Board().width(); ++x)
                if (At(x, y) == 0) box |= QRect(x, y, 1, 1);
        EXPECT_EQ(box.topLeft(), QPoint(boardWidth / 4, boardWidth * 3 / 8));
        return box.size();
    };
    const QSize design = textBox(1024);
    const QFontMetrics fm(QGuiApplication::font());
    EXPECT_EQ(design, QSize(fm.horizontalAdvance(QString::fromLatin1("Press \"PAUSE\" again to continue playing !")),
                            fm.height()));
    const struct {
        int boardWidth;
        double grow;
    } cases[] = {{640, 1}, {800, 1}, {1536, 1.5}, {2048, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boardWidth);
        const QSize box = textBox(c.boardWidth);
        EXPECT_NEAR(box.width(), design.width() * c.grow, design.width() * c.grow * 0.05);
        EXPECT_NEAR(box.height(), design.height() * c.grow, design.height() * c.grow * 0.1 + 1);
    }
}

// A dealt game whose window changes size scales the pictures it decoded for the last size again
// (faces and background, ordinary or "@2x"), without reading them from their files; pictures
// whose files have changed since are decoded afresh.
TEST_F(Frame, NewSizeOfADealtGameReusesTheDecodedPicturesWhileTheirFilesStay) {
    const auto picture = [](int w, int h, int shift) {
        return testing::EncodeJpeg(testing::MakeBgr(w, h, [=](int x, int y) {
                                       return std::array<uint8_t, 3>{uint8_t(x * 7 + shift), uint8_t(y * 5), uint8_t(x + y)};
                                   }),
                                   w, h);
    };
    const char* const pictures[] = {"bk.b1", "bk@2x.b1", "faces.f1", "faces@2x.f1"};
    const auto writePictures = [&](int shift) {
        testing::WriteFile("bk.b1", picture(64, 48, shift));
        testing::WriteFile("bk@2x.b1", picture(128, 96, shift + 40));
        testing::WriteFile("faces.f1", picture(1024, 768, shift + 80));
        testing::WriteFile("faces@2x.f1", picture(2048, 1536, shift + 120));
    };
    // The same number of bytes, none of them a picture, and the same modification time.
    const auto garble = [&] {
        for (const char* name : pictures) {
            const auto time = std::filesystem::last_write_time(name);
            const auto size = std::filesystem::file_size(name);
            testing::WriteFile(name, std::vector<uint8_t>(size, 0x55));
            std::filesystem::last_write_time(name, time);
        }
    };
    std::ofstream("two.lev", std::ios::binary)
        << "Two tiles\n0 2\n1 2 0 0\n1 2 0 0\n1 2 0 0\n100 100 100\n0 128 96 48 66\n0 512 96 48 66\n";
    std::ofstream("two.til", std::ios::binary) << "Two faces\n0 0 64 88 Rose\n64 0 64 88 Lily\n";
    CopyPath(g.layoutPath, "two.lev");
    CopyPath(g.tilesetPath, "two.til");
    AddTile(0, 128, 96, 48, 66, 0);
    AddTile(0, 512, 96, 48, 66, 1);
    g.gameStarted = 1;  // every rebuild reads the layout and the tileset again
    // The frame a painter that has never painted composes at `ratio` in the client area of `g`.
    const auto freshFrame = [&](double ratio) {
        BoardPainter p;
        p.SetDevicePixelRatio(ratio);
        GameState copy = g;
        copy.boardImageStale = 1;
        QImage w;
        EXPECT_EQ(p.Paint(copy, host, ts, w), PaintResult::Board);
        return w;
    };
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "ratio " << ratio);
        writePictures(0);
        BoardPainter kept;
        kept.SetDevicePixelRatio(ratio);
        QImage w;
        Place(1100, 768, 38, 0, 1024, 768);
        ASSERT_EQ(kept.Paint(g, host, ts, w), PaintResult::Board);

        Place(900, 600, 50, 0, 800, 600);
        const QImage expected = freshFrame(ratio);
        garble();
        g.boardImageStale = 1;
        ASSERT_EQ(kept.Paint(g, host, ts, w), PaintResult::Board);
        EXPECT_TRUE(w == expected);
        EXPECT_TRUE(host.messages.empty());

        // Rewritten pictures are read again.
        writePictures(60);
        Place(1100, 768, 38, 0, 1024, 768);
        ASSERT_EQ(kept.Paint(g, host, ts, w), PaintResult::Board);
        EXPECT_TRUE(w == freshFrame(ratio));
        EXPECT_TRUE(host.messages.empty());
    }
}

}  // namespace
}  // namespace tarnwick
