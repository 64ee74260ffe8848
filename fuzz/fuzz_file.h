// Readers take file names, so each fuzz input is written to a private scratch file first. The
// scratch directory lives in memory when it can, so flushes to disk do not set the pace.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tarnwick::fuzz {

inline std::string ScratchDir() {
    static std::string dir = [] {
        std::atexit([] { std::filesystem::remove_all(ScratchDir()); });
        char shm[] = "/dev/shm/tarnwick-fuzz-XXXXXX";
        if (const char* d = mkdtemp(shm)) return std::string(d);
        char tmpl[] = "/tmp/tarnwick-fuzz-XXXXXX";
        const char* d = mkdtemp(tmpl);
        return std::string(d ? d : "/tmp");
    }();
    return dir;
}

inline std::string WriteInput(const char* name, const uint8_t* data, size_t size) {
    const std::string path = ScratchDir() + "/" + name;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

}  // namespace tarnwick::fuzz
