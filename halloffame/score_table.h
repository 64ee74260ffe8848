// The Hall of Fame file "scores.dat": the place a score earns, recording a result, writing an
// empty table, loading the entries for display and clearing them at the player's request.
// Plain C++ and POSIX only, so the file logic can be tested and fuzzed without a display.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "board/host.h"
#include "board/text.h"

namespace tarnwick {

struct GameState;

constexpr int ScoreTableEntries = 10;
constexpr int ScoreEntryLines = 5;
constexpr int PlayerNameMaxChars = 20;    // what the name entry accepts
constexpr int PlayerNameCapacity = 200;   // bytes kept of a typed name, terminator included

constexpr const char* ScoresFileName = "scores.dat";
// A full table of ordinary entries is well under 2 KiB; a longer file is refused unread.
constexpr size_t ScoresFileLimit = 1 << 20;
constexpr const char* ScoresTempFileName = "scores.tmp";

constexpr const char* CannotReadScoresText = TARNWICK_TEXT("Message", "Cannot open file for reading!");
constexpr const char* CannotWriteScoresText = TARNWICK_TEXT("Message", "Cannot open file for writing!");
constexpr const char* CannotOpenTableText = TARNWICK_TEXT("Message", "Nu pot deschide fisierul ce contine clasamentul!");
constexpr const char* CannotOpenTableCaption = TARNWICK_TEXT("Message", "Eroare");
constexpr const char* ClearScoresQuestion = TARNWICK_TEXT("Message",
    "Are you absolutely sure that you want to clear all scores?\n ALL scores in HALL OF FAME will be "
    "deleted!");
constexpr const char* ClearScoresCaption = TARNWICK_TEXT("Message", "Warning");

// One entry as the Hall of Fame window shows it: every field a zero-terminated text of fixed
// capacity. Longer lines are cut to fit (never in the middle of a UTF-8 character).
struct ScoreEntry {
    char place[5] = {};
    char name[300] = {};
    char points[30] = {};
    char time[40] = {};
    char game[70] = {};
};

// The table the window draws: the entries read and how many there are (0 to 10).
struct ScoreDisplay {
    std::array<ScoreEntry, ScoreTableEntries> entries{};
    int32_t count = 0;
};

// --- The format, on bytes in memory -----------------------------------------------------------

// The value of a points line as the C library's atoi reads it: leading white space, an optional
// sign, then digits up to the first other character; no digits reads as 0. Values beyond the
// 32-bit range stop at its ends instead of wrapping.
int32_t ReadPoints(std::string_view line);

// Clock time used, in milliseconds, as "minutes:seconds" without leading zeros (185000 -> "3:5").
std::string FormatUsedTime(uint32_t ms);

// The place (1 to 10) a score takes in a table, or 0 when it takes none. Equal points rank the
// newer result first. Only the first ten entries count.
int PlaceInTable(std::string_view table, int32_t score);

// The five lines of a new entry, without its place line.
struct NewScoreEntry {
    std::string name;        // cut at its first line end
    int32_t score = 0;
    uint32_t usedMs = 0;
    std::string game;        // layout display name, cut at its first line end
};

// The table after inserting `entry` at `place` (1 to 10): the entries above are copied as they
// stand, the ones below renumbered, the entry pushed past place 10 dropped. Every written line
// ends with a line feed.
std::string TableWithEntry(std::string_view table, int place, const NewScoreEntry& entry);

// The empty table: places 1 to 10, each with an empty name, 0 points, time 0:0 and no game.
std::string EmptyScoreTable();

// Fills `out` from the bytes of a table the way the window reads them: up to ten entries of five
// lines, a line ending at a line feed or the end of the data (neither kept); an entry cut short
// by the end still counts, with empty fields for its missing lines.
void ReadScoreDisplay(std::string_view table, ScoreDisplay& out);

// --- The file ----------------------------------------------------------------------------------

// The steps of replacing "scores.dat"; tests stop or fail the replacement at each of them.
enum class ReplaceStep { Create, WriteLine, Sync, Close, Rename, SyncDirectory };
enum class StepOutcome {
    Go,     // carry on
    Fail,   // the step fails as a system call would
    Crash,  // the process dies here: return at once, leave every file as it is
};
using ReplaceStepHook = std::function<StepOutcome(ReplaceStep step, int index)>;

class ScoreTable {
public:
    // Files are found in `directory` (empty: the current directory). Messages go through `host`.
    explicit ScoreTable(GameHost& host, std::string directory = {});

    // The place `score` would take: 1 to 10, 0 for none, -1 when "scores.dat" cannot be read
    // (after telling the player).
    int FindPlace(int32_t score);

    // Records `name` with the score, clock time used (deadlineTicks - clockTicks) and `layoutName`
    // of the game in `g` at `place` (1 to 10). The new table is written completely to
    // "scores.tmp", synced to disk and renamed over "scores.dat", so a crash leaves the old table
    // or the new one. Returns false, with "scores.dat" untouched, on any failure.
    bool InsertEntry(int place, const std::string& name, const GameState& g,
                     const std::string& layoutName);

    // Replaces "scores.dat" with the empty table (through "scores.tmp" as well).
    bool ResetFile();

    // Fills `table` from "scores.dat". When the file cannot be read it says so and leaves
    // `table` as it was.
    bool LoadEntries(ScoreDisplay& table);

    // The "Clear all scores" command: asks first; OK writes the empty table, Cancel changes
    // nothing. Returns true when the table was cleared.
    bool ClearAllScores();

    // Called before every step of a file replacement; tests use it to fail or stop it.
    ReplaceStepHook stepHook;

private:
    std::string PathOf(const char* name) const;
    bool ReadFile(std::string& out) const;
    bool ReplaceScores(const std::string& content);
    StepOutcome Step(ReplaceStep step, int index) const;

    GameHost& host_;
    std::string directory_;
};

}  // namespace tarnwick
