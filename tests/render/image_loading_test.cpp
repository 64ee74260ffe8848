// Decoding JPEG pictures into surfaces, prefixed streams, and the picture logs.
#include <gtest/gtest.h>

#include <QPainter>

#include <array>
#include <cstring>

#include "render/image_log.h"
#include "render/image_surface.h"
#include "render/jpeg_decoder.h"
#include "tests/render/render_support.h"

namespace tarnwick {
namespace {

using testing::EncodeJpeg;
using testing::MakeBgr;
using testing::Near;
using testing::ReadText;
using testing::WriteFile;

class ImageLoading : public testing::InTempDir {};

using Bgr = std::array<uint8_t, 3>;
constexpr Bgr Blue{220, 40, 10}, Green{30, 200, 60}, Red{20, 50, 230};

// Three vertical bands: blue, green, red, each a whole number of 8-pixel blocks.
std::vector<uint8_t> Bands(int w, int h) {
    return MakeBgr(w, h, [w](int x, int) { return x < w / 3 ? Blue : x < 2 * w / 3 ? Green : Red; });
}

TEST_F(ImageLoading, ColoursKeepTheirPlacesInDecoderAndSurface) {
    const int w = 1024 - 16, h = 768;  // 336 pixels a band
    WriteFile("bands.b1", EncodeJpeg(Bands(w, h), w, h));

    JpegDecoder d;
    ASSERT_EQ(d.Decode("bands.b1"), 1);
    EXPECT_EQ(d.width, w);
    EXPECT_EQ(d.height, h);
    EXPECT_EQ(d.colorSpace, 3);
    ASSERT_EQ(d.pixels.size(), size_t(w) * h * 3);

    ImageSurface s;
    ASSERT_TRUE(s.LoadJpeg("bands.b1"));
    EXPECT_EQ(s.width, w);
    EXPECT_EQ(s.height, h);
    ASSERT_EQ(s.surface.size(), QSize(w, h));
    EXPECT_EQ(s.surface.format(), QImage::Format_RGB32);

    for (int y : {0, 400, h - 1}) {
        for (auto [x, c] : {std::pair{100, Blue}, {500, Green}, {900, Red}}) {
            const uint8_t* p = &d.pixels[(size_t(y) * w + x) * 3];
            EXPECT_TRUE(Near(p[0], c[0]) && Near(p[1], c[1]) && Near(p[2], c[2]))
                << "decoder at " << x << "," << y << ": " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
            const QRgb q = s.surface.pixel(x, y);
            EXPECT_TRUE(Near(qBlue(q), c[0]) && Near(qGreen(q), c[1]) && Near(qRed(q), c[2]))
                << "surface at " << x << "," << y << ": " << std::hex << q;
            EXPECT_EQ(qAlpha(q), 255);
        }
    }
}

TEST_F(ImageLoading, FivePixelRowsArePaddedToSixteenBytes) {
    // Rows 0-7 one colour, rows 8-15 another, so each row's content is known exactly.
    const int w = 5, h = 16;
    WriteFile("narrow.b1", EncodeJpeg(MakeBgr(w, h, [](int, int y) { return y < 8 ? Blue : Red; }), w, h));
    EXPECT_EQ(BgrRowStride(5), 16);

    JpegDecoder d;
    ASSERT_TRUE(d.ReadParameters("narrow.b1"));
    const int stride = BgrRowStride(d.width);
    std::vector<uint8_t> rows(size_t(stride) * h + 1, 0xEE);  // one guard byte after the last row
    ASSERT_TRUE(d.ReadPicture(rows.data(), stride, PixelOrder::Bgr));
    for (int y = 0; y < h; ++y) {
        const Bgr c = y < 8 ? Blue : Red;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &rows[size_t(y) * stride + x * 3];
            EXPECT_TRUE(Near(p[0], c[0]) && Near(p[1], c[1]) && Near(p[2], c[2])) << x << "," << y;
        }
        EXPECT_EQ(rows[size_t(y) * stride + 15], 0xEE) << "padding of row " << y;
    }
    EXPECT_EQ(rows.back(), 0xEE);

    ImageSurface s;
    ASSERT_TRUE(s.LoadJpeg("narrow.b1"));
    for (int y = 0; y < h; ++y) {
        const QRgb q = s.surface.pixel(4, y);
        const Bgr c = y < 8 ? Blue : Red;
        EXPECT_TRUE(Near(qBlue(q), c[0]) && Near(qRed(q), c[2])) << "row " << y;
    }
}

TEST_F(ImageLoading, GreyPicturesGiveThreeEqualChannels) {
    const int w = 16, h = 8;
    std::vector<uint8_t> grey(size_t(w) * h);
    for (int i = 0; i < w * h; ++i) grey[i] = (i % w) < 8 ? 40 : 180;
    WriteFile("grey.b1", EncodeJpeg(grey, w, h, true));

    JpegDecoder d;
    ASSERT_EQ(d.Decode("grey.b1"), 1);
    EXPECT_EQ(d.channels, 1);
    EXPECT_EQ(d.colorSpace, 4);
    ASSERT_EQ(d.pixels.size(), size_t(w) * h * 3);
    for (int x : {2, 12}) {
        const uint8_t* p = &d.pixels[(size_t(3) * w + x) * 3];
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[1], p[2]);
        EXPECT_TRUE(Near(p[0], x < 8 ? 40 : 180)) << int(p[0]);
    }
    ImageSurface s;
    ASSERT_TRUE(s.LoadJpeg("grey.b1"));
    const QRgb q = s.surface.pixel(12, 3);
    EXPECT_TRUE(qRed(q) == qGreen(q) && qGreen(q) == qBlue(q) && Near(qRed(q), 180));
}

