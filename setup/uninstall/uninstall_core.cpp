// Removes an installed product by its uninstall log, touching nothing the installer did not make
// and nothing the player has made or changed since.
#include "uninstall_core.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "file_read.h"
#include "install_actions.h"
#include "registry_store.h"
#include "setup_language.h"
#include "setup_strings.h"

namespace pakrun {

namespace {

// The absolute form of a path, without "." or ".." parts. Built by hand: to Qt a relative name that
// starts with ':' would be one of the program's resources.
QString Clean(const QString& path)
{
    return QDir::cleanPath(path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path);
}

// The folder of a clean absolute path ("/" for the root).
QString Parent(const QString& clean) { return clean.left(std::max<qsizetype>(clean.lastIndexOf(QLatin1Char('/')), 1)); }

}  // namespace

QStringList ParseLogLines(const QByteArray& bytes)
{
    QStringList lines;
    for (const QByteArray& raw : bytes.split('\n')) {
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

LoggedPlace PlaceOfLoggedPath(const QString& line, const QString& folder, const QString& apps, const QString& desktop)
{
    const QString where = Parent(Clean(line));
    if (where == folder) return LoggedPlace::ProgramFolder;
    if (!line.endsWith(QLatin1String(".desktop"))) return LoggedPlace::Elsewhere;
    if (!desktop.isEmpty() && where == desktop) return LoggedPlace::LinkFolder;
    // A program group folder directly inside the applications folder.
    if (!apps.isEmpty() && where != apps && Parent(where) == apps) return LoggedPlace::LinkFolder;
    return LoggedPlace::Elsewhere;
}

namespace {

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

// The latest record of every installed file, by its cleaned path. An unreadable sums file gives none.
QHash<QString, InstalledFile> ReadSums(const QString& path)
{
    QHash<QString, InstalledFile> sums;
    QByteArray bytes;
    if (ReadRegularFile(path, kLogFileLimit, bytes) != ReadOutcome::Read) return sums;
    for (const QString& line : ParseLogLines(bytes)) {
        InstalledFile f;
        if (ParseInstalledFile(line, f)) sums.insert(Clean(f.path), f);
    }
    return sums;
}

// True when `path` is still exactly the file that was installed.
bool Unchanged(const QString& path, const InstalledFile& record)
{
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    QCryptographicHash sum(QCryptographicHash::Sha256);
    qint64 size = 0;
    char chunk[65536];
    bool ok = true;
    while (true) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        size += n;
        if (size > record.size) break;
        sum.addData(QByteArrayView(chunk, n));
    }
    ::close(fd);
    return ok && size == record.size && sum.result().toHex() == record.sha256;
}

// A player's file, or one changed since installation, which the uninstaller leaves where it is.
bool BelongsToThePlayer(const QString& path, const QHash<QString, InstalledFile>& sums)
{
    const auto record = sums.constFind(Clean(path));
    if (record == sums.constEnd()) return IsPlayerFileName(QFileInfo(path).fileName());
    return !Unchanged(path, *record);
}

}  // namespace

bool IsPlayerFileName(const QString& name)
{
    static const char* const names[] = {"scores.dat", "scores.tmp", "dav.dat", "dav.tmp"};
    for (const char* n : names) {
        if (name == QLatin1String(n)) return true;
    }
    return name.endsWith(QLatin1String(".twk"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".twk.tmp"), Qt::CaseInsensitive);
}

UninstallResult UndoInstallation(const QString& logPath, RegistryStore& registry, const QString& applicationsFolder,
                                 const QString& desktopFolder)
{
    UninstallResult result;
    const QString folder = Clean(QFileInfo(logPath).absolutePath());
    const QString apps = applicationsFolder.isEmpty() ? QString() : Clean(applicationsFolder);
    const QString desktop = desktopFolder.isEmpty() ? QString() : Clean(desktopFolder);
    QByteArray logBytes;
    if (ReadRegularFile(logPath, kLogFileLimit, logBytes) != ReadOutcome::Read) {
        result.logUnreadable = true;
        return result;
    }
    const QStringList lines = ParseLogLines(logBytes);
    const QString sumsPath = folder + QLatin1Char('/') + QLatin1String(kInstalledSumsName);
    const QHash<QString, InstalledFile> sums = ReadSums(sumsPath);

    for (const QString& key : EntriesFor(registry, folder)) registry.RemoveKey(key);

    for (const QString& line : lines) {
        const LoggedPlace place = PlaceOfLoggedPath(line, folder, apps, desktop);
        if (place == LoggedPlace::Elsewhere) continue;
        // The path as judged, with no ".." left for a linked folder on the way to lead elsewhere.
        const QString path = Clean(line);
        const QFileInfo info(path);
        if (!info.isFile() && !info.isSymLink()) continue;
        if (place == LoggedPlace::ProgramFolder) {
            if (result.playerFiles.contains(path)) continue;
            if (!info.isSymLink() && BelongsToThePlayer(path, sums)) {
                result.playerFiles << path;
                continue;
            }
        }
        if (QFile::remove(path)) result.removed << path;
        else if (!result.kept.contains(path)) result.kept << path;
    }
    if (QFile::remove(logPath)) result.removed << logPath;
    if (QFile::remove(sumsPath)) result.removed << sumsPath;

    // Folders last, and only when empty: the program group (named by a line inside it that is no file)
    // and the program folder itself.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString path = Clean(*it);
        const QFileInfo info(path);
        QString dir;
        if (info.isDir() && path == folder) dir = folder;
        else if (!info.exists() && !apps.isEmpty() && Parent(Parent(path)) == apps) dir = Parent(path);
        if (dir.isEmpty() || !QFileInfo(dir).isDir()) continue;
        if (QDir(dir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) && QDir().rmdir(dir)) result.removed << dir;
    }
    if (QFileInfo(folder).isDir()) {
        result.leftFolder = folder;
        result.leftFiles = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    return result;
}

UninstallTexts LoadUninstallTexts(const QString& dir, const QStringList& wanted)
{
    UninstallTexts texts;
    const QString language = ChooseSetupLanguage(wanted, SetupLanguagesIn(dir));
    SetupStrings s;
    if (language.isEmpty() || !ReadSetupStrings(dir + QLatin1Char('/') + StringsFileFor(language), s)) return texts;
    QString* fields[] = {&texts.caption, &texts.someProgram, &texts.noLog, &texts.question, &texts.questionDetail,
                         &texts.unreadable, &texts.removed, &texts.removedButKept, &texts.folderLeft};
    // All of them or none, so that a file without them never mixes two languages.
    for (int n = 0; n < static_cast<int>(std::size(fields)); ++n)
        if (!s.Has(kUninstallFirstEntry + n) || s.At(kUninstallFirstEntry + n) == QLatin1String("-")) return texts;
    for (int n = 0; n < static_cast<int>(std::size(fields)); ++n) *fields[n] = s.At(kUninstallFirstEntry + n);
    return texts;
}

QString FinalMessage(const QString& product, const QString& logPath, const UninstallResult& result,
                     const UninstallTexts& texts)
{
    if (result.logUnreadable) return QString(texts.unreadable).replace(QLatin1String("%1"), logPath);
    QString text = result.kept.isEmpty()
                       ? QString(texts.removed).replace(QLatin1String("%1"), product)
                       : QString(texts.removedButKept).replace(QLatin1String("%1"), product) + QLatin1Char('\n') +
                             result.kept.join(QLatin1Char('\n'));
    if (!result.leftFolder.isEmpty()) {
        text += QStringLiteral("\n\n") + QString(texts.folderLeft).replace(QLatin1String("%1"), result.leftFolder) +
                QLatin1Char('\n') + result.leftFiles.join(QLatin1Char('\n'));
    }
    return text;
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
