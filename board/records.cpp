// The per-layout records file: a strict reader into a fresh book, a writer that replaces the file
// in one rename, and the keeper that turns the game's ends and new deals into records.
#include "board/records.h"


#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <system_error>
#include <unordered_set>

#include "board/play.h"
#include "board/regular_file.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

// The writer puts the new text in this file, in the records file's own directory, and then renames
// it over the records file.
constexpr const char* RecordsTempFile = "records.tmp";
// Marks an absent best score, best time or date in the file; a layout named by this sign alone is
// refused, so a name never reads as an empty field.
constexpr char None = '-';

// A name the file can hold on one line of its own, between tabs.
bool KeepableName(std::string_view name) {
    // Names longer than RecordNameLimit, empty names and names holding a tab, line break or NUL
    // are refused, since each would break the one-line, tab-separated form.
    if (name.empty() || name.size() > RecordNameLimit) return false;
    if (name == std::string_view(&None, 1)) return false;
    for (const char c : name)
        if (c == '\t' || c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

// A decimal number written the way the writer writes it: no plus sign, no leading zero, a minus
// sign only where `allowNegative`, and within [-limit, limit].
bool ParseNumber(std::string_view field, bool allowNegative, int64_t limit, int64_t& out) {
    // Eleven characters allow a sign and ten digits, so from_chars into int64 cannot overflow; the
    // limit check follows. For example "007", "-0", "+5" and "5x" are all refused, "12" is
    // accepted.
    if (field.empty() || field.size() > 11) return false;
    const bool negative = field[0] == '-';
    if (negative && !allowNegative) return false;
    const std::string_view digits = negative ? field.substr(1) : field;
    if (digits.empty() || (digits[0] == '0' && digits.size() > 1) || (negative && digits == "0")) return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc() || end != digits.data() + digits.size() || v > limit) return false;
    out = negative ? -v : v;
    return true;
}

// A lone "-" gives has = false and out = 0, which is what a fresh LayoutRecord holds, so a parse
// of formatted text compares equal to the book it came from.
bool ParseOptional(std::string_view field, bool allowNegative, int64_t limit, bool& has, int32_t& out) {
    if (field == std::string_view(&None, 1)) {
        has = false;
        out = 0;
        return true;
    }
    int64_t v = 0;
    if (!ParseNumber(field, allowNegative, limit, v)) return false;
    has = true;
    out = static_cast<int32_t>(v);
    return true;
}

// Only the shape and the ranges of month (1 to 12) and day (1 to 31) are checked; the year is not,
// and a 31st of a short month passes.
bool ValidDate(std::string_view d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[static_cast<size_t>(i)] < '0' || d[static_cast<size_t>(i)] > '9') return false;
    const int month = (d[5] - '0') * 10 + (d[6] - '0');
    const int day = (d[8] - '0') * 10 + (d[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The line must split into exactly six tab-separated fields: finding a seventh refuses it before
// it is stored, and fewer fails the count check below.
bool ParseLine(std::string_view line, LayoutRecord& r) {
    std::string_view fields[6];
    size_t n = 0, start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        if (n == 6) return false;
        fields[n++] = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (n != 6 || !KeepableName(fields[0])) return false;
    r.layout = std::string(fields[0]);
    if (!ParseNumber(fields[1], false, RecordCountLimit, r.started)) return false;
    // A line with more boards cleared than started is refused, so the book always keeps cleared
    // within started.
    if (!ParseNumber(fields[2], false, RecordCountLimit, r.cleared) || r.cleared > r.started) return false;
    if (!ParseOptional(fields[3], true, RecordScoreLimit, r.hasBestScore, r.bestScore)) return false;
    if (!ParseOptional(fields[4], false, RecordScoreLimit, r.hasBestTime, r.bestTimeLeft)) return false;
    if (fields[5] == std::string_view(&None, 1))
        r.lastDate.clear();
    else if (ValidDate(fields[5]))
        r.lastDate = std::string(fields[5]);
    else
        return false;
    return true;
}

// The writer's half of ParseOptional: a value, or the absent sign.
std::string Optional(bool has, int32_t v) { return has ? std::to_string(v) : std::string(1, None); }

// Counts stop at RecordCountLimit instead of growing past it, so every count written parses again.
void Bump(int64_t& count) {
    if (count < RecordCountLimit) ++count;
}

}  // namespace

const LayoutRecord* RecordBook::Find(std::string_view layout) const {
    for (const LayoutRecord& r : records)
        if (r.layout == layout) return &r;
    return nullptr;
}

LayoutRecord* RecordBook::Entry(std::string_view layout) {
    for (LayoutRecord& r : records)
        if (r.layout == layout) return &r;
    // Refusing unkeepable names and stopping at MaxLayoutRecords keeps the book within what
    // ParseRecords accepts, so a saved book can always be read back.
    if (!KeepableName(layout) || records.size() >= MaxLayoutRecords) return nullptr;
    records.push_back(LayoutRecord{});
    records.back().layout = std::string(layout);
    return &records.back();
}

// The version line comes first, then the records in book order, each line ending in a line feed,
// as the parser demands.
std::string FormatRecords(const RecordBook& book) {
    std::string text = std::string(RecordsVersionLine) + "\n";
    for (const LayoutRecord& r : book.records) {
        text += r.layout;
        text += '\t' + std::to_string(r.started) + '\t' + std::to_string(r.cleared) + '\t' +
                Optional(r.hasBestScore, r.bestScore) + '\t' + Optional(r.hasBestTime, r.bestTimeLeft) + '\t' +
                (r.lastDate.empty() ? std::string(1, None) : r.lastDate) + '\n';
    }
    return text;
}

bool ParseRecords(std::string_view text, RecordBook& out) {
    // Because the text must end in a line feed, find never fails inside the loop, so nl - start is
    // always a real line length.
    if (text.size() > RecordsFileLimit || text.empty() || text.back() != '\n') return false;
    RecordBook staged;
    // The views point into `text`, which outlives the loop; the first field of each line is its
    // layout name.
    std::unordered_set<std::string_view> names;
    size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        const size_t nl = text.find('\n', start);
        const std::string_view line = text.substr(start, nl - start);
        start = nl + 1;
        if (first) {
            if (line != RecordsVersionLine) return false;
            first = false;
            continue;
        }
        // Checked before each line is parsed, so exactly MaxLayoutRecords records pass and one
        // more refuses the text.
        if (staged.records.size() >= MaxLayoutRecords) return false;
        LayoutRecord r;
        if (!ParseLine(line, r) || !names.insert(line.substr(0, line.find('\t'))).second) return false;
        staged.records.push_back(std::move(r));
    }
    out = std::move(staged);
    return true;
}

RecordsRead ReadRecords(const fs::path& file, RecordBook& out) {
    std::error_code ec;
    // When exists itself fails, the file is read anyway and refused, rather than taken as missing
    // and replaced by an empty book.
    if (!fs::exists(file, ec) && !ec) return RecordsRead::Missing;
    std::string text;
    if (ReadRegularFile(file.string(), RecordsFileLimit, text) != WholeFile::Read) return RecordsRead::Refused;
    return ParseRecords(text, out) ? RecordsRead::Read : RecordsRead::Refused;
}

bool WriteRecords(const fs::path& file, const RecordBook& book) {
    return ReplaceFile(file.string(), FormatRecords(book), (file.parent_path() / RecordsTempFile).string());
}

// Returns empty when the local time cannot be had or the text is not ten characters; callers then
// leave the last date as it was.
std::string TodayDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    char text[16];
    if (std::strftime(text, sizeof text, "%Y-%m-%d", &local) != 10) return {};
    return text;
}

