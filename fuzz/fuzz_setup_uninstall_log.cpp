// The uninstaller's log reader on an arbitrary "uninst.log" (the input up to its first zero byte)
// and "uninst.sums" (the rest); "@" in the input stands for a scratch folder, so seeds can name its
// files. For every input, each logged line is placed (program folder, link folder, elsewhere) and
// the placing is checked against the rule written out plainly on the cleaned path, and every sums
// record must survive being written and read again. Every 32nd input the uninstaller also runs in a
// scratch installation (rebuilt for it, as file work is slow): whatever the log says, it must never
// delete a file outside the program folder other than a desktop entry in a link folder, nor a file
// in the program folder that was changed since installation or is the player's.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_file.h"
#include "install_actions.h"
#include "registry_store.h"
#include "uninstall/uninstall_core.h"

namespace {

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

QByteArray Get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<gone>");
}

QByteArray Record(const QString& path, const QByteArray& contents) {
    return QByteArray::number(contents.size()) + ' ' + QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex() +
           ' ' + path.toUtf8() + '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString root = [] {
        const QString dir = QString::fromStdString(tarnwick::fuzz::ScratchDir()) + "/uninstall";
        // The store's default folders and temporary copies stay inside the scratch folder.
        setenv("HOME", QFile::encodeName(dir).constData(), 1);
        setenv("TMPDIR", QFile::encodeName(dir).constData(), 1);
        return dir;
    }();
    const QString prog = root + "/prog", apps = root + "/apps", desk = root + "/desk";
    QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    input.replace('@', root.toUtf8());
    const qsizetype zero = input.indexOf('\0');
    const QByteArray log = zero < 0 ? input : input.left(zero);
    const QByteArray sums = zero < 0 ? QByteArray() : input.mid(zero + 1);

    // Relative lines count from the program folder, where the uninstaller runs.
    static const bool inFolder = QDir().mkpath(prog) && ::chdir(QFile::encodeName(prog).constData()) == 0;
    if (!inFolder) return 0;
    for (const QString& line : pakrun::ParseLogLines(log)) {
        const QString path = QDir::cleanPath(line.startsWith(QLatin1Char('/')) ? line : prog + QLatin1Char('/') + line);
        const QString parent = path.left(std::max<qsizetype>(path.lastIndexOf(QLatin1Char('/')), 1));
        const bool inProgram = parent == prog;
        const bool inGroup = parent.startsWith(apps + QLatin1Char('/')) && !parent.mid(apps.size() + 1).contains(QLatin1Char('/'));
        const bool link = path.endsWith(QLatin1String(".desktop")) && line.endsWith(QLatin1String(".desktop")) &&
                          (parent == desk || inGroup);
        const pakrun::LoggedPlace expected = inProgram ? pakrun::LoggedPlace::ProgramFolder
                                             : link    ? pakrun::LoggedPlace::LinkFolder
                                                       : pakrun::LoggedPlace::Elsewhere;
        if (pakrun::PlaceOfLoggedPath(line, prog, apps, desk) != expected) __builtin_trap();
    }
    for (const QString& line : pakrun::ParseLogLines(sums)) {
        pakrun::InstalledFile f, again;
        if (!pakrun::ParseInstalledFile(line, f)) continue;
        if (!pakrun::ParseInstalledFile(pakrun::FormatInstalledFile(f), again) || again.path != f.path || again.size != f.size ||
            again.sha256 != f.sha256)
            __builtin_trap();
    }
    if (size % 32 != 0) return 0;

    QDir(root).removeRecursively();
    for (const QString& d : {prog, apps + "/Group", desk + "/sub", root + "/reg"}) QDir().mkpath(d);
    if (::chdir(QFile::encodeName(prog).constData()) != 0) return 0;  // the old folder went with the rebuild

    // Files the uninstaller may delete, and files it must leave whatever the log says.
    Put(prog + "/shipped.txt", "as installed");
    Put(apps + "/Group/Game.desktop", "[Desktop Entry]\n");
    Put(desk + "/Game.desktop", "[Desktop Entry]\n");
    const QStringList mustStay = {prog + "/scores.dat", prog + "/dav.dat",   prog + "/changed.txt",     apps + "/other.desktop",
                                  desk + "/sub/x.desktop", root + "/outside.txt", root + "/outside.desktop"};
    for (const QString& f : mustStay) Put(f, "kept: " + f.toUtf8());

    // The installer's records come first; the input's may follow and override them.
    Put(prog + "/uninst.sums", Record(prog + "/shipped.txt", "as installed") + Record(prog + "/scores.dat", "1\n\n0\n0:0\n\n") +
                                   Record(prog + "/changed.txt", "as installed") + sums);
    Put(prog + "/uninst.log", log);

    pakrun::RegistryStore store(root + "/reg");
    const pakrun::UninstallResult result = pakrun::UndoInstallation(prog + "/uninst.log", store, apps, desk);
    for (const QString& f : mustStay) {
        if (Get(f) != "kept: " + f.toUtf8()) __builtin_trap();
    }
    if (result.leftFolder != QDir::cleanPath(prog)) __builtin_trap();
    if (pakrun::FinalMessage("Product", prog + "/uninst.log", result).isEmpty()) __builtin_trap();
    return 0;
}