// Prefixed streams: the picture starts 6 bytes before the first "JFIF".
TEST_F(ImageLoading, PrefixedStreams) {
    const int w = 24, h = 8;
    const std::vector<uint8_t> jpeg = EncodeJpeg(Bands(w, h), w, h);
    ASSERT_EQ(std::memcmp(jpeg.data() + 6, "JFIF", 4), 0);
    WriteFile("bare.b1", jpeg);
    ImageSurface bare;
    ASSERT_TRUE(bare.LoadJpeg("bare.b1"));

    std::vector<uint8_t> prefix(100);
    for (size_t i = 0; i < prefix.size(); ++i) prefix[i] = uint8_t(i * 7 + 3);  // never spells JFIF
    std::vector<uint8_t> prefixed = prefix;
    prefixed.insert(prefixed.end(), jpeg.begin(), jpeg.end());
    std::vector<uint8_t> unmarked = prefixed;
    std::memcpy(unmarked.data() + 100 + 6, "JFXX", 4);
    // "JFIF" too close to the start leaves no room for the stream's header.
    std::vector<uint8_t> early(jpeg.begin() + 3, jpeg.end());

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool loads;
    } cases[] = {
        {"faces.jsm", prefixed, true},
        {"x.jsm.b1", prefixed, true},
        {"faces.JSM", prefixed, false},  // the name test is case-sensitive: read as a bare JPEG
        {"nomark.jsm", unmarked, false},
        {"early.jsm", early, false},
        {"empty.jsm", {}, false},
    };
    for (const Case& c : cases) {
        WriteFile(c.name, c.bytes);
        ImageSurface s;
        EXPECT_EQ(s.LoadJpeg(c.name), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(s.surface, bare.surface) << c.name;
        }
    }
    EXPECT_EQ(ReadText("log.txt"), "");  // decoding failures leave no message
}

TEST_F(ImageLoading, FailuresAppendToTheLogWithoutSeparators) {
    ImageSurface s;
    EXPECT_FALSE(s.LoadJpeg("missing.b1"));
    EXPECT_FALSE(s.Create(0, 10));
    EXPECT_FALSE(s.Create(-3, 0));
    EXPECT_FALSE(s.Create(100000, 100000));  // beyond what a surface may hold
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(ReadText("log.txt"), "null size .null size .Cannot create compatible bitmap 1 (100000 x 100000)");

    EXPECT_TRUE(s.Create(7, 3));
    EXPECT_EQ(s.surface.size(), QSize(7, 3));

    WriteErrorLog("28. Cannot load tiles bitmap on first attempt!");
    WriteErrorLog("");
    WriteErrorLog("x\n");
    EXPECT_EQ(ReadText("error.txt"), "28. Cannot load tiles bitmap on first attempt!x\n");
}

TEST(PopulateForWriting, KeepsEveryPixelAndTakesAnyImage) {
    // Large enough for whole pages inside, small, and none: the pixels written before stay, and an
    // image shared with another stays shared.
    for (const QSize size : {QSize(1500, 700), QSize(3, 2), QSize()}) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 239));
        const QImage before = image.copy(), shared = image;
        PopulateForWriting(image);
        EXPECT_TRUE(image == before) << size.width();
        EXPECT_EQ(shared.constBits(), image.constBits()) << "still shared, not copied";
    }
}

TEST(DrawStretched, GivesThePixelsOfOnePass) {
    // Bands on two threads must meet without a seam: every pixel is the one a single bilinear
    // pass over the whole image gives, for small images (one band) and large ones, fresh or not.
    QImage picture(2048, 1536, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb((x * 7 + y * 3) & 255, (x ^ y) & 255, (x * y) & 255));
    for (const QSize size : {QSize(2044, 1494), QSize(1340, 994), QSize(1331, 997), QSize(300, 200), QSize(3072, 2304)}) {
        QImage onePass(size, QImage::Format_RGB32);
        {
            QPainter painter(&onePass);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(0, 0), size), picture);
        }
        for (const bool fresh : {true, false}) {
            QImage out(size, QImage::Format_RGB32);
            out.fill(Qt::red);
            DrawStretched(picture, out, fresh);
            EXPECT_TRUE(out == onePass) << size.width() << " x " << size.height() << (fresh ? ", fresh" : "");
        }
    }
}

}  // namespace
}  // namespace tarnwick
