// Feeds arbitrary bytes to the JPEG decoder, both as a plain picture and behind the ".jsm" prefix scan.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_file.h"
#include "render/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* name : {"picture.b1", "picture.jsm"}) {
        const std::string path = tarnwick::fuzz::WriteInput(name, data, size);
        tarnwick::JpegDecoder decoder;
        decoder.Decode(path);
    }
    return 0;
}
