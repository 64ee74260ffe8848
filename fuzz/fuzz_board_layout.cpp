// Feeds arbitrary bytes to the layout reader, then sorts and scans what it accepted.
#include <cstdint>
#include <memory>
#include <string>

#include "board/layout.h"
#include "board/rules.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tarnwick::NullHost host;
    static auto g = std::make_unique<tarnwick::GameState>();
    const std::string path = tarnwick::fuzz::WriteInput("layout.lev", data, size);
    g->boardWidth = 1024;
    g->boardHeight = 768;
    if (tarnwick::LoadLayout(*g, host, path)) {
        tarnwick::SortLayerTiles(*g);
        tarnwick::ResetBoard(*g);
        tarnwick::AnyPairLeft(*g);
    }
    return 0;
}
