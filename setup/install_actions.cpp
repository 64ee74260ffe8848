// Install actions: everything the installer changes on the machine happens here.
#include "install_actions.h"

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QProgressBar>
#include <QSet>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "desktop_link.h"
#include "file_read.h"
#include "registry_store.h"

namespace pakrun {

QString ComposeDestination(const QString& baseDirectory, const QString& folder)
{
    const bool hasSeparator = !baseDirectory.isEmpty() && baseDirectory.endsWith(QLatin1Char('/'));
    return baseDirectory + (hasSeparator ? QString() : QStringLiteral("/")) + folder;
}

QStringList ParseManifest(const QByteArray& bytes)
{
    QStringList names;
    QSet<QString> seen;
    names << QLatin1String(kManifestName);
    seen.insert(names.first());
    for (const QByteArray& line : bytes.split('\n')) {
        QString name = QString::fromUtf8(line);
        while (name.endsWith(QLatin1Char('\r'))) name.chop(1);
        if (IsSingleName(name) && !seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

QStringList ReadManifest(const QString& directory)
{
    QByteArray bytes;
    if (ReadRegularFile(directory + QLatin1Char('/') + QLatin1String(kManifestName), kManifestLimit, bytes) != ReadOutcome::Read) {
        return {};
    }
    return ParseManifest(bytes);
}

QStringList PackageFiles(const QString& directory)
{
    const QStringList listed = ReadManifest(directory);
    const QSet<QString> wanted(listed.begin(), listed.end());
    QStringList files;
    const QDir dir(directory);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // A link to a device is listed with the files; only regular files belong to a package.
        if (wanted.contains(name) && QFileInfo(dir.filePath(name)).isFile()) files << name;
    }
    return files;
}

void AppendLogLine(const QString& path, const QString& line)
{
    // The whole log with the new line is written beside the old one, flushed to disk and renamed
    // over it, so a crash or power cut leaves the log with or without the new line, never half of
    // it. A last line torn by an earlier program keeps a line of its own.
    // A log that is there but cannot be read whole (no regular file, too long, a failed read) is
    // left alone rather than replaced by its last line.
    QByteArray content;
    const ReadOutcome read = ReadRegularFile(path, kLogFileLimit, content);
    if (read != ReadOutcome::Read && read != ReadOutcome::Missing) return;
    if (!content.isEmpty() && !content.endsWith('\n')) content.append('\n');
    content.append(line.toUtf8()).append('\n');

    const QFileInfo target(path);
    const QByteArray temp =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".pakrun-part"));
    // Not blocking: a FIFO in the temporary file's place fails at once instead of waiting for a reader.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return;
    qsizetype done = 0;
    bool ok = true;
    while (ok && done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, static_cast<size_t>(content.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += n;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temp.constData());
        return;
    }
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

namespace {

namespace fs = std::filesystem;

fs::path PathOf(const QString& p) { return fs::path(p.toStdString()); }

bool IsRunningProgram(const QString& file, SetupPlatform& platform)
{
    const QString running = QFileInfo(platform.RunningProgram()).canonicalFilePath();
    return !running.isEmpty() && QFileInfo(file).canonicalFilePath() == running;
}

enum class CopyResult { Copied, SameFile, Failed };

// Copies the bytes of `in` into `out`, feeding them to `sum` as well.
bool CopyBytes(int in, int out, QCryptographicHash& sum)
{
    char chunk[65536];
    while (true) {
        const ssize_t n = ::read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        sum.addData(QByteArrayView(chunk, n));
        ssize_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(out, chunk + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            done += w;
        }
    }
}

// Copies `from` over `to` through a temporary file beside it, so a busy program file at `to` (a game
// still running from an earlier installation) is replaced rather than written into. Only a regular
// file is copied (a FIFO in the package would hold the installer on its open); its permissions go
// with it. `record` receives the copy's size and SHA-256, which the uninstaller compares later.
CopyResult ReplaceCopy(const QString& from, const QString& to, InstalledFile& record)
{
    std::error_code ec;
    if (fs::equivalent(PathOf(from), PathOf(to), ec) && !ec) return CopyResult::SameFile;
    const int in = OpenRegularFile(from);
    if (in < 0) return CopyResult::Failed;
    struct stat st;
    if (::fstat(in, &st) != 0) {
        ::close(in);
        return CopyResult::Failed;
    }
    const QFileInfo target(to);
    const QByteArray temp =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".pakrun-part"));
    const int out = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0600);
    if (out < 0) {
        ::close(in);
        return CopyResult::Failed;
    }
    QCryptographicHash sum(QCryptographicHash::Sha256);
    bool ok = CopyBytes(in, out, sum) && ::fchmod(out, st.st_mode & 07777) == 0;
    ::close(in);
    ok = ::close(out) == 0 && ok;
    if (!ok || ::rename(temp.constData(), QFile::encodeName(to).constData()) != 0) {
        ::unlink(temp.constData());
        return CopyResult::Failed;
    }
    record.path = to;
    record.size = static_cast<qint64>(st.st_size);
    record.sha256 = sum.result().toHex();
    return CopyResult::Copied;
}

}  // namespace

QString FormatInstalledFile(const InstalledFile& f)
{
    return QString::number(f.size) + QLatin1Char(' ') + QString::fromLatin1(f.sha256) + QLatin1Char(' ') + f.path;
}

bool ParseInstalledFile(const QString& line, InstalledFile& out)
{
    const qsizetype first = line.indexOf(QLatin1Char(' '));
    const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char(' '), first + 1);
    if (second < 0 || second + 1 >= line.size()) return false;
    bool number = false;
    const qint64 size = line.left(first).toLongLong(&number);
    const QString hex = line.mid(first + 1, second - first - 1);
    if (!number || size < 0 || hex.size() != 64) return false;
    for (const QChar c : hex) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')))) return false;
    }
    out.size = size;
    out.sha256 = hex.toLatin1();
    out.path = line.mid(second + 1);
    return true;
}

