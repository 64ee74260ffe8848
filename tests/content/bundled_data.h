// Finds the bundled data files of the game for the content suites.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick::testing {

inline std::filesystem::path GameDataDir() { return std::filesystem::path(TARNWICK_DATA_DIR) / "game"; }

// The files of the game's data folder whose names end in `ext`, sorted as the game's menus list them.
inline std::vector<std::filesystem::path> BundledFiles(const std::string& ext) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(GameDataDir()))
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

inline std::string ReadAll(const std::filesystem::path& p) {
    std::string s;
    if (FILE* f = std::fopen(p.string().c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

}  // namespace tarnwick::testing
