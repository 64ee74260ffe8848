// Tileset files: the caption and the list of face rectangles with their names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/host.h"

namespace tarnwick {

inline constexpr int MaxTilesetEntries = 100;
inline constexpr int FaceNameCapacity = 100;  // 99 characters and the terminator

struct TilesetEntry {
    int32_t srcX = 0;
    int32_t srcY = 0;
    int32_t srcWidth = 0;
    int32_t srcHeight = 0;
    char name[FaceNameCapacity] = {};
};

// Entry 0 is never used: face f is entry f + 1.
struct Tileset {
    std::array<TilesetEntry, MaxTilesetEntries + 1> entries{};
    int32_t entryCount = 0;
};

// Fills `entries` and `entryCount` from a ".til" file; false (with a message, `entryCount` 0) when it
// cannot be opened or read, or names anything but a regular file.
bool ReadTilesetFile(Tileset& ts, GameHost& host, const std::string& path);

// The name of a face, for the hover label; empty for a face outside the table.
std::string FaceName(const Tileset& ts, int32_t face);

}  // namespace tarnwick
