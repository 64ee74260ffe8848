// Opening the game's data files safely: only regular files are read, and opening never blocks.
// A FIFO named like a data file would otherwise wait for a writer forever, a device such as
// /dev/zero would never end, and a directory opens but fails on the first read.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

// Opens `path` for reading when it names a regular file (symbolic links followed). The open does
// not wait for a FIFO's writer, and the kind of file is checked on the opened descriptor, so the
// name cannot be swapped for something else between the check and the reading. Returns a
// blocking, close-on-exec descriptor, or -1 with errno set (EINVAL for anything but a regular file).
int OpenRegularFile(const std::string& path);

// The same as a binary stdio stream; null when it cannot be opened or is no regular file.
std::FILE* OpenRegularStream(const std::string& path);

enum class WholeFile {
    Read,        // `out` holds the whole file
    CannotOpen,  // missing, unreadable, or not a regular file
    TooLarge,    // longer than the limit (checked before anything is allocated)
    ReadFailed,  // a read failed after the open
};

// Reads the whole regular file at `path`, at most `limit` bytes; `out` changes only on Read.
WholeFile ReadRegularFile(const std::string& path, size_t limit, std::string& out);
WholeFile ReadRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>& out);

// Replaces the file at `path` with `text`: writes the temporary file `temp` beside it ("path.tmp"
// when empty), flushes it to disk and renames it over `path`, so a crash leaves the old file or
// the new one, never a torn one. The temporary file is opened without blocking and without
// following a link (a FIFO or a link in its place fails at once) and removed on failure. False
// when any step failed; `path` is then unchanged.
bool ReplaceFile(const std::string& path, const std::string& text, const std::string& temp = {});

}  // namespace tarnwick
