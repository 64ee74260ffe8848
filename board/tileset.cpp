// Reading ".til" files: a caption line, then one face per line (four integers and a name).
#include "board/tileset.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "board/layout.h"
#include "board/regular_file.h"

namespace tarnwick {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads one decimal integer after any white space, line feeds included; values beyond 32 bits
// are held at the nearest limit. False at the end of the file or before anything else.
bool ReadInt(std::FILE* f, int32_t& out) {
    int c = std::fgetc(f);
    while (c != EOF && IsBlank(c)) c = std::fgetc(f);
    if (c == EOF) return false;
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = std::fgetc(f);
    }
    if (c == EOF || c < '0' || c > '9') {
        if (c != EOF) std::ungetc(c, f);
        return false;
    }
    long long v = 0;
    while (c != EOF && c >= '0' && c <= '9') {
        if (v <= static_cast<long long>(INT32_MAX) + 1) v = v * 10 + (c - '0');
        c = std::fgetc(f);
    }
    if (c != EOF) std::ungetc(c, f);
    if (negative) v = -v;
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    out = static_cast<int32_t>(v);
    return true;
}

}  // namespace

bool ReadTilesetFile(Tileset& ts, GameHost& host, const std::string& path) {
    ts.entryCount = 0;
    auto cannotRead = [&] {
        ts.entryCount = 0;
        host.ShowMessage(MsgCannotOpenForReading, path, MessageButtons::Ok, MessageOwner::None);
        return false;
    };
    // Only a regular file is read: a FIFO would block, a directory opens but cannot be read.
    File file(OpenRegularStream(path));
    if (!file) return cannotRead();
    std::FILE* f = file.get();

    // The caption line is skipped whole, however long it is, so that its tail is never read as faces.
    int c = std::fgetc(f);
    while (c != EOF && c != '\n') c = std::fgetc(f);
    if (c == EOF) return std::ferror(f) ? cannotRead() : true;

    while (ts.entryCount < MaxTilesetEntries) {
        int32_t v[4];
        bool complete = true;
        for (int32_t& n : v) {
            if (!ReadInt(f, n)) {
                complete = false;
                break;
            }
        }
        if (!complete) break;

        // The name is everything up to the line feed, blanks and carriage return kept; a line
        // that the end of the file cuts off is not a face. Longer names are cut to fit.
        char name[FaceNameCapacity];
        size_t len = 0;
        c = std::fgetc(f);
        while (c != EOF && c != '\n') {
            if (len < FaceNameCapacity - 1) name[len++] = static_cast<char>(c);
            c = std::fgetc(f);
        }
        if (c == EOF) break;
        name[len] = '\0';

        TilesetEntry& e = ts.entries[++ts.entryCount];
        e.srcX = v[0];
        e.srcY = v[1];
        e.srcWidth = v[2];
        e.srcHeight = v[3];
        std::memcpy(e.name, name, len + 1);
    }
    // A read that failed part way is no end of the file: nothing of it counts.
    if (std::ferror(f)) return cannotRead();
    return true;
}

std::string FaceName(const Tileset& ts, int32_t face) {
    if (face < 0 || face >= ts.entryCount || face >= MaxTilesetEntries) return {};
    return ts.entries[face + 1].name;
}

}  // namespace tarnwick
