// A small registry on a QSettings INI file: each key is a settings group, each value a string entry.
#include "registry_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <cstdio>

#include "file_read.h"

namespace pakrun {

namespace {

// Key names may hold characters that QSettings gives a meaning ('/', '\\'); each part is escaped so a
// key always stays one group and a value name one entry.
QString Encode(const QString& part)
{
    if (part.isEmpty()) return QStringLiteral("@");  // the default value; '@' itself is always escaped
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

QString Decode(const QString& part)
{
    if (part == QLatin1String("@")) return QString();
    return QUrl::fromPercentEncoding(part.toLatin1());
}

QString GroupOf(const QString& key)
{
    QStringList parts;
    for (const QString& p : key.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) parts << Encode(p);
    return parts.join(QLatin1Char('/'));
}

// QSettings opens the file it is given by itself, and an open of a FIFO would wait for a writer for
// ever. So it is only ever given a private copy: the store's file is read through the regular-file
// reader, written into a temporary file, and QSettings works on that. A change is written into a
// copy beside the store's file and renamed over it, which also makes the change crash-safe.
class StoreCopy {
public:
    // Copies the store's file into a temporary file in `folder`; false when the store's file is there
    // but no regular file within the limit, or the copy cannot be made. A missing file is an empty
    // store, copied only when `evenIfMissing` (a change needs a file to work on; a reading does not).
    bool Make(const QString& file, const QString& folder, bool evenIfMissing)
    {
        QByteArray bytes;
        const ReadOutcome read = ReadRegularFile(file, kRegistryFileLimit, bytes);
        if (read != ReadOutcome::Read && (read != ReadOutcome::Missing || !evenIfMissing)) return false;
        temp_.setFileTemplate(folder + QStringLiteral("/.registry-XXXXXX.ini"));
        if (!temp_.open()) return false;
        const bool written = temp_.write(bytes) == bytes.size() && temp_.flush();
        temp_.close();
        return written;
    }

    QString Path() const { return temp_.fileName(); }

    // Puts the copy, as QSettings left it, in place of the store's file.
    bool ReplaceStore(const QString& file)
    {
        return ::rename(QFile::encodeName(temp_.fileName()).constData(), QFile::encodeName(file).constData()) == 0;
    }

private:
    QTemporaryFile temp_;
};

QString RootFromEnvironment()
{
    const QString env = qEnvironmentVariable(kRegistryRootVariable);
    if (!env.isEmpty()) return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/pakrun-registry");
}

}  // namespace

RegistryStore::RegistryStore() : RegistryStore(RootFromEnvironment()) {}

RegistryStore::RegistryStore(const QString& root) : file_(root + QStringLiteral("/registry.ini")) {}

QString RegistryStore::DefaultProgramFilesDir()
{
    return QDir::homePath() + QStringLiteral("/.local/opt");
}

QList<QPair<QString, QString>> RegistryStore::Values(const QString& key) const
{
    QList<QPair<QString, QString>> values;
    bool hasProgramFiles = false;
    StoreCopy copy;
    if (copy.Make(file_, QDir::tempPath(), false)) {
        QSettings settings(copy.Path(), QSettings::IniFormat);
        settings.beginGroup(GroupOf(key));
        for (const QString& name : settings.childKeys()) {
            const QString decoded = Decode(name);
            hasProgramFiles = hasProgramFiles || decoded.compare(QLatin1String(kProgramFilesDirValue), Qt::CaseInsensitive) == 0;
            values.append({decoded, settings.value(name).toString()});
        }
    }
    if (!hasProgramFiles && GroupOf(key) == GroupOf(QLatin1String(kCurrentVersionKey))) {
        const QString dir = DefaultProgramFilesDir();
        QDir().mkpath(dir);
        values.append({QLatin1String(kProgramFilesDirValue), dir});
    }
    return values;
}

QStringList RegistryStore::SubKeys(const QString& key) const
{
    QStringList names;
    StoreCopy copy;
    if (!copy.Make(file_, QDir::tempPath(), false)) return names;
    QSettings settings(copy.Path(), QSettings::IniFormat);
    settings.beginGroup(GroupOf(key));
    for (const QString& g : settings.childGroups()) names << Decode(g);
    return names;
}

bool RegistryStore::Change(const std::function<void(QSettings&)>& change)
{
    const QString folder = QFileInfo(file_).absolutePath();
    QDir().mkpath(folder);
    StoreCopy copy;
    if (!copy.Make(file_, folder, true)) return false;
    {
        QSettings settings(copy.Path(), QSettings::IniFormat);
        change(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError) return false;
    }
    return copy.ReplaceStore(file_);
}

bool RegistryStore::SetValue(const QString& key, const QString& name, const QString& data)
{
    return Change([&](QSettings& settings) {
        settings.beginGroup(GroupOf(key));
        settings.setValue(Encode(name), data);
        settings.endGroup();
    });
}

bool RegistryStore::RemoveKey(const QString& key)
{
    return Change([&](QSettings& settings) { settings.remove(GroupOf(key)); });
}

QString ReadProgramFilesDir(const RegistryStore& store)
{
    for (const auto& [name, data] : store.Values(QLatin1String(kCurrentVersionKey))) {
        if (name.compare(QLatin1String(kProgramFilesDirValue), Qt::CaseInsensitive) == 0) return data;
    }
    return QString();
}

}  // namespace pakrun
