// The desktop parts the installer uses: freedesktop folders, Qt's folder dialog, detached processes.
#include "setup_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>

namespace pakrun {

QString SetupPlatform::ProgramsFolder()
{
    // Qt returns an empty text when the location cannot be determined.
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

QString SetupPlatform::DesktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString SetupPlatform::TempFolder() { return QDir::tempPath(); }

QString SetupPlatform::RunningProgram() { return QCoreApplication::applicationFilePath(); }

QString SetupPlatform::ChooseFolder(QWidget* owner, const QString& title)
{
    // Opens at the home folder and shows folders only; cancelling yields an empty text.
    return QFileDialog::getExistingDirectory(owner, title, QDir::homePath(), QFileDialog::ShowDirsOnly);
}

bool SetupPlatform::StartProgram(const QString& program, const QString& workingDirectory)
{
    // The program gets no arguments; false means it could not be started.
    return QProcess::startDetached(program, {}, workingDirectory);
}

bool SetupPlatform::StartScript(const QString& script)
{
    // Runs "nice -n 19 sh script" from "/", so the script's current directory is not the
    // installer's folder.
    return QProcess::startDetached(QStringLiteral("nice"), {QStringLiteral("-n"), QStringLiteral("19"), QStringLiteral("sh"), script},
                                   QStringLiteral("/"));
}

}  // namespace pakrun
