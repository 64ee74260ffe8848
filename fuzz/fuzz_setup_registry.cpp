// Feeds arbitrary bytes to the installer's registry store as its INI file and reads every key the
// installer and uninstaller read; for some inputs it then sets a value with awkward characters,
// reads it back, and removes its key again.
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_file.h"
#include "registry_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString root = [] {
        const QString dir = QString::fromStdString(tarnwick::fuzz::ScratchDir()) + "/registry";
        // The default programs folder and the store's temporary copies stay inside the scratch folder.
        setenv("HOME", QFile::encodeName(dir).constData(), 1);
        setenv("TMPDIR", QFile::encodeName(dir).constData(), 1);
        QDir().mkpath(dir);
        return dir;
    }();
    {
        QFile f(root + "/registry.ini");
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    pakrun::RegistryStore store(root);
    if (pakrun::ReadProgramFilesDir(store).isEmpty()) __builtin_trap();
    const QString uninstall = QLatin1String(pakrun::kUninstallKey);
    for (const QString& product : store.SubKeys(uninstall)) store.Values(uninstall + QLatin1Char('\\') + product);

    // Every fourth input also takes a change and reads it back; a change costs several file
    // replacements, and the reading is what the input exercises.
    if (size % 4 != 0) return 0;
    const QString key = uninstall + QStringLiteral("\\Fuzz=[x]/y%z");
    const QString name = QStringLiteral("Display Name;=%");
    const QString value = QStringLiteral("a\nb=c %d \"q\" \\ ;");
    if (store.SetValue(key, name, value)) {
        bool found = false;
        for (const auto& [n, v] : store.Values(key)) found = found || (n == name && v == value);
        if (!found || !store.SubKeys(uninstall).contains(QStringLiteral("Fuzz=[x]/y%z"))) __builtin_trap();
        if (!store.RemoveKey(key) || store.SubKeys(uninstall).contains(QStringLiteral("Fuzz=[x]/y%z"))) __builtin_trap();
    }
    return 0;
}
