// The Hall of Fame file: its line format on bytes in memory, and the file operations that read it
// and replace it crash-safely.
#include "halloffame/score_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "board/game_state.h"
#include "board/regular_file.h"

namespace tarnwick {

namespace {

// Walks a text one line at a time; a line includes its line feed when it has one.
class LineReader {
public:
    explicit LineReader(std::string_view data) : data_(data) {}

    bool Next(std::string_view& line) {
        if (pos_ >= data_.size()) return false;
        size_t end = data_.find('\n', pos_);
        end = end == std::string_view::npos ? data_.size() : end + 1;
        line = data_.substr(pos_, end - pos_);
        pos_ = end;
        return true;
    }

private:
    std::string_view data_;
    size_t pos_ = 0;
};

// Copies a line as it stands and makes sure it ends with a line feed, so that a last line
// without one cannot run into the line written after it.
void AppendLine(std::string& out, std::string_view line) {
    out.append(line);
    if (line.empty() || line.back() != '\n') out.push_back('\n');
}

std::string_view CutAtLineEnd(std::string_view text) {
    size_t end = text.find_first_of("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

bool IsAtoiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Copies `text` into a fixed field, cut to its capacity at a character boundary.
template <size_t N>
void CopyField(char (&field)[N], std::string_view text) {
    size_t n = std::min(text.size(), N - 1);
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    text.copy(field, n);
    field[n] = '\0';
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

int32_t ReadPoints(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && IsAtoiSpace(line[i])) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
        negative = line[i] == '-';
        ++i;
    }
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        if (value > limit) value = limit;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

std::string FormatUsedTime(uint32_t ms) {
    return std::to_string(ms / 60000u) + ":" + std::to_string((ms / 1000u) % 60u);
}

int PlaceInTable(std::string_view table, int32_t score) {
    LineReader reader(table);
    std::string_view place, name, points, time, game;
    for (int counter = 1; counter <= ScoreTableEntries; ++counter) {
        if (!reader.Next(place) || !reader.Next(name) || !reader.Next(points)) return 0;
        if (score >= ReadPoints(points)) return counter;
        if (!reader.Next(time) || !reader.Next(game)) return 0;
    }
    return 0;
}

std::string TableWithEntry(std::string_view table, int place, const NewScoreEntry& entry) {
    if (place < 1 || place > ScoreTableEntries) return std::string(table);
    LineReader reader(table);
    std::string out;
    std::string_view line;
    int counter = 1;
    bool ended = false;

    // The entries above the new one, as they stand. An entry the data cuts short ends the copy
    // without counting, so nothing is written after a torn entry.
    while (counter < place && !ended) {
        int copied = 0;
        for (; copied < ScoreEntryLines; ++copied) {
            if (!reader.Next(line)) {
                ended = true;
                break;
            }
            AppendLine(out, line);
        }
        if (copied == ScoreEntryLines) ++counter;
    }

    if (counter == place) {
        out += std::to_string(counter) + "\n";
        out.append(CutAtLineEnd(entry.name)).push_back('\n');
        out += std::to_string(entry.score) + "\n";
        out += FormatUsedTime(entry.usedMs) + "\n";
        out.append(CutAtLineEnd(entry.game)).push_back('\n');
        ++counter;
    }

    // The entries below move down one place; the one pushed past the last place is left out.
    while (counter <= ScoreTableEntries && !ended) {
        if (!reader.Next(line)) break;
        out += std::to_string(counter) + "\n";
        for (int k = 1; k < ScoreEntryLines; ++k) {
            if (!reader.Next(line)) {
                ended = true;
                break;
            }
            AppendLine(out, line);
        }
        ++counter;
    }
    return out;
}

std::string EmptyScoreTable() {
    std::string out;
    for (int place = 1; place <= ScoreTableEntries; ++place) {
        out += std::to_string(place) + "\n\n0\n0:0\n\n";
    }
    return out;
}

void ReadScoreDisplay(std::string_view table, ScoreDisplay& out) {
    ScoreDisplay fresh;
    size_t pos = 0;
    bool endSeen = false;
    auto readLine = [&](std::string_view& line) {
        if (endSeen) {
            line = {};
            return;
        }
        size_t end = table.find('\n', pos);
        if (end == std::string_view::npos) {
            line = table.substr(pos);
            pos = table.size();
            endSeen = true;
        } else {
            line = table.substr(pos, end - pos);
            pos = end + 1;
        }
    };
    std::string_view line;
    for (ScoreEntry& e : fresh.entries) {
        readLine(line);
        CopyField(e.place, line);
        readLine(line);
        CopyField(e.name, line);
        readLine(line);
        CopyField(e.points, line);
        readLine(line);
        CopyField(e.time, line);
        readLine(line);
        CopyField(e.game, line);
        ++fresh.count;
        if (endSeen) break;
    }
    out = fresh;
}

ScoreTable::ScoreTable(GameHost& host, std::string directory)
    : host_(host), directory_(std::move(directory)) {}

std::string ScoreTable::PathOf(const char* name) const {
    return directory_.empty() ? std::string(name) : directory_ + "/" + name;
}

bool ScoreTable::ReadFile(std::string& out) const {
    // Only a regular file within the limit counts as read: a directory, FIFO or device in its
    // place, or a read that fails part way, is a table that cannot be read, never an empty one.
    return ReadRegularFile(PathOf(ScoresFileName), ScoresFileLimit, out) == WholeFile::Read;
}

StepOutcome ScoreTable::Step(ReplaceStep step, int index) const {
    return stepHook ? stepHook(step, index) : StepOutcome::Go;
}

bool ScoreTable::ReplaceScores(const std::string& content) {
    const std::string temp = PathOf(ScoresTempFileName);
    const std::string target = PathOf(ScoresFileName);
    auto tell = [&] {
        host_.ShowMessage(CannotWriteScoresText, "", MessageButtons::Ok, MessageOwner::None);
        return false;
    };
    // A failure after "scores.tmp" exists removes it; "scores.dat" has not been touched.
    auto abandon = [&](int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return tell();
    };

    StepOutcome o = Step(ReplaceStep::Create, 0);
    if (o == StepOutcome::Crash) return false;
    // Not blocking: a FIFO in the temporary file's place fails at once instead of waiting for a reader.
    int fd = o == StepOutcome::Fail
                 ? -1
                 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return tell();

    LineReader reader(content);
    std::string_view line;
    for (int index = 0; reader.Next(line); ++index) {
        o = Step(ReplaceStep::WriteLine, index);
        if (o == StepOutcome::Crash) {
            ::close(fd);
            return false;
        }
        if (o == StepOutcome::Fail || !WriteAll(fd, line)) return abandon(fd);
    }

    o = Step(ReplaceStep::Sync, 0);
    if (o == StepOutcome::Crash) {
        ::close(fd);
        return false;
    }
    if (o == StepOutcome::Fail || ::fsync(fd) != 0) return abandon(fd);

    o = Step(ReplaceStep::Close, 0);
    if (o == StepOutcome::Crash) {
        ::close(fd);
        return false;
    }
    int closed = ::close(fd);
    if (o == StepOutcome::Fail || closed != 0) return abandon(-1);

    o = Step(ReplaceStep::Rename, 0);
    if (o == StepOutcome::Crash) return false;
    if (o == StepOutcome::Fail || std::rename(temp.c_str(), target.c_str()) != 0) {
        return abandon(-1);
    }

    // Makes the rename itself durable. The table is complete either way, so a failure here is
    // not reported.
    o = Step(ReplaceStep::SyncDirectory, 0);
    if (o == StepOutcome::Crash) return false;
    if (o == StepOutcome::Go) {
        int dir = ::open(directory_.empty() ? "." : directory_.c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

int ScoreTable::FindPlace(int32_t score) {
    std::string table;
    if (!ReadFile(table)) {
        host_.ShowMessage(CannotReadScoresText, "", MessageButtons::Ok, MessageOwner::None);
        return -1;
    }
    return PlaceInTable(table, score);
}

bool ScoreTable::InsertEntry(int place, const std::string& name, const GameState& g,
                             const std::string& layoutName) {
    if (place < 1 || place > ScoreTableEntries) return false;
    std::string table;
    if (!ReadFile(table)) {
        host_.ShowMessage(CannotReadScoresText, "", MessageButtons::Ok, MessageOwner::None);
        return false;
    }
    NewScoreEntry entry{name, g.score, g.deadlineTicks - g.clockTicks, layoutName};
    return ReplaceScores(TableWithEntry(table, place, entry));
}

bool ScoreTable::ResetFile() { return ReplaceScores(EmptyScoreTable()); }

bool ScoreTable::LoadEntries(ScoreDisplay& table) {
    std::string bytes;
    if (!ReadFile(bytes)) {
        host_.ShowMessage(CannotOpenTableText, CannotOpenTableCaption, MessageButtons::Ok,
                          MessageOwner::None);
        return false;
    }
    ReadScoreDisplay(bytes, table);
    return true;
}

bool ScoreTable::ClearAllScores() {
    MessageAnswer answer = host_.ShowMessage(ClearScoresQuestion, ClearScoresCaption,
                                             MessageButtons::OkCancel, MessageOwner::MainWindow);
    if (answer != MessageAnswer::Ok) return false;
    return ResetFile();
}

}  // namespace tarnwick
