// Tileset, layout and background files of the working directory: the scan and the lists kept for the menus.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/host.h"
#include "shell/shell_texts.h"

namespace tarnwick {

// Longest name or caption an entry keeps (a 264-byte field with its terminator).
inline constexpr size_t ListEntryLimit = 263;
// Longest first line read from a tileset or layout file.
inline constexpr size_t FirstLineLimit = 998;

// One kind of file: its names in scan order, the menu captions, and the command ids given.
struct FileList {
    explicit FileList(int first) : firstId(first), lastId(first - 1) {}
    int firstId;
    int lastId;                          // firstId + count - 1; below firstId while nothing was listed
    std::vector<std::string> files;      // file names, relative to the working directory
    std::vector<std::string> captions;   // menu captions (layouts: the display names)

    bool Owns(int id) const { return id >= firstId && id <= lastId; }
    int Count() const { return static_cast<int>(files.size()); }
};

struct FileLists {
    FileList tilesets{TilesetFirstId};
    FileList layouts{LayoutFirstId};
    FileList backgrounds{BackgroundFirstId};

    // Display name of the layout at a 1-based index; empty outside the list.
    std::string LayoutName(int layoutIndex) const;
};

// Regular files of `dir` whose names end in `extension` (".til"), letter case ignored, sorted by name.
std::vector<std::string> ScanDirectory(const std::filesystem::path& dir, std::string_view extension);

// The first line of a file without its line end, at most FirstLineLimit characters read and
// ListEntryLimit kept; false when the file cannot be opened or read, or is no regular file.
bool ReadFirstLine(const std::filesystem::path& file, std::string& line);

// Builds the three lists from `dir`. Reports every problem in a message box; false when the game
// cannot start (no tileset or no layout file, or the first one cannot be read). No background
// file is not fatal: the list stays empty.
bool BuildFileLists(FileLists& lists, GameHost& host, const std::filesystem::path& dir);

}  // namespace tarnwick
