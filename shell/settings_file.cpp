// Reads and rewrites "dav.dat", one record per layout keyed by the layout's display name.
#include "shell/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "board/regular_file.h"
#include "shell/shell_texts.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

// The complete lines of a file, without their line feeds; a last line without one is dropped.
// False when the file cannot be read whole: missing, no regular file (a FIFO would block), longer
// than the limit, or a read failed.
bool ReadLines(const fs::path& file, std::vector<std::string>& lines) {
    std::string text;
    if (ReadRegularFile(file.string(), SettingsFileLimit, text) != WholeFile::Read) return false;
    size_t start = 0;
    for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return true;
}

std::string FirstField(const std::string& line) { return line.substr(0, line.find('#')); }

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `data` to `file` and flushes it to disk before closing. The open does not block, so a
// FIFO in the temporary file's place fails at once instead of waiting for a reader.
bool WriteDurably(const fs::path& file, const std::string& data) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    return ok;
}

void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ParseSettingsLine(const std::string& line, SettingsRecord& out) {
    if (line.size() > SettingsLineLimit) return false;
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t hash = line.find('#', start);
        std::string f = line.substr(start, hash == std::string::npos ? std::string::npos : hash - start);
        if (f.size() > SettingsFieldLimit) f.resize(SettingsFieldLimit);
        fields.push_back(std::move(f));
        if (hash == std::string::npos) break;
        start = hash + 1;
    }
    if (fields.size() != 5) return false;
    // The level is the number the field starts with; a carriage return or other tail ends it.
    const std::string& level = fields[4];
    size_t i = 0;
    while (i < level.size() && level[i] == ' ') ++i;
    if (i >= level.size() || level[i] < '1' || level[i] > '3') return false;
    if (i + 1 < level.size() && level[i + 1] >= '0' && level[i + 1] <= '9') return false;
    out.layoutName = fields[0];
    out.tilesetPath = fields[1];
    out.tilesetImagePath = fields[2];
    out.backgroundPath = fields[3];
    out.difficulty = level[i] - '0';
    return true;
}

std::string FormatSettingsLine(const SettingsRecord& r) {
    return r.layoutName + "#" + r.tilesetPath + "#" + r.tilesetImagePath + "#" + r.backgroundPath + "#" +
           std::to_string(r.difficulty) + "\n";
}

void ReadSettings(GameState& g, const std::string& layoutName, const fs::path& dir) {
    std::vector<std::string> lines;
    if (!ReadLines(dir / SettingsFile, lines)) return;
    for (const std::string& line : lines) {
        SettingsRecord r;
        if (!ParseSettingsLine(line, r) || r.layoutName != layoutName) continue;
        CopyPath(g.tilesetPath, r.tilesetPath.c_str());
        CopyPath(g.tilesetImagePath, r.tilesetImagePath.c_str());
        CopyPath(g.backgroundPath, r.backgroundPath.c_str());
        g.difficulty = r.difficulty;
    }
}

void WriteSettings(const GameState& g, const std::string& layoutName, GameHost& host, const fs::path& dir) {
    SettingsRecord r;
    r.layoutName = layoutName;
    r.tilesetPath = g.tilesetPath;
    r.tilesetImagePath = g.tilesetImagePath;
    r.backgroundPath = g.backgroundPath;
    r.difficulty = g.difficulty;
    const std::string record = FormatSettingsLine(r);

    const fs::path target = dir / SettingsFile;
    const fs::path temp = dir / SettingsTempFile;
    std::error_code ec;
    std::string content;
    if (fs::exists(target, ec)) {
        std::vector<std::string> lines;
        if (!ReadLines(target, lines)) {
            // Never replace a file that could not be read: its records would be lost.
            host.ShowMessage(MsgCannotOpenForWriting, "", MessageButtons::Ok, MessageOwner::None);
            return;
        }
        bool matched = false;
        for (const std::string& line : lines) {
            if (FirstField(line) == layoutName) {
                content += record;
                matched = true;
            } else {
                content += line;
                content += '\n';
            }
        }
        if (!matched) content += record;
    } else {
        content = record;
    }

    if (!WriteDurably(temp, content)) {
        host.ShowMessage(MsgCannotOpenForWriting, "", MessageButtons::Ok, MessageOwner::None);
        fs::remove(temp, ec);
        return;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        host.ShowMessage(MsgCannotRename, "", MessageButtons::Ok, MessageOwner::None);
        fs::remove(temp, ec);
        return;
    }
    SyncDirectory(dir);
}

}  // namespace tarnwick
