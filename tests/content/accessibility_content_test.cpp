// What the bundled data owes to players with weak sight and to keyboard players: the focus ring
// stands out by 4.5 : 1 from every pixel of every bundled background and face picture, and the help
// page lists every key and keeps recommending the large-print tileset.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <set>

#include "render/focus_ring.h"
#include "tests/content/bundled_data.h"

namespace tarnwick {
namespace {

using testing::BundledFiles;
using testing::GameDataDir;
using testing::ReadAll;

// Relative luminance of an sRGB colour, as the contrast ratio of the web's accessibility rules has it.
double Luminance(QRgb c) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t[static_cast<size_t>(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return 0.2126 * linear[qRed(c)] + 0.7152 * linear[qGreen(c)] + 0.0722 * linear[qBlue(c)];
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The colours the ring is drawn in, read back from a ring drawn around a tile.
std::set<QRgb> RingColours() {
    GameState g;
    g.layerCount = 1;
    g.layerTileCount[0] = 1;
    g.layerStep = 0;
    g.tiles[0][0] = TileSlot{20, 20, 20, 20, 0, 1};
    QImage img(80, 80, QImage::Format_RGB32);
    img.fill(qRgb(128, 0, 128));
    {
        QPainter p(&img);
        DrawFocusRing(p, g, {0, 0}, 1.0);
    }
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(128, 0, 128) && !QRect(20, 20, 21, 21).contains(x, y))
                colours.insert(img.pixel(x, y));
    return colours;
}

TEST(AccessibleContent, FocusRingStandsOutFromEveryBundledPicture) {
    const std::set<QRgb> ring = RingColours();
    ASSERT_EQ(ring.size(), 2u) << "bands of two colours";
    std::vector<double> bands;
    for (QRgb c : ring) bands.push_back(Luminance(c));
    EXPECT_GE(Contrast(bands[0], bands[1]), 4.5) << "the bands against each other";
    std::vector<std::filesystem::path> pictures = BundledFiles(".b1");
    for (const auto& f : BundledFiles(".f1")) pictures.push_back(f);
    ASSERT_GE(pictures.size(), 6u);
    for (const auto& path : pictures) {
        SCOPED_TRACE(path.filename().string());
        const QImage img = QImage(QString::fromStdString(path.string()), "JPG").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull());
        double worst = 21;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const double l = Luminance(row[x]);
                double best = 0;
                for (double b : bands) best = std::max(best, Contrast(l, b));
                worst = std::min(worst, best);
            }
        }
        EXPECT_GE(worst, 4.5);
    }
}

TEST(AccessibleContent, HelpPageListsEveryKeyAndRecommendsLargePrint) {
    const std::string html = ReadAll(GameDataDir() / "main.htm");
    for (const char* key : {"Left, Right, Up, Down", "Page Up, Page Down", "Tab, Shift+Tab", "Home", "Space, Enter",
                            "Escape", "Z, Menu key", ">S<", ">H<", "Ctrl+Z", "P, Pause", "Ctrl+N", "Ctrl+Q", "F1",
                            "Alt"})
        EXPECT_NE(html.find(key), std::string::npos) << key;
    const size_t access = html.find("name=\"access\"");
    ASSERT_NE(access, std::string::npos);
    EXPECT_NE(html.find("<b>Large print</b> tileset", access), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
