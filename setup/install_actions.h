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
inline constexpr const char* kUninstallProgramName = "uninstall";
inline constexpr const char* kScriptNameTemplate = "DelUS-XXXXXX.sh";

// The names the manifest in `directory` lists (single file names only), the manifest itself included.
QStringList ReadManifest(const QString& directory);
// The package's files present in `directory`: regular files the manifest lists, sorted by name.
QStringList PackageFiles(const QString& directory);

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