RecordKeeper::RecordKeeper(fs::path dir) : file_(std::move(dir) / RecordsFile) {}

// On a refusal the book keeps what this run already had, and the message is shown at most once per
// keeper.
bool RecordKeeper::Refresh(GameHost& host) {
    RecordBook read;
    switch (ReadRecords(file_, read)) {
    case RecordsRead::Read: book_ = std::move(read); return true;
    case RecordsRead::Missing: book_ = RecordBook{}; return true;
    case RecordsRead::Refused: break;
    }
    if (!refusedReported_) {
        refusedReported_ = true;
        host.ShowMessage(MsgRecordsUnreadable, CaptionRecords, MessageButtons::Ok, MessageOwner::MainWindow);
    }
    return false;
}

const RecordBook& RecordKeeper::Load(GameHost& host) {
    Refresh(host);
    return book_;
}

void RecordKeeper::Save(GameHost& host) {
    if (WriteRecords(file_, book_)) return;
    if (!writeReported_) {
        writeReported_ = true;
        host.ShowMessage(MsgRecordsUnwritable, CaptionRecords, MessageButtons::Ok, MessageOwner::MainWindow);
    }
}

// Counts the game on current_ as started but not cleared; nothing is counted when Entry returns
// null.
void RecordKeeper::CountGivenUp(const std::string& date) {
    if (LayoutRecord* r = book_.Entry(current_)) {
        Bump(r->started);
        if (!date.empty()) r->lastDate = date;
    }
}

void RecordKeeper::GameDealt(const std::string& layout, GameHost& host, const std::string& date) {
    if (underWay_) {
        // A file that cannot be read is not replaced for a game given up: only an end writes it.
        const bool readable = Refresh(host);
        CountGivenUp(date);
        if (readable) Save(host);
    }
    underWay_ = true;
    current_ = layout;
    currentEnded_ = false;
    currentCleared_ = false;
}

// A game that already ended, with no deal since and on the same layout, is played on after an undo
// and ends "again". For example a loss counts started 1, cleared 0; undo and clear gives started
// 1, cleared 1; undo and clear once more leaves cleared at 1.
void RecordKeeper::GameEnded(const GameState& g, GameHost& host, const std::string& date) {
    Refresh(host);
    const std::string layout(g.layoutPath);
    // A game loaded from a file ends on another layout than the one dealt: that one was given up.
    if (underWay_ && layout != current_) CountGivenUp(date);
    const bool again = !underWay_ && currentEnded_ && layout == current_;
    const bool won = !AnyTilePresent(g);
    if (LayoutRecord* r = book_.Entry(layout)) {
        if (!again) Bump(r->started);
        if (won && !(again && currentCleared_)) Bump(r->cleared);
        // Keeps the rule the parser enforces, so the file this writes is always readable.
        if (r->cleared > r->started) r->cleared = r->started;
        // Scores are bounded to what ParseNumber accepts before they can become a best.
        const int32_t score = std::clamp(g.score, -RecordScoreLimit, RecordScoreLimit);
        if (!r->hasBestScore || score > r->bestScore) {
            r->hasBestScore = true;
            r->bestScore = score;
        }
        if (won) {
            const int32_t left = std::clamp(g.secondsLeftAtClear, 0, RecordScoreLimit);
            if (!r->hasBestTime || left > r->bestTimeLeft) {
                r->hasBestTime = true;
                r->bestTimeLeft = left;
            }
        }
        if (!date.empty()) r->lastDate = date;
    }
    underWay_ = false;
    // Stays true once any end of this deal cleared the board, so later ends of it add no second
    // clear.
    currentCleared_ = (again && currentCleared_) || won;
    currentEnded_ = true;
    current_ = layout;
    // Written even when Refresh failed, which replaces an unreadable file with the book this run
    // knows.
    Save(host);
}

}  // namespace tarnwick
