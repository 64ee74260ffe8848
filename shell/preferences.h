// The game's own preferences file "tarnwick.ini" for what the game adds ("dav.dat" keeps its format).
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tarnwick {

inline constexpr const char* PreferencesFile = "tarnwick.ini";
// Limits of what is read: a longer file, line, name or value makes the whole file count as damaged.
inline constexpr size_t PreferencesFileLimit = 64 * 1024;
inline constexpr size_t PreferencesNameLimit = 64;
inline constexpr size_t PreferencesValueLimit = 512;

// One group per addition ("[window]", "[solver]", ...), "key=value" lines under it. A missing,
// damaged, oversized or special file (FIFO, directory) leaves every value at the fallback the caller
// gives; the next change then writes the whole file anew. Additions ask this unit and never open the
// file themselves.
class Preferences {
public:
    // Reads `dir`/tarnwick.ini at once.
    explicit Preferences(std::filesystem::path dir = ".");

    bool Flag(const std::string& group, const std::string& key, bool fallback) const;
    // The stored whole number when it lies in min..max, otherwise `fallback`.
    int Number(const std::string& group, const std::string& key, int fallback, int min, int max) const;
    std::string Text(const std::string& group, const std::string& key, const std::string& fallback) const;

    // Each change writes the whole file beside the old one and renames it into place. False when
    // the file could not be written (the value is kept for this run all the same), or when the
    // group, key or value cannot be stored (a name outside [A-Za-z0-9_.-], a line break, too long).
    bool SetFlag(const std::string& group, const std::string& key, bool value);
    bool SetNumber(const std::string& group, const std::string& key, int value);
    bool SetText(const std::string& group, const std::string& key, const std::string& value);

    // True when a file was there but could not be used.
    bool Damaged() const { return damaged_; }

    // The file's text as it would be written; the parser's other half, for tests and tools.
    std::string Format() const;
    // Parses a whole file; false (and `out` unchanged) unless every line is well formed.
    static bool Parse(const std::string& text, std::map<std::string, std::map<std::string, std::string>>& out);

private:
    bool Set(const std::string& group, const std::string& key, const std::string& value);
    const std::string* Find(const std::string& group, const std::string& key) const;

    std::filesystem::path file_;
    std::map<std::string, std::map<std::string, std::string>> values_;
    bool damaged_ = false;
};

}  // namespace tarnwick
