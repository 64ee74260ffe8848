// Every bundled data file reads with the game's own readers, so a broken generator is caught.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <regex>
#include <set>
#include <string>

#include "board/sounds.h"
#include "board/tileset.h"
#include "render/image_surface.h"
#include "render/picture_density.h"
#include "tests/content/bundled_data.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

using testing::BundledFiles;
using testing::GameDataDir;
using testing::ReadAll;

// Each bundled tileset must read without any host message and hold at least 42 faces, all the size
// of the first face, lying inside a 1024 x 768 picture and carrying distinct names. Its face
// picture must then decode at 1024 x 768 or larger.
TEST(BundledTilesets, ReadWithTheirPicturesAndHaveDistinctNamedFacesOfOneSize) {
    const auto files = BundledFiles(".til");
    ASSERT_GE(files.size(), 4u);
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        testing::FakeHost host;
        Tileset ts;
        ASSERT_TRUE(ReadTilesetFile(ts, host, path.string()));
        EXPECT_TRUE(host.messages.empty());
        ASSERT_GE(ts.entryCount, 42);
        // Entries count from 1, so entry e is reported as face e - 1.
        const TilesetEntry& first = ts.entries[1];
        std::set<std::string> names;
        for (int e = 1; e <= ts.entryCount; ++e) {
            const TilesetEntry& t = ts.entries[e];
            EXPECT_EQ(t.srcWidth, first.srcWidth) << "face " << e - 1;
            EXPECT_EQ(t.srcHeight, first.srcHeight) << "face " << e - 1;
            EXPECT_GE(t.srcX, 0);
            EXPECT_GE(t.srcY, 0);
            EXPECT_LE(t.srcX + t.srcWidth, 1024) << "face " << e - 1;
            EXPECT_LE(t.srcY + t.srcHeight, 768) << "face " << e - 1;
            const std::string name = t.name;
            EXPECT_EQ(name.find('\r'), std::string::npos);
            // A name with no leading blank gives 0 here and fails. A name of blanks only gives
            // npos, passes this check and fails the next one.
            EXPECT_GT(name.find_first_not_of(' '), 0u) << "a name follows one blank";
            EXPECT_NE(name.find_first_not_of(' '), std::string::npos) << "face " << e - 1 << " has no name";
            // insert returns false in second for a name already seen, so each repeat of a name is
            // reported.
            EXPECT_TRUE(names.insert(name).second) << "two faces are called" << name;
        }
        // The picture's name is the tileset's name up to its first full stop, then ".f1".
        const std::string stem = path.filename().string().substr(0, path.filename().string().find('.'));
        // For example, "largeprint.til" cuts to "largeprint" and needs "largeprint.f1" beside it.
        ImageSurface picture;
        ASSERT_TRUE(picture.LoadJpeg((GameDataDir() / (stem + ".f1")).string()));
        EXPECT_GE(picture.width, 1024);
        EXPECT_GE(picture.height, 768);
    }
}

TEST(BundledPictures, BackgroundsAndTheHallOfFamePictureDecodeAtFullSize) {
    auto pictures = BundledFiles(".b1");
    ASSERT_GE(pictures.size(), 6u);
    // The hall of fame picture ends in ".b", not ".b1", so BundledFiles(".b1") does not return it
    // and it is added by name.
    pictures.push_back(GameDataDir() / "rose.b");
    for (const auto& path : pictures) {
        SCOPED_TRACE(path.string());
        ImageSurface picture;
        ASSERT_TRUE(picture.LoadJpeg(path.string()));
        EXPECT_GE(picture.width, 1024);
        EXPECT_GE(picture.height, 768);
    }
}

// Every bundled picture has its sharper drawing beside it, at exactly twice the size, so a scaled
// screen never falls back to a stretched picture.
TEST(BundledPictures, EveryPictureHasItsDoubleDensityDrawing) {
    std::vector<std::filesystem::path> pictures;
    for (const char* ext : {".f1", ".b1", ".png"})
        for (const auto& p : BundledFiles(ext))
            if (!IsDoubleDensityName(p.filename().string())) pictures.push_back(p);
    pictures.push_back(GameDataDir() / "rose.b");
    pictures.push_back(GameDataDir().parent_path() / "resources" / "icon128.png");
    pictures.push_back(GameDataDir().parent_path() / "resources" / "side146.png");
    ASSERT_GE(pictures.size(), 10u);
    for (const auto& path : pictures) {
        SCOPED_TRACE(path.string());
        // The reader is chosen by extension: ".png" is read as PNG, and every other extension
        // (".f1", ".b1", ".b") is read as JPG.
        const QImage one(QString::fromStdString(path.string()), path.extension() == ".png" ? "PNG" : "JPG");
        const QImage two(QString::fromStdString(DoubleDensityPath(path.string())),
                         path.extension() == ".png" ? "PNG" : "JPG");
        ASSERT_FALSE(one.isNull());
        ASSERT_FALSE(two.isNull());
        // QSize times 2 doubles both sides: a 1024 x 768 picture needs a 2048 x 1536 drawing.
        EXPECT_EQ(two.size(), one.size() * 2);
    }
}

TEST(BundledSounds, EveryEventHasAWaveThatSdlReads) {
    // Each name in AllSounds is a file in the game data folder, and each must load as a WAV that
    // SDL accepts.
    for (const char* name : AllSounds) {
        SCOPED_TRACE(name);
        SDL_AudioSpec format;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        ASSERT_NE(SDL_LoadWAV((GameDataDir() / name).string().c_str(), &format, &buffer, &bytes), nullptr)
            << SDL_GetError();
        // The buffer that SDL_LoadWAV allocated is released here. Only its length is checked
        // afterwards.
        SDL_FreeWAV(buffer);
        EXPECT_GT(bytes, 0u);
    }
}

TEST(BundledPages, HelpAndAboutExistAndEveryPictureTheyShowIsThere) {
    for (const char* page : {"main.htm", "about.htm"}) {
        SCOPED_TRACE(page);
        const std::string html = ReadAll(GameDataDir() / page);
        ASSERT_FALSE(html.empty());
        // Group 1 captures the quoted src of each img tag, matching upper or lower case. Each path
        // is resolved against the game data folder.
        const std::regex img("<img[^>]*src=\"([^\"]+)\"", std::regex::icase);
        for (auto it = std::sregex_iterator(html.begin(), html.end(), img); it != std::sregex_iterator(); ++it) {
            const std::string src = (*it)[1];
            QImage picture(QString::fromStdString((GameDataDir() / src).string()));
            EXPECT_FALSE(picture.isNull()) << src;
        }
    }
}

TEST(BundledScores, TheTableStartsEmpty) {
    std::string expected;
    // Each of the ten places contributes five lines: its number, an empty line, "0", "0:0" and
    // another empty line. The file must match this byte for byte, with LF endings only.
    for (int place = 1; place <= 10; ++place) expected += std::to_string(place) + "\n\n0\n0:0\n\n";
    EXPECT_EQ(ReadAll(GameDataDir() / "scores.dat"), expected);
}

TEST(BundledResources, IconAndCursorsDecode) {
    const struct {
        const char* file;
        int size;
    } cases[] = {{"icon128.png", 128}, {"cursor137.png", 32}, {"cursor138.png", 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QImage picture(QString::fromStdString((std::filesystem::path(TARNWICK_DATA_DIR) / "resources" / c.file).string()));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), c.size);
        EXPECT_EQ(picture.height(), c.size);
        EXPECT_TRUE(picture.hasAlphaChannel());
    }
}

}  // namespace
}  // namespace tarnwick
