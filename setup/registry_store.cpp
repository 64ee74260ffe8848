// A small registry on a QSettings INI file: each key is a settings group, each value a string entry.
#include "registry_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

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
    QSettings settings(file_, QSettings::IniFormat);
    settings.beginGroup(GroupOf(key));
    bool hasProgramFiles = false;
    for (const QString& name : settings.childKeys()) {
        const QString decoded = Decode(name);
        hasProgramFiles = hasProgramFiles || decoded.compare(QLatin1String(kProgramFilesDirValue), Qt::CaseInsensitive) == 0;
        values.append({decoded, settings.value(name).toString()});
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
    QSettings settings(file_, QSettings::IniFormat);
    settings.beginGroup(GroupOf(key));
    QStringList names;
    for (const QString& g : settings.childGroups()) names << Decode(g);
    return names;
}

bool RegistryStore::SetValue(const QString& key, const QString& name, const QString& data)
{
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSettings settings(file_, QSettings::IniFormat);
    settings.beginGroup(GroupOf(key));
    settings.setValue(Encode(name), data);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool RegistryStore::RemoveKey(const QString& key)
{
    QSettings settings(file_, QSettings::IniFormat);
    settings.remove(GroupOf(key));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString ReadProgramFilesDir(const RegistryStore& store)
{
    for (const auto& [name, data] : store.Values(QLatin1String(kCurrentVersionKey))) {
        if (name.compare(QLatin1String(kProgramFilesDirValue), Qt::CaseInsensitive) == 0) return data;
    }
    return QString();
}

}  // namespace pakrun
