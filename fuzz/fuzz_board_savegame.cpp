// Feeds arbitrary bytes to the saved-game reader over a small layout and tileset of its own, then
// saves whatever it accepted and reads that back, which must succeed.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "board/rules.h"
#include "board/savegame.h"
#include "fuzz/fuzz_file.h"

namespace {

// The saved games name "f.lev" and "f.til" relative to the scratch directory.
const bool kReady = [] {
    if (chdir(tarnwick::fuzz::ScratchDir().c_str()) != 0) return false;
    const std::string layout =
        "Fuzz board\n0 4\n2 2 0 0\n2 2 0 0\n2 2 0 0\n100 80 60\n"
        "0 100 100 48 66\n0 148 100 48 66\n1 124 133 48 66\n0 196 100 48 66\n";
    const std::string tiles = "Fuzz faces\n0 0 40 56 a\n40 0 40 56 b\n80 0 40 56 c\n120 0 40 56 d\n";
    tarnwick::fuzz::WriteInput("f.lev", reinterpret_cast<const uint8_t*>(layout.data()), layout.size());
    tarnwick::fuzz::WriteInput("f.til", reinterpret_cast<const uint8_t*>(tiles.data()), tiles.size());
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tarnwick::NullHost host;
    static auto g = std::make_unique<tarnwick::GameState>();
    static auto tileset = std::make_unique<tarnwick::Tileset>();
    if (!kReady) return 0;
    g->boardWidth = 1024;
    g->boardHeight = 768;
    const std::string path = tarnwick::fuzz::WriteInput("game.twk", data, size);
    if (tarnwick::LoadGame(*g, host, *tileset, path)) {
        tarnwick::AnyPairLeft(*g);
        const std::string again = tarnwick::fuzz::ScratchDir() + "/again.twk";
        if (!tarnwick::SaveGame(*g, host, again) || !tarnwick::LoadGame(*g, host, *tileset, again)) std::abort();
    }
    return 0;
}
