// Reading the installer's files safely: only regular files, never blocking on the open, and whole
// files only within a stated limit. A FIFO named like the strings file or the log would otherwise
// hold the installer for ever, and a device such as /dev/zero would never end.
#pragma once

#include <QByteArray>
#include <QString>

namespace pakrun {

// Limits of the files read whole. Each is far beyond what the installer ever writes or ships.
inline constexpr qint64 kStringsFileLimit = 1 << 20;    // "uninstall2.log": about 60 short lines
inline constexpr qint64 kManifestLimit = 1 << 20;       // "package.lst": one name a line
inline constexpr qint64 kLogFileLimit = 16 << 20;       // "uninst.log" and "uninst.sums", after many installs
inline constexpr qint64 kRegistryFileLimit = 16 << 20;  // the registry store's INI file
inline constexpr qint64 kPictureFileLimit = 64 << 20;   // the pages' pictures and icon

enum class ReadOutcome {
    Read,        // the whole file is in `out`
    Missing,     // there is no such file
    NotRegular,  // a directory, FIFO, device or socket
    TooLarge,    // longer than the limit (checked before anything is allocated)
    Failed,      // cannot be opened for another reason, or a read failed
};

// Opens `path` for reading when it names a regular file (symbolic links followed). The open does
// not wait for a FIFO's writer and the kind is checked on the opened descriptor, so the name
// cannot be swapped between check and use. Returns a blocking, close-on-exec descriptor or -1.
int OpenRegularFile(const QString& path, ReadOutcome* why = nullptr);

// Reads the whole regular file at `path`, at most `limit` bytes; `out` changes only on Read.
ReadOutcome ReadRegularFile(const QString& path, qint64 limit, QByteArray& out);

}  // namespace pakrun
