// Removes an installed product by its uninstall log, touching nothing the installer did not make.
#include "uninstall_core.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "install_actions.h"
#include "registry_store.h"
#include "setup_strings.h"

namespace pakrun {

namespace {

QStringList ReadLines(const QString& path)
{
    QStringList lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

QString Clean(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// Uninstall entries whose uninstaller is the one in `folder`.
QStringList EntriesFor(const RegistryStore& registry, const QString& folder)
{
    const QString uninstaller = Clean(folder + QLatin1Char('/') + QLatin1String(kUninstallProgramName));
    QStringList keys;
    for (const QString& product : registry.SubKeys(QLatin1String(kUninstallKey))) {
        const QString key = QLatin1String(kUninstallKey) + QLatin1Char('\\') + product;
        for (const auto& [name, data] : registry.Values(key)) {
            if (name == QLatin1String("UninstallString") && !data.isEmpty() && Clean(data) == uninstaller) keys << key;
        }
    }
    return keys;
}

}  // namespace

UninstallResult UndoInstallation(const QString& logPath, RegistryStore& registry, const QString& applicationsFolder)
{
    UninstallResult result;
    const QString folder = Clean(QFileInfo(logPath).absolutePath());
    const QString apps = applicationsFolder.isEmpty() ? QString() : Clean(applicationsFolder);
    const QStringList lines = ReadLines(logPath);

    for (const QString& key : EntriesFor(registry, folder)) registry.RemoveKey(key);

    for (const QString& line : lines) {
        const QFileInfo info(line);
        if (!info.isFile() && !info.isSymLink()) continue;
        const bool ours = Clean(info.absolutePath()) == folder || line.endsWith(QLatin1String(".desktop"));
        if (!ours) continue;
        if (QFile::remove(line)) result.removed << line;
        else result.kept << line;
    }
    if (QFile::remove(logPath)) result.removed << logPath;

    // Folders last, and only when empty: the program group (named by a line inside it that is no file)
    // and the program folder itself.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QFileInfo info(*it);
        QString dir;
        if (info.isDir() && Clean(*it) == folder) dir = folder;
        else if (!info.exists() && !apps.isEmpty() && Clean(QFileInfo(info.absolutePath()).absolutePath()) == apps) dir = Clean(info.absolutePath());
        if (dir.isEmpty() || !QFileInfo(dir).isDir()) continue;
        if (QDir(dir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) && QDir().rmdir(dir)) result.removed << dir;
    }
    return result;
}

QString InstalledProductName(const QString& logPath, const RegistryStore& registry)
{
    const QString folder = Clean(QFileInfo(logPath).absolutePath());
    for (const QString& key : EntriesFor(registry, folder)) {
        for (const auto& [name, data] : registry.Values(key)) {
            if (name == QLatin1String("DisplayName") && !data.isEmpty()) return data;
        }
    }
    SetupStrings strings;
    if (ReadSetupStrings(folder + QLatin1Char('/') + QLatin1String(kStringsFileName), strings)) return strings.At(0);
    return QString();
}

}  // namespace pakrun
