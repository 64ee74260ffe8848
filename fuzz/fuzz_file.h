// Readers take file names, so each fuzz input is written to a private scratch file first. The
// scratch directory lives in memory when it can, so flushes to disk do not set the pace.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace tarnwick::fuzz {

inline std::string ScratchDir() {
    // Never destroyed, so that the removal at exit can still read it.
    static const std::string* dir = [] {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string made = std::string(base) + "/tarnwick-fuzz-XXXXXX";
            if (mkdtemp(made.data())) {
                std::atexit([] {
                    std::error_code ec;
                    std::filesystem::remove_all(ScratchDir(), ec);
                });
                return new std::string(made);
            }
        }
        __builtin_trap();
    }();
    return *dir;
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
