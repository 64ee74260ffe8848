// Feeds arbitrary bytes to the tileset reader and asks for every face name it stored.
#include <cstdint>
#include <string>

#include "board/tileset.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tarnwick::NullHost host;
    static tarnwick::Tileset ts;
    const std::string path = tarnwick::fuzz::WriteInput("faces.til", data, size);
    tarnwick::ReadTilesetFile(ts, host, path);
    size_t total = 0;
    for (int f = -1; f <= ts.entryCount; ++f) total += tarnwick::FaceName(ts, f).size();
    return total == static_cast<size_t>(-1);
}
