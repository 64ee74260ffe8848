// Reads "tarnwick.ini" whole into a staging table and rewrites it whole on every change.
#include "shell/preferences.h"

#include <charconv>

#include "board/regular_file.h"

namespace tarnwick {

namespace {

// Names of groups and keys are 1 to 64 characters from [A-Za-z0-9_.-], so a name can never hold
// '=', '[', ']' or a space that would make the written file parse differently.
bool IsName(const std::string& s) {
    if (s.empty() || s.size() > PreferencesNameLimit) return false;
    for (const char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// A value may be empty and may hold '=' or '#'; only line breaks and NUL are refused, since each
// value must stay on its own line.
bool IsValue(const std::string& s) {
    if (s.size() > PreferencesValueLimit) return false;
    for (const char c : s)
        if (c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

}  // namespace

// Everything goes into `staged` first, so one bad line leaves `out` as it was; a key repeated
// within a group keeps its last value.
bool Preferences::Parse(const std::string& text, std::map<std::string, std::map<std::string, std::string>>& out) {
    if (text.size() > PreferencesFileLimit) return false;
    std::map<std::string, std::map<std::string, std::string>> staged;
    std::string group;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line feed still counts; `start` then passes the end and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Lines ending in CR LF are read like lines ending in LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[') {
            // "[" alone fails here, since its last character is '['; "[]" fails next, as an empty
            // group is no name.
            if (line.back() != ']') return false;
            group = line.substr(1, line.size() - 2);
            if (!IsName(group)) return false;
            continue;
        }
        const size_t eq = line.find('=');
        // A key line before any group, or a line without '=', makes the whole file fail.
        if (group.empty() || eq == std::string::npos) return false;
        // The key ends at the first '=', so "a = b" gives the key "a ", which fails IsName.
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (!IsName(key) || !IsValue(value)) return false;
        staged[group][key] = value;
    }
    out = std::move(staged);
    return true;
}

Preferences::Preferences(std::filesystem::path dir) : file_(std::move(dir) / PreferencesFile) {
    std::string text;
    switch (ReadRegularFile(file_.string(), PreferencesFileLimit, text)) {
    case WholeFile::Read:
        // When parsing fails, `values_` stays empty, so every getter returns its fallback.
        damaged_ = !Parse(text, values_);
        break;
    case WholeFile::CannotOpen: {
        // A missing file is the first run; anything else in its place is damage.
        std::error_code ec;
        // Only a path that is not there at all counts as a first run; a dangling link or a
        // directory counts as damage.
        damaged_ = std::filesystem::symlink_status(file_, ec).type() != std::filesystem::file_type::not_found;
        break;
    }
    case WholeFile::TooLarge:
    case WholeFile::ReadFailed:
        damaged_ = true;
        break;
    }
}

const std::string* Preferences::Find(const std::string& group, const std::string& key) const {
    const auto g = values_.find(group);
    if (g == values_.end()) return nullptr;
    const auto k = g->second.find(key);
    return k == g->second.end() ? nullptr : &k->second;
}

bool Preferences::Flag(const std::string& group, const std::string& key, bool fallback) const {
    const std::string* v = Find(group, key);
    if (!v) return fallback;
    // Only these four spellings count; "yes" or "TRUE" gives the fallback.
    if (*v == "true" || *v == "1") return true;
    if (*v == "false" || *v == "0") return false;
    return fallback;
}

int Preferences::Number(const std::string& group, const std::string& key, int fallback, int min, int max) const {
    const std::string* v = Find(group, key);
    if (!v || v->empty()) return fallback;
    int n = 0;
    const char* first = v->data();
    const char* last = v->data() + v->size();
    // from_chars takes a leading '-' but not '+' or spaces. "12x" stops before the end, and a
    // value beyond int range sets `ec`, so both give the fallback; "7" with 0..5 also does.
    const auto [end, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || end != last || n < min || n > max) return fallback;
    return n;
}

std::string Preferences::Text(const std::string& group, const std::string& key, const std::string& fallback) const {
    const std::string* v = Find(group, key);
    return v ? *v : fallback;
}

// Groups and keys come out in sorted map order with a blank line between groups; comments in the
// read file are not kept.
std::string Preferences::Format() const {
    std::string text;
    for (const auto& [group, keys] : values_) {
        if (!text.empty()) text += '\n';
        text += "[" + group + "]\n";
        for (const auto& [key, value] : keys) text += key + "=" + value + "\n";
    }
    return text;
}

bool Preferences::Set(const std::string& group, const std::string& key, const std::string& value) {
    if (!IsName(group) || !IsName(key) || !IsValue(value)) return false;
    // The value is stored before the write, so it holds for this run even when the write fails.
    values_[group][key] = value;
    if (!ReplaceFile(file_.string(), Format())) return false;
    // The whole file has just been replaced by a well-formed one, so earlier damage no longer
    // applies.
    damaged_ = false;
    return true;
}

bool Preferences::SetFlag(const std::string& group, const std::string& key, bool value) {
    return Set(group, key, value ? "true" : "false");
}

bool Preferences::SetNumber(const std::string& group, const std::string& key, int value) {
    return Set(group, key, std::to_string(value));
}

bool Preferences::SetText(const std::string& group, const std::string& key, const std::string& value) {
    return Set(group, key, value);
}

}  // namespace tarnwick
