// Scans the working directory for tilesets, layouts and backgrounds and keeps their names and captions.
#include "shell/file_lists.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "board/regular_file.h"
#include "render/picture_density.h"
#include "shell/shell_texts.h"

namespace tarnwick {

namespace fs = std::filesystem;

std::string FileLists::LayoutName(int layoutIndex) const {
    if (layoutIndex < 1 || layoutIndex > static_cast<int>(layouts.captions.size())) return {};
    return layouts.captions[static_cast<size_t>(layoutIndex - 1)];
}

namespace {

bool EndsWithNoCase(const std::string& name, std::string_view ext) {
    if (name.size() < ext.size()) return false;
    const size_t off = name.size() - ext.size();
    for (size_t i = 0; i < ext.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[off + i])) !=
            std::tolower(static_cast<unsigned char>(ext[i])))
            return false;
    }
    return true;
}

std::string Cut(std::string s) {
    if (s.size() > ListEntryLimit) s.resize(ListEntryLimit);
    return s;
}

// Reads the captions of `names`; the first unreadable file fails the kind, a later one ends the list.
bool ReadCaptions(FileList& list, GameHost& host, const fs::path& dir, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        std::string caption;
        if (!ReadFirstLine(dir / name, caption)) {
            host.ShowMessage(MsgCannotOpenListFile, host.AppName());
            if (list.files.empty()) return false;
            break;
        }
        list.files.push_back(Cut(name));
        list.captions.push_back(std::move(caption));
    }
    list.lastId = list.firstId + list.Count() - 1;
    return true;
}

}  // namespace

std::vector<std::string> ScanDirectory(const fs::path& dir, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return names;
    for (const fs::directory_entry& e : it) {
        std::error_code fec;
        if (!e.is_regular_file(fec)) continue;
        std::string name = e.path().filename().string();
        // A "name@2x.ext" file is the sharper drawing of "name.ext", not an entry of its own.
        if (EndsWithNoCase(name, extension) && !IsDoubleDensityName(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool ReadFirstLine(const fs::path& file, std::string& line) {
    // The listing saw a regular file, but the name may stand for something else by now.
    std::FILE* in = OpenRegularStream(file.string());
    if (!in) return false;
    std::string text;
    int c;
    // A line ends at a carriage return or a line feed, so a caption never carries a line end
    // into the menu, the title or the settings record.
    while (text.size() < FirstLineLimit && (c = std::fgetc(in)) != EOF && c != '\n' && c != '\r')
        text.push_back(static_cast<char>(c));
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) return false;
    line = Cut(std::move(text));
    return true;
}

bool BuildFileLists(FileLists& lists, GameHost& host, const fs::path& dir) {
    lists = FileLists{};

    const std::vector<std::string> tilesets = ScanDirectory(dir, ".til");
    if (tilesets.empty()) {
        host.ShowMessage(MsgNoTilesets, host.AppName());
        return false;
    }
    if (!ReadCaptions(lists.tilesets, host, dir, tilesets)) return false;

    const std::vector<std::string> layouts = ScanDirectory(dir, ".lev");
    if (layouts.empty()) {
        host.ShowMessage(MsgNoLayouts, host.AppName());
        return false;
    }
    if (!ReadCaptions(lists.layouts, host, dir, layouts)) return false;

    const std::vector<std::string> backgrounds = ScanDirectory(dir, ".b1");
    if (backgrounds.empty()) {
        // Both the menu pass and the list pass of the build report the missing backgrounds.
        host.ShowMessage(MsgNoBackgrounds, host.AppName());
        host.ShowMessage(MsgNoBackgrounds, host.AppName());
        return true;
    }
    for (const std::string& name : backgrounds) {
        lists.backgrounds.files.push_back(Cut(name));
        lists.backgrounds.captions.push_back(Cut(name));
    }
    lists.backgrounds.lastId = lists.backgrounds.firstId + lists.backgrounds.Count() - 1;
    return true;
}

}  // namespace tarnwick
