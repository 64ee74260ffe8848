// Opening only regular files, without blocking, and reading them whole within a limit.
#include "file_read.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pakrun {

int OpenRegularFile(const QString& path, ReadOutcome* why)
{
    ReadOutcome ignored;
    // `why` may be null; the local then takes the outcome instead.
    ReadOutcome& outcome = why ? *why : ignored;
    if (path.isEmpty()) {
        outcome = ReadOutcome::Missing;
        return -1;
    }
    // Non-blocking so a FIFO opens without waiting for a writer; O_NOCTTY keeps a terminal device
    // from becoming the controlling terminal.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // errno is read straight after the failed open, before any other call can change it.
        outcome = errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
        return -1;
    }
    struct stat st;
    // A failed fstat is reported as NotRegular too.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        outcome = ReadOutcome::NotRegular;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Later reads block normally; if F_GETFL fails, the descriptor stays non-blocking.
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    outcome = ReadOutcome::Read;
    return fd;
}

ReadOutcome ReadRegularFile(const QString& path, qint64 limit, QByteArray& out)
{
    ReadOutcome outcome;
    const int fd = OpenRegularFile(path, &outcome);
    if (fd < 0) return outcome;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return ReadOutcome::Failed;
    }
    // The stat size is checked before reserve, so an oversized file allocates nothing.
    if (st.st_size > limit) {
        ::close(fd);
        return ReadOutcome::TooLarge;
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(st.st_size));
    char chunk[16384];
    outcome = ReadOutcome::Read;
    while (true) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            outcome = ReadOutcome::Failed;
            break;
        }
        if (n == 0) break;
        // The file may grow while it is read; the limit holds all the same.
        if (bytes.size() + n > limit) {
            outcome = ReadOutcome::TooLarge;
            break;
        }
        bytes.append(chunk, static_cast<qsizetype>(n));
    }
    ::close(fd);
    // `out` is untouched on every failure, including a read that failed partway.
    if (outcome == ReadOutcome::Read) out = std::move(bytes);
    return outcome;
}

}  // namespace pakrun
