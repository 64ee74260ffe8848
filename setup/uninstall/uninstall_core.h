// Undoing an installation: deletes what the installer's "uninst.log" lists and its registry entry.
#pragma once

#include <QString>
#include <QStringList>

namespace pakrun {

class RegistryStore;

struct UninstallResult {
    QStringList removed;  // files and folders deleted
    QStringList kept;     // listed files that could not be deleted
};

// Undoes the installation whose log is at `logPath`. Deletes the listed files that lie in the log's own
// folder and the listed desktop entries, the log itself, the uninstall registry entries that point at
// this folder's uninstaller, the program group folder inside `applicationsFolder` once it is empty,
// and the program folder once it is empty. Never deletes a folder that still holds anything, so the
// player's own files (scores, settings, saved games) and the folder holding them stay.
UninstallResult UndoInstallation(const QString& logPath, RegistryStore& registry, const QString& applicationsFolder);

// The product's name: the uninstall entry's display name, or the name the strings file beside the log
// gives, or an empty text.
QString InstalledProductName(const QString& logPath, const RegistryStore& registry);

}  // namespace pakrun
