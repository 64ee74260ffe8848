// The per-layout settings record "dav.dat": tileset, face picture, background and difficulty.
#pragma once

#include <filesystem>
#include <string>

#include "board/game_state.h"
#include "board/host.h"

namespace tarnwick {

inline constexpr size_t SettingsLineLimit = 1999;
inline constexpr size_t SettingsFieldLimit = 999;
// The file is read whole: room for 500 records of the longest kind. A longer file is not read.
inline constexpr size_t SettingsFileLimit = 1 << 20;

// The record for one layout as it stands in the file.
struct SettingsRecord {
    std::string layoutName;
    std::string tilesetPath;
    std::string tilesetImagePath;
    std::string backgroundPath;
    int difficulty = 1;
};

// Parses one line (without its line feed). False for a line that is not a whole record: other
// than five fields, or a difficulty that is not 1, 2 or 3. Fields are cut to SettingsFieldLimit.
bool ParseSettingsLine(const std::string& line, SettingsRecord& out);
std::string FormatSettingsLine(const SettingsRecord& r);

// Applies the last complete record whose key is `layoutName` (exact match) to `g`: tileset,
// face picture and background names (cut to the path fields) and the difficulty. A missing file
// changes nothing.
void ReadSettings(GameState& g, const std::string& layoutName, const std::filesystem::path& dir = ".");

// Stores the current choices of `g` as the record of `layoutName`. The new file is written in
// full beside the old one, flushed to disk and renamed over it, so a crash leaves either the old
// or the new file. Failures are reported in a box without owner.
void WriteSettings(const GameState& g, const std::string& layoutName, GameHost& host,
                   const std::filesystem::path& dir = ".");

}  // namespace tarnwick
