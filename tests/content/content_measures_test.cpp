// The bundled tilesets, backgrounds and sounds meet the measures the game promises its players:
// enough faces for every layout, faces of the large-print tileset told apart in greys, backgrounds
// that let the tiles stand out, and short sounds of one loudness.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "board/layout.h"
#include "board/sounds.h"
#include "board/tileset.h"
#include "render/picture_density.h"
#include "tests/content/bundled_data.h"
#include "tests/support/fake_host.h"
#include "tools/loudness.h"
#include "tools/picture_measures.h"

namespace tarnwick {
namespace {

using testing::BundledFiles;
using testing::GameDataDir;

Tileset ReadBundledTileset(const std::filesystem::path& path) {
    testing::FakeHost host;
    Tileset ts;
    EXPECT_TRUE(ReadTilesetFile(ts, host, path.string())) << path;
    return ts;
}

QImage FacePicture(const std::filesystem::path& til) {
    const std::string name = til.filename().string();
    return QImage(QString::fromStdString((GameDataDir() / (name.substr(0, name.find('.')) + ".f1")).string()), "JPG");
}

TEST(BundledTilesets, EveryTilesetHasFacesForEveryLayoutAndNeverEnlargesThemOnTheDefaultBoard) {
    int mostKinds = 0;
    std::string askedBy;
    for (const auto& lev : BundledFiles(".lev"))
        for (int level = 1; level <= 3; ++level) {
            testing::FakeHost host;
            GameState g;
            g.boardWidth = 1024;
            g.boardHeight = 768;
            g.difficulty = level;
            ASSERT_TRUE(LoadLayout(g, host, lev.string())) << lev;
            if (g.faceKinds > mostKinds) mostKinds = g.faceKinds, askedBy = lev.filename().string();
        }
    // The board the game starts with is the first layout; its tiles set the size faces are seen at.
    testing::FakeHost host;
    GameState first;
    first.boardWidth = 1024;
    first.boardHeight = 768;
    ASSERT_TRUE(LoadLayout(first, host, BundledFiles(".lev").front().string()));

    const auto tilesets = BundledFiles(".til");
    ASSERT_GE(tilesets.size(), 4u);
    for (const auto& til : tilesets) {
        SCOPED_TRACE(til.filename().string());
        const Tileset ts = ReadBundledTileset(til);
        EXPECT_GE(ts.entryCount, mostKinds) << askedBy << " asks for " << mostKinds << " face kinds";
        // Faces are drawn at least as large as the tiles, so the board only ever scales them down.
        EXPECT_GE(ts.entries[1].srcWidth, first.tiles[0][0].width);
        EXPECT_GE(ts.entries[1].srcHeight, first.tiles[0][0].height);
    }
}

// The large-print tileset is for players with low vision or colour blindness: seen in greys, scaled
// to the tiles of the 1024 x 768 and of the 800 x 600 board and blurred by one board pixel, any two
// of its faces still differ by at least this root-mean-square grey difference. (The ordinary
// tilesets, which lean on colour, come to about 13 and 7 on the smaller board.)
constexpr double LargePrintGreyFloor = 15.0;

TEST(BundledTilesets, LargePrintFacesStayApartInGreysAtBoardSize) {
    const auto path = GameDataDir() / "largeprint.til";
    const Tileset ts = ReadBundledTileset(path);
    ASSERT_GE(ts.entryCount, 2);
    const QImage picture = FacePicture(path);
    ASSERT_FALSE(picture.isNull());
    std::vector<QRect> cells;
    for (int e = 1; e <= ts.entryCount; ++e)
        cells.emplace_back(ts.entries[e].srcX, ts.entries[e].srcY, ts.entries[e].srcWidth, ts.entries[e].srcHeight);
    for (const QSize size : {tools::FaceAt1024, tools::FaceAt800}) {
        const tools::ClosestFaces c = tools::ClosestGreyPair(picture, cells, size);
        EXPECT_GE(c.distance, LargePrintGreyFloor)
            << ts.entries[c.first + 1].name << " and " << ts.entries[c.second + 1].name << " at " << size.width()
            << "x" << size.height();
    }

    // The measure itself tells a face from a copy with a different numeral, and not from itself.
    const auto a = tools::GreyFace(picture, cells[0], tools::FaceAt800, tools::LowVisionBlur);
    EXPECT_EQ(tools::GreyDistance(a, a), 0.0);
    EXPECT_GT(tools::GreyDistance(a, tools::GreyFace(picture, cells[1], tools::FaceAt800, tools::LowVisionBlur)), 0.0);
}

// Backgrounds: the tile body (the mean of the tiles' side texture) stands out from every background's
// mean colour by at least this contrast ratio, and no background is busier than this spread of greys.
constexpr double BackgroundContrastFloor = 4.5;
constexpr double BackgroundSpreadCeiling = 10.0;

TEST(BundledBackgrounds, AreCalmAndLetTheTilesStandOut) {
    const QImage side(QString::fromStdString((std::filesystem::path(TARNWICK_DATA_DIR) / "resources" / "side146.png").string()));
    ASSERT_FALSE(side.isNull());
    const QColor body = tools::Average(side.convertToFormat(QImage::Format_RGB32));
    // The menu's backgrounds; their sharper drawings ("name@2x.b1") show the same picture.
    std::vector<std::filesystem::path> backgrounds;
    for (const auto& p : BundledFiles(".b1"))
        if (!IsDoubleDensityName(p.filename().string())) backgrounds.push_back(p);
    ASSERT_GE(backgrounds.size(), 6u);
    for (const auto& path : backgrounds) {
        SCOPED_TRACE(path.filename().string());
        const QImage picture(QString::fromStdString(path.string()), "JPG");
        ASSERT_FALSE(picture.isNull());
        EXPECT_GE(tools::ContrastRatio(body, tools::Average(picture.convertToFormat(QImage::Format_RGB32))),
                  BackgroundContrastFloor);
        EXPECT_LE(tools::GreySpread(picture), BackgroundSpreadCeiling);
    }
    // The measures rank what they should: white on black is the greatest contrast, a checkerboard is busy.
    EXPECT_NEAR(tools::ContrastRatio(Qt::white, Qt::black), 21.0, 0.01);
    QImage checks(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) checks.setPixel(x, y, ((x / 16 + y / 16) % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    EXPECT_GT(tools::GreySpread(checks), BackgroundSpreadCeiling);
}

struct Wave {
    std::vector<double> samples;  // first channel, -1 .. 1
    double rate = 0;
};

Wave ReadWave(const char* name) {
    Wave w;
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV((GameDataDir() / name).string().c_str(), &format, &buffer, &bytes) == nullptr) return w;
    if (format.format == AUDIO_S16LSB) {
        const int frame = 2 * format.channels;
        for (Uint32 i = 0; i + frame <= bytes; i += frame)
            w.samples.push_back(static_cast<int16_t>(buffer[i] | (buffer[i + 1] << 8)) / 32768.0);
        w.rate = format.freq;
    }
    SDL_FreeWAV(buffer);
    return w;
}

// The game waits while a sound plays: what answers a click is short, the first board's sound
// shorter still, and only winning and losing may take up to a second. All sounds are equally loud.
TEST(BundledSounds, AreShortAndEquallyLoud) {
    const std::map<std::string, double> longest = {
        {SoundNewGame, 0.15}, {SoundSuccess, 1.0}, {SoundGameOver, 1.0}};
    double quietest = 1e9, loudest = -1e9;
    for (const char* name : AllSounds) {
        SCOPED_TRACE(name);
        const Wave w = ReadWave(name);
        ASSERT_GT(w.rate, 0) << "not a 16-bit PCM wave";
        const double seconds = static_cast<double>(w.samples.size()) / w.rate;
        const auto limit = longest.find(name);
        EXPECT_LE(seconds, limit == longest.end() ? 0.25 : limit->second);
        EXPECT_GT(seconds, 0.05);
        const double loudness = tools::Loudness(w.samples, w.rate);
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
        double peak = 0;
        for (double v : w.samples) peak = std::max(peak, std::abs(v));
        EXPECT_LT(peak, 0.99) << "clipped";
    }
    EXPECT_LE(loudest - quietest, 1.0) << "loudness in dB";
    EXPECT_GT(quietest, -30.0) << "loud enough to be heard";

    // The loudness measure: a tone twice as strong is 6 dB louder, and silence is the floor.
    std::vector<double> tone(2205), half(2205);
    for (size_t i = 0; i < tone.size(); ++i) half[i] = (tone[i] = 0.5 * std::sin(i * 0.3)) / 2;
    EXPECT_NEAR(tools::Loudness(tone, 22050) - tools::Loudness(half, 22050), 6.02, 0.05);
    EXPECT_EQ(tools::Loudness(std::vector<double>(100, 0.0), 22050), -100.0);
}

}  // namespace
}  // namespace tarnwick
