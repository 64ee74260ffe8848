// The wave player on the dummy audio driver: a real wave plays to its end, and files that are
// missing or unreadable return at once without a word.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "shell/sound_player.h"
#include "tests/support/fifo_guard.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, static_cast<uint16_t>(v & 0xffff));
    Put16(s, static_cast<uint16_t>(v >> 16));
}

// A PCM wave of `ms` milliseconds: a rising and falling ramp, 8 or 16 bits, mono.
std::string MakeWave(uint32_t rate, uint16_t bits, uint32_t ms) {
    const uint32_t frames = rate * ms / 1000;
    const uint16_t bytes = bits / 8;
    std::string data;
    for (uint32_t i = 0; i < frames; ++i) {
        const int level = static_cast<int>(i % 64) - 32;
        if (bits == 8) data += static_cast<char>(128 + level * 2);
        else Put16(data, static_cast<uint16_t>(static_cast<int16_t>(level * 500)));
    }
    std::string w = "RIFF";
    Put32(w, 36 + static_cast<uint32_t>(data.size()));
    w += "WAVEfmt ";
    Put32(w, 16);
    Put16(w, 1);  // PCM
    Put16(w, 1);  // mono
    Put32(w, rate);
    Put32(w, rate * bytes);
    Put16(w, bytes);
    Put16(w, bits);
    w += "data";
    Put32(w, static_cast<uint32_t>(data.size()));
    return w + data;
}

class SoundPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tarnwick_sound_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    static double Millis(const std::function<void()>& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    fs::path dir;
};

TEST_F(SoundPlayerTest, PlaysARealWaveToItsEnd) {
    SoundPlayer player;
    // Two formats: one the device may take as it is, one that needs converting.
    for (auto [rate, bits] : {std::pair<uint32_t, uint16_t>{44100, 16}, {11025, 8}}) {
        SCOPED_TRACE(rate);
        const std::string path = Write("beep.wav", MakeWave(rate, bits, 300));
        const double ms = Millis([&] { player.Play(path); });
        ASSERT_TRUE(player.HasDevice());
        EXPECT_GE(ms, 250.0);   // it waited for the sound
        EXPECT_LT(ms, 3000.0);  // and returned
    }
}

TEST_F(SoundPlayerTest, MissingOrUnreadableFilesPlayNothing) {
    SoundPlayer player;
    const std::string cases[] = {
        (dir / "no-such.wav").string(),
        Write("text.wav", "this is not a wave file\n"),
        Write("empty.wav", ""),
        Write("cut.wav", MakeWave(22050, 16, 200).substr(0, 30)),
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        EXPECT_LT(Millis([&] { player.Play(path); }), 200.0);
    }
    // The player is still usable afterwards.
    const std::string good = Write("ok.wav", MakeWave(22050, 16, 100));
    EXPECT_GE(Millis([&] { player.Play(good); }), 80.0);
}

// Something other than a regular file named like a sound plays nothing and never holds the game:
// a FIFO without a writer, a directory, a device.
TEST_F(SoundPlayerTest, SpecialFilesPlayNothingWithoutBlocking) {
    SoundPlayer player;
    const std::string fifo = (dir / "fifo.wav").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir / "folder.wav");
    fs::create_symlink("/dev/null", dir / "device.wav");
    testing::FifoGuard guard({fifo});
    for (const char* name : {"fifo.wav", "folder.wav", "device.wav"}) {
        SCOPED_TRACE(name);
        const std::string path = (dir / name).string();
        EXPECT_TRUE(guard.ReturnsAtOnce([&] { player.Play(path); }));
    }
}

// A sound prepared ahead (device opened and file read on a thread) plays as Play alone would: to
// its end when it is the prepared file, and the file asked for when another one was prepared.
TEST_F(SoundPlayerTest, PreparedSoundsPlayLikeUnpreparedOnes) {
    const std::string shortWave = Write("short.wav", MakeWave(22050, 16, 150));
    const std::string longWave = Write("long.wav", MakeWave(11025, 8, 400));
    const std::string missing = (dir / "missing.wav").string();
    struct Case {
        std::string prepared, played;
        double atLeast, below;
    };
    const Case cases[] = {
        {shortWave, shortWave, 120.0, 2000.0},
        {longWave, longWave, 350.0, 3000.0},
        {shortWave, longWave, 350.0, 3000.0},  // the prepared samples are not what is played
        {missing, missing, 0.0, 1000.0},  // nothing to play: no wait beyond a loaded machine's delays
        {missing, shortWave, 120.0, 2000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prepared + " then " + c.played);
        SoundPlayer player;
        player.Prepare(c.prepared);
        const double ms = Millis([&] { player.Play(c.played); });
        EXPECT_TRUE(player.HasDevice());
        EXPECT_GE(ms, c.atLeast);
        EXPECT_LT(ms, c.below);
        // The player goes on playing afterwards.
        EXPECT_GE(Millis([&] { player.Play(shortWave); }), 120.0);
    }
    // Prepared samples serve only the next Play, even when that Play finds nothing to play: a later
    // Play of the prepared name reads the file as it is then.
    {
        SoundPlayer player;
        const std::string changing = Write("changing.wav", MakeWave(22050, 16, 100));
        player.Prepare(changing);
        EXPECT_LT(Millis([&] { player.Play(missing); }), 1000.0);
        Write("changing.wav", MakeWave(22050, 16, 400));
        EXPECT_GE(Millis([&] { player.Play(changing); }), 350.0);
    }
    // A player that prepared a sound and is dropped unplayed waits for its thread, and hears nothing.
    EXPECT_LT(Millis([&] {
                  SoundPlayer player;
                  player.Prepare(longWave);
              }),
              1000.0);
}

TEST_F(SoundPlayerTest, NoAudioDeviceIsSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SoundPlayer player;
        const std::string good = Write("ok.wav", MakeWave(22050, 16, 500));
        EXPECT_LT(Millis([&] { player.Play(good); }), 400.0);  // well short of the sound's 500 ms
        EXPECT_FALSE(player.HasDevice());
    }
    {
        SoundPlayer player;
        const std::string good = Write("ok.wav", MakeWave(22050, 16, 500));
        player.Prepare(good);
        EXPECT_LT(Millis([&] { player.Play(good); }), 400.0);
        EXPECT_FALSE(player.HasDevice());
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace tarnwick
