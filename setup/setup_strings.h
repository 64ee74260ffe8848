// The installer's strings file "uninstall2.log": every text the wizard shows, read into a numbered table.
#pragma once

#include <QString>
#include <QStringList>

namespace pakrun {

inline constexpr const char* kStringsFileName = "uninstall2.log";
// Longest line kept; the rest of a longer line is dropped so later entries keep their numbers.
inline constexpr int kMaxLineLength = 998;
// The table grows as needed up to this many entries; the wizard uses 0 to 51.
inline constexpr int kMaxEntries = 4096;

struct SetupStrings {
    QStringList entries;

    // Entry `n`, or an empty text when the file has no such entry.
    QString At(int n) const { return n >= 0 && n < entries.size() ? entries[n] : QString(); }
    bool Has(int n) const { return n >= 0 && n < entries.size(); }
};

// Parses the file's bytes: two decimal numbers (the second is a count of non-empty lines to pass over),
// those lines, then one entry per non-empty line. Returns false when the numbers are missing.
bool ParseSetupStrings(const QByteArray& bytes, SetupStrings& out);

// Reads the file at `path`; false when it cannot be read, is no regular file, is longer than
// kStringsFileLimit, or lacks its leading numbers.
bool ReadSetupStrings(const QString& path, SetupStrings& out);

// True when the table holds everything the wizard cannot label its pages without: entries 0 to 38 and 50,
// with the product name and the program group usable as single file names.
bool SetupStringsComplete(const SetupStrings& s);

// The file part of an entry naming a file (after its last backslash or slash).
QString FileOfEntry(const QString& entry);

// True for a text that names one entry of a folder: not empty, not "." or "..", no separator.
bool IsSingleName(const QString& name);

// Page texts, joined from entries and the product name (entry 0).
namespace texts {
QString WelcomeSentence(const SetupStrings& s);     // 1, product, [space, 51], 2
QString WelcomeTitle(const SetupStrings& s);        // 33, product
QString DestinationWhere(const SetupStrings& s);    // 5, product
QString DestinationBrowse(const SetupStrings& s);   // 6, product, 7, 8, 9
QString DestinationFolder(const SetupStrings& s);   // 10, product, 11, 12, 13
QString BrowseButton(const SetupStrings& s);        // 8, "..."
QString ShortcutsIntro(const SetupStrings& s);      // 21, product, 22
QString StartMenuBox(const SetupStrings& s);        // 24, product, 25
QString DesktopBox(const SetupStrings& s);          // 26, product, 27
QString FinishNote(const SetupStrings& s);          // 28, 29, 30, product, 31
// Entry `n` where the file has it (the files of other languages), else the English `english`.
QString Own(const SetupStrings& s, int n, const char* english);
}  // namespace texts

}  // namespace pakrun
