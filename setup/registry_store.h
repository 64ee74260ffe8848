// The installer's registry: keys and string values kept in one INI file of our own (QSettings).
// The root folder is $PAKRUN_REGISTRY_ROOT when set (tests point it at a temporary folder), otherwise
// "pakrun-registry" in the user's configuration folder. A store file that is no regular file (a FIFO,
// a directory) or longer than kRegistryFileLimit reads as an empty store, and changes to it fail.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QSettings;

namespace pakrun {

inline constexpr const char* kRegistryRootVariable = "PAKRUN_REGISTRY_ROOT";
inline constexpr const char* kCurrentVersionKey = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion";
inline constexpr const char* kUninstallKey = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr const char* kProgramFilesDirValue = "ProgramFilesDir";

class RegistryStore {
public:
    // Opens the store under its usual root (or the one the environment names).
    RegistryStore();
    explicit RegistryStore(const QString& root);

    QString FilePath() const { return file_; }

    // Names and data of the values of `key` (a backslash-separated path), in stored order. The
    // CurrentVersion key also answers "ProgramFilesDir" when the store holds no value of that name:
    // the per-user programs folder ~/.local/opt, made if missing.
    QList<QPair<QString, QString>> Values(const QString& key) const;
    // The sub-keys of `key`, by name.
    QStringList SubKeys(const QString& key) const;
    // Creates `key` if needed and sets one value; an empty name is the key's default value.
    bool SetValue(const QString& key, const QString& name, const QString& data);
    // Removes `key` with its values and sub-keys.
    bool RemoveKey(const QString& key);

    // The per-user programs folder that "ProgramFilesDir" answers by default.
    static QString DefaultProgramFilesDir();

private:
    // Applies `change` to a copy of the store and puts the copy in the store's place.
    bool Change(const std::function<void(QSettings&)>& change);

    QString file_;
};

// The data of the first value of the CurrentVersion key named "ProgramFilesDir" regardless of case,
// or an empty text.
QString ReadProgramFilesDir(const RegistryStore& store);

}  // namespace pakrun
