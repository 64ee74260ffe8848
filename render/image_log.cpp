// Appending to the picture logs in binary mode, exactly the bytes given.
#include "render/image_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarnwick {
namespace {

// Appends to a regular file only: the open does not block, so a FIFO named like a log fails at
// once (or is left alone) instead of holding the game until someone reads it.
void Append(const char* file, std::string_view text) {
    const int fd = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        while (!text.empty()) {
            const ssize_t n = ::write(fd, text.data(), text.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.remove_prefix(static_cast<size_t>(n));
        }
    }
    ::close(fd);
}

}  // namespace

void WriteImageLog(std::string_view text) { Append(ImageLogFile, text); }
void WriteErrorLog(std::string_view text) { Append(ErrorLogFile, text); }

}  // namespace tarnwick
