// The installation proper: registering for removal, moving the package's files, the uninstall log,
// the shortcuts, starting the product, abandoning, and the installer's own removal afterwards.
#pragma once

#include <QString>
#include <QStringList>

#include "setup_platform.h"
#include "wizard_state.h"

class QProgressBar;

namespace pakrun {

// The list of the package's own files, one name a line, written by the packaging step. Only the files
// it names are moved or deleted, so running the installer from a folder with other files is safe.
inline constexpr const char* kManifestName = "package.lst";
inline constexpr const char* kUninstallLogName = "uninst.log";
// Beside the log: the size and SHA-256 of every file as it was installed, one "size sum path" a line,
// so that the uninstaller can tell a file the game or the player has changed since from a shipped one.
inline constexpr const char* kInstalledSumsName = "uninst.sums";
inline constexpr const char* kUninstallProgramName = "uninstall";
inline constexpr const char* kScriptNameTemplate = "DelUS-XXXXXX.sh";

// The names a manifest's bytes list (single file names only, each once), the manifest itself first.
QStringList ParseManifest(const QByteArray& bytes);
// The names the manifest in `directory` lists; empty when it is missing, no regular file or longer
// than kManifestLimit.
QStringList ReadManifest(const QString& directory);
// The package's files present in `directory`: regular files the manifest lists, sorted by name.
QStringList PackageFiles(const QString& directory);

struct InstalledFile {
    QString path;
    qint64 size = 0;
    QByteArray sha256;  // lower-case hexadecimal
};
QString FormatInstalledFile(const InstalledFile& f);
// False for a line that is not "size sum path" with a 64-digit lower-case sum.
bool ParseInstalledFile(const QString& line, InstalledFile& out);

// Appends `line` and a line feed to the file at `path` by replacing the file with its old content
// and the new line, so an interrupted append never tears the log; does nothing if it cannot be
// read or written.
void AppendLogLine(const QString& path, const QString& line);

// The two bars of the progress page; either may be null.
struct InstallBars {
    QProgressBar* file = nullptr;     // steps of the current file
    QProgressBar* overall = nullptr;  // files done
};

// Registers, moves, logs, links, starts the product and schedules the installer's removal.
void RunInstall(WizardState& state, SetupPlatform& platform, InstallBars bars);
// Deletes the package's files from the source directory and schedules the installer's removal.
void AbandonInstall(WizardState& state, SetupPlatform& platform);
// Writes the self-removal script into the temporary folder and starts it. Returns the script's path,
// or an empty text when it could not be written or started.
QString ScheduleSelfRemoval(SetupPlatform& platform);
// The script's text: delete the installer (retrying while it is busy), remove its folder if it is
// empty, then delete the script itself.
QString SelfRemovalScriptText(const QString& setupProgram, const QString& scriptPath);

}  // namespace pakrun
