// Undoing an installation: deletes what the installer's "uninst.log" lists and its registry entry.
#pragma once

#include <QString>
#include <QStringList>

namespace pakrun {

class RegistryStore;

struct UninstallResult {
    QStringList removed;      // files and folders deleted
    QStringList kept;         // listed files that could not be deleted
    QStringList playerFiles;  // listed files left on purpose: the game or the player changed them
    QString leftFolder;       // the program folder, when it stays because it still holds something
    QStringList leftFiles;    // what that folder still holds, by name
    bool logUnreadable = false;  // the log is no regular file or too long: nothing was touched
};

// The non-empty lines of the log's (or the sums') bytes, without their line ends.
QStringList ParseLogLines(const QByteArray& bytes);

// Where a logged path lies, judged by the path alone (relative paths from the current directory),
// with `folder`, `apps` and `desktop` given as clean absolute paths (or empty): directly in the
// program folder, a desktop entry in a folder the installer writes links into (the desktop folder,
// or a program group folder directly inside the applications folder), or elsewhere. Only the first
// two are ever deleted.
enum class LoggedPlace { ProgramFolder, LinkFolder, Elsewhere };
LoggedPlace PlaceOfLoggedPath(const QString& line, const QString& folder, const QString& apps, const QString& desktop);

// The files the game writes for the player in its folder: the Hall of Fame, the settings and saved
// games (with the temporary files they are rewritten through).
bool IsPlayerFileName(const QString& name);

// Undoes the installation whose log is at `logPath`:
// - a listed file in the log's own folder is deleted only when it is still the file that was
//   installed (same size and SHA-256 as "uninst.sums" recorded); one changed since is the player's
//   and stays. Without a record, the game's player files stay and the rest goes;
// - a listed ".desktop" file is deleted only inside the folders the installer writes links into: a
//   program group folder directly inside `applicationsFolder`, or `desktopFolder`;
// - the log, the sums, the uninstall registry entries that point at this folder's uninstaller, the
//   program group folder once empty and the program folder once empty go too.
// Nothing else is touched; a folder that still holds anything stays.
UninstallResult UndoInstallation(const QString& logPath, RegistryStore& registry, const QString& applicationsFolder,
                                 const QString& desktopFolder);

// The uninstaller's texts ("%1", "%2" filled in where it shows them). The strings file of another
// language carries them as entries 59 to 67; without them the English below is used.
struct UninstallTexts {
    QString caption = QStringLiteral("Uninstall %1");
    QString someProgram = QStringLiteral("the program");
    QString noLog = QStringLiteral("There is no \"uninst.log\" beside this program, so there is nothing to remove.");
    QString question = QStringLiteral("Remove %1 from this computer?");
    QString questionDetail = QStringLiteral(
        "The files it was installed with and its shortcuts are deleted; your scores, settings, saved games and files "
        "changed since the installation stay.");
    QString unreadable = QStringLiteral(
        "The uninstall log \"%1\" cannot be read: it is not a plain file, or it is far too long. Nothing was removed.");
    QString removed = QStringLiteral("%1 was removed.");
    QString removedButKept = QStringLiteral("%1 was removed, but these files could not be deleted:");
    QString folderLeft = QStringLiteral(
        "The folder \"%1\" was left in place because it still holds your own files (scores, settings, saved games, "
        "and files changed since the installation):");
};
inline constexpr int kUninstallFirstEntry = 59;

// The texts in the first of the desktop's languages `wanted` with a complete strings file in `dir`
// ("uninstall2_<language>.log", as the installer chooses it), else the English ones.
UninstallTexts LoadUninstallTexts(const QString& dir, const QStringList& wanted);

// What the uninstaller tells the player at the end: what was removed, what could not be, and
// which folder was left and why.
QString FinalMessage(const QString& product, const QString& logPath, const UninstallResult& result,
                     const UninstallTexts& texts = {});

// The product's name: the uninstall entry's display name, or the name the strings file beside the log
// gives, or an empty text.
QString InstalledProductName(const QString& logPath, const RegistryStore& registry);

}  // namespace pakrun
