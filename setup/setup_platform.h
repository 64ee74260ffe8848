// What the installer asks of the desktop: special folders, the folder chooser and starting programs.
// The wizard and the install actions reach the desktop only through this class, so tests can record
// what would be started instead of starting it.
#pragma once

#include <QString>

class QWidget;

namespace pakrun {

class SetupPlatform {
public:
    virtual ~SetupPlatform() = default;

    // The user's applications menu folder (freedesktop "applications" in the data home).
    virtual QString ProgramsFolder();
    // The user's desktop folder.
    virtual QString DesktopFolder();
    // Where the self-removal script is written.
    virtual QString TempFolder();
    // Full path of the running installer program.
    virtual QString RunningProgram();
    // The folder chooser; returns the chosen directory or an empty text.
    virtual QString ChooseFolder(QWidget* owner, const QString& title);
    // Starts `program` detached with `workingDirectory` as its current directory.
    virtual bool StartProgram(const QString& program, const QString& workingDirectory);
    // Starts the shell script detached at the lowest priority, in the root directory.
    virtual bool StartScript(const QString& script);
};

}  // namespace pakrun
