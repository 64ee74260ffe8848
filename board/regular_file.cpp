// Opening only regular files, without blocking, and reading them whole within a limit.
#include "board/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>

namespace tarnwick {

// Returns a descriptor or -1 with errno set; an empty path is refused with ENOENT before any
// system call is made.
int OpenRegularFile(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    // O_NONBLOCK keeps the open from waiting for a FIFO's writer, and O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // errno is set after close, which could otherwise change it; a failed fstat reports EINVAL
        // just like a directory or FIFO.
        errno = EINVAL;
        return -1;
    }
    // Reads of a regular file never wait anyway; clearing the flag keeps the stream's reads plain.
    const int flags = ::fcntl(fd, F_GETFL);
    // When F_GETFL fails, the descriptor is still returned, but it stays non-blocking.
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::FILE* OpenRegularStream(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "rb");
    // On success the stream owns the descriptor and fclose releases it; on failure it is closed
    // here.
    if (!f) ::close(fd);
    return f;
}

namespace {

// Shared by the string and byte-vector overloads; Buffer needs reserve, size, insert at end and
// move assignment.
template <class Buffer>
WholeFile ReadWhole(const std::string& path, size_t limit, Buffer& out) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return WholeFile::CannotOpen;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return WholeFile::ReadFailed;
    }
    // The size is checked before any allocation: with limit 1000 and a 1500-byte file, the result
    // is TooLarge and nothing is reserved.
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        return WholeFile::TooLarge;
    }
    Buffer text;
    try {
        text.reserve(static_cast<size_t>(st.st_size));
    } catch (const std::bad_alloc&) {
        ::close(fd);
        // An allocation failure is reported as TooLarge, not ReadFailed.
        return WholeFile::TooLarge;
    }
    char chunk[16384];
    WholeFile result = WholeFile::Read;
    while (true) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            result = WholeFile::ReadFailed;
            break;
        }
        if (n == 0) break;
        // The file may grow while it is read; the limit holds all the same.
        if (text.size() + static_cast<size_t>(n) > limit) {
            result = WholeFile::TooLarge;
            break;
        }
        text.insert(text.end(), chunk, chunk + n);
    }
    ::close(fd);
    // A partial or failed read never reaches `out`.
    if (result == WholeFile::Read) out = std::move(text);
    return result;
}

}  // namespace

WholeFile ReadRegularFile(const std::string& path, size_t limit, std::string& out) {
    return ReadWhole(path, limit, out);
}

WholeFile ReadRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
    return ReadWhole(path, limit, out);
}

bool ReplaceFile(const std::string& path, const std::string& text, const std::string& tempName) {
    const std::string temp = tempName.empty() ? path + ".tmp" : tempName;
    // O_TRUNC discards whatever an earlier failed attempt left in the temporary file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte write counts as failure so the loop cannot spin forever.
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    // close runs even after a failed write, and its own error also fails the call.
    if (::close(fd) != 0) ok = false;
    // Any failure removes the temporary file and leaves `path` untouched.
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename reaches the disk with the directory; the new file is complete either way.
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent, so the current directory is synced instead.
    if (dir.empty()) dir = ".";
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    // A failed directory sync is ignored, because the rename has already succeeded.
    return true;
}

}  // namespace tarnwick
