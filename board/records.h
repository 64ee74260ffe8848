// The player's record on each layout: games started and cleared, best score, best time left and the
// date of the last game, kept in "records.dat" beside the settings. A text file: a version line,
// then one tab-separated line per layout, keyed by the layout's file name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/game_state.h"
#include "board/host.h"
#include "board/text.h"

namespace tarnwick {

inline constexpr const char* RecordsFile = "records.dat";
inline constexpr const char* RecordsVersionLine = "Tarnwick layout records 1";
// Far beyond the largest book the limits below allow.
inline constexpr size_t RecordsFileLimit = size_t{2} << 20;
inline constexpr size_t MaxLayoutRecords = 4096;
inline constexpr size_t RecordNameLimit = 263;
inline constexpr int64_t RecordCountLimit = 999999999;
inline constexpr int32_t RecordScoreLimit = 999999999;

inline constexpr const char* MsgRecordsUnreadable = TARNWICK_TEXT("Message",
    "Your layout records in \"records.dat\" cannot be read, so they are not shown.\n"
    "The file is kept as it is until your next game ends.");
inline constexpr const char* MsgRecordsUnwritable =
    TARNWICK_TEXT("Message", "Your layout records cannot be saved in \"records.dat\".");
inline constexpr const char* CaptionRecords = TARNWICK_TEXT("Message", "Records");

struct LayoutRecord {
    std::string layout;        // the layout's file name
    int64_t started = 0;       // games dealt on it that ended or were given up
    int64_t cleared = 0;       // of those, the boards cleared (never above `started`)
    bool hasBestScore = false;
    int32_t bestScore = 0;     // the best final score, time bonus included
    bool hasBestTime = false;
    int32_t bestTimeLeft = 0;  // seconds of the allowance left on the fastest cleared board
    std::string lastDate;      // "YYYY-MM-DD" of the last game, empty before any

    friend bool operator==(const LayoutRecord&, const LayoutRecord&) = default;
};

struct RecordBook {
    std::vector<LayoutRecord> records;  // in the order they were first made

    const LayoutRecord* Find(std::string_view layout) const;
    // The record of `layout`, made when missing; null when the name cannot be kept or the book is full.
    LayoutRecord* Entry(std::string_view layout);
    friend bool operator==(const RecordBook&, const RecordBook&) = default;
};

// The whole text of a book; a parse of it gives the same book back.
std::string FormatRecords(const RecordBook& book);
// Parses a whole records file into `out` (changed only on success). Every field is checked and
// bounded; anything else (another version, a short or broken line, a duplicate layout, a missing
// final line feed, too many records) refuses the whole text.
bool ParseRecords(std::string_view text, RecordBook& out);

enum class RecordsRead { Read, Missing, Refused };
// Reads `file`: Missing when there is none; Refused for a file that is damaged, too large, or no
// regular file (a FIFO, a directory); `out` changes only on Read.
RecordsRead ReadRecords(const std::filesystem::path& file, RecordBook& out);
// Writes the book beside `file` and renames it into place; false (nothing replaced) on failure.
bool WriteRecords(const std::filesystem::path& file, const RecordBook& book);

// Today's local date as "YYYY-MM-DD".
std::string TodayDate();

// The events of a game as the records count them. A game dealt is under way until it ends or a
// new game replaces it; each changes the file at once. A file that cannot be read is reported
// once and left alone until the next game ends, which writes what this run has seen over it.
class RecordKeeper {
public:
    explicit RecordKeeper(std::filesystem::path dir = ".");

    // The book as the file holds it now; the one this run knows when the file cannot be read.
    const RecordBook& Load(GameHost& host);

    // A new game was dealt on `layout`: a game still under way is counted as given up.
    void GameDealt(const std::string& layout, GameHost& host, const std::string& date = TodayDate());
    // The end-of-game step of the game on `g.layoutPath`, before it clears the score.
    void GameEnded(const GameState& g, GameHost& host, const std::string& date = TodayDate());

    bool GameUnderWay() const { return underWay_; }
    const std::filesystem::path& File() const { return file_; }

private:
    // Reads the file into the book; false while it cannot be read.
    bool Refresh(GameHost& host);
    void CountGivenUp(const std::string& date);
    void Save(GameHost& host);

    std::filesystem::path file_;
    RecordBook book_;
    bool refusedReported_ = false;
    bool writeReported_ = false;
    bool underWay_ = false;      // a game dealt has not ended yet
    std::string current_;        // the layout of the game dealt last
    bool currentEnded_ = false;  // that game has reached an end once (an undo may play it on)
    bool currentCleared_ = false;
};

}  // namespace tarnwick