namespace {

void Step(QProgressBar* bar)
{
    if (bar) bar->setValue(bar->value() + 1);
}

}  // namespace

void RunInstall(WizardState& state, SetupPlatform& platform, InstallBars bars)
{
    const SetupStrings& s = state.strings;
    const QString product = s.At(0);
    const QString dest = state.destinationPath;
    const QString log = dest + QLatin1Char('/') + QLatin1String(kUninstallLogName);
    const QString sums = dest + QLatin1Char('/') + QLatin1String(kInstalledSumsName);
    const QString uninstaller = dest + QLatin1Char('/') + QLatin1String(kUninstallProgramName);

    // The uninstall entry; a failure leaves it out and the installation goes on.
    RegistryStore registry;
    const QString key = QLatin1String(kUninstallKey) + QLatin1Char('\\') + product;
    registry.SetValue(key, QString(), QStringLiteral("DEFAULT_VALUE"));
    registry.SetValue(key, QStringLiteral("DisplayName"), product);
    registry.SetValue(key, QStringLiteral("UninstallString"), uninstaller);

    for (const QString& name : PackageFiles(state.sourceDirectory)) {
        if (bars.file) {
            bars.file->setRange(0, 3);
            bars.file->setValue(0);
        }
        Step(bars.file);
        const QString from = state.sourceDirectory + QLatin1Char('/') + name;
        const QString to = dest + QLatin1Char('/') + name;
        InstalledFile record;
        const CopyResult copied = ReplaceCopy(from, to, record);
        Step(bars.file);
        // The running installer stays for the self-removal script; a file already in place stays too.
        if (copied == CopyResult::Copied && !IsRunningProgram(from, platform)) QFile::remove(from);
        AppendLogLine(log, to);
        if (copied == CopyResult::Copied) AppendLogLine(sums, FormatInstalledFile(record));
        Step(bars.file);
        Step(bars.overall);
    }

    const QString target = dest + QLatin1Char('/') + FileOfEntry(s.At(50));
    if (state.addToStartMenu) {
        const QString group = platform.ProgramsFolder() + QLatin1Char('/') + s.At(16);
        QDir().mkpath(group);
        const QString productLink = group + QLatin1Char('/') + product + QStringLiteral(".desktop");
        CreateShortcut(target, dest, productLink, product);
        AppendLogLine(log, productLink);
        const QString uninstallLink = group + QStringLiteral("/Uninstall.desktop");
        CreateShortcut(uninstaller, dest, uninstallLink, QStringLiteral("Uninstall ") + product);
        AppendLogLine(log, uninstallLink);
        AppendLogLine(log, group + QLatin1Char('/') + product);
    }
    if (state.addDesktopShortcut) {
        const QString desktop = platform.DesktopFolder();
        QDir().mkpath(desktop);
        const QString link = desktop + QLatin1Char('/') + product + QStringLiteral(".desktop");
        CreateShortcut(target, dest, link, product);
        AppendLogLine(log, link);
    }
    AppendLogLine(log, dest);

    platform.StartProgram(target, dest);
    ScheduleSelfRemoval(platform);
}

void AbandonInstall(WizardState& state, SetupPlatform& platform)
{
    for (const QString& name : PackageFiles(state.sourceDirectory)) {
        const QString file = state.sourceDirectory + QLatin1Char('/') + name;
        if (!IsRunningProgram(file, platform)) QFile::remove(file);
    }
    ScheduleSelfRemoval(platform);
}

namespace {

// A text as one single-quoted shell word.
QString ShellQuote(const QString& text)
{
    QString q = text;
    q.replace(QLatin1String("'"), QLatin1String("'\\''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

}  // namespace

QString SelfRemovalScriptText(const QString& setupProgram, const QString& scriptPath)
{
    const QString program = ShellQuote(setupProgram);
    const QString folder = ShellQuote(QFileInfo(setupProgram).absolutePath());
    QString t;
    t += QStringLiteral("#!/bin/sh\n");
    t += QStringLiteral("# Deletes the installer once it has ended, then its package folder if that is empty, then itself.\n");
    t += QStringLiteral("tries=0\n");
    t += QStringLiteral("while :; do\n");
    t += QStringLiteral("  rm -f -- ") + program + QLatin1Char('\n');
    t += QStringLiteral("  [ -e ") + program + QStringLiteral(" ] || break\n");
    t += QStringLiteral("  tries=$((tries + 1))\n");
    t += QStringLiteral("  [ \"$tries\" -ge 60 ] && break\n");
    t += QStringLiteral("  sleep 1\n");
    t += QStringLiteral("done\n");
    t += QStringLiteral("rmdir -- ") + folder + QStringLiteral(" 2>/dev/null\n");
    t += QStringLiteral("rm -f -- ") + ShellQuote(scriptPath) + QLatin1Char('\n');
    return t;
}

QString ScheduleSelfRemoval(SetupPlatform& platform)
{
    // A fresh, private file: a fixed name in a shared folder could be planted by someone else.
    QTemporaryFile script(platform.TempFolder() + QLatin1Char('/') + QLatin1String(kScriptNameTemplate));
    script.setAutoRemove(false);
    if (!script.open()) return QString();
    const QString path = script.fileName();
    script.write(SelfRemovalScriptText(platform.RunningProgram(), path).toUtf8());
    script.close();
    if (script.error() != QFileDevice::NoError || !platform.StartScript(path)) {
        QFile::remove(path);
        return QString();
    }
    return path;
}

}  // namespace pakrun
