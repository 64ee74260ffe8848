// Feeds arbitrary bytes to the installer's registry store as its INI file and reads every key the
// installer and uninstaller read; for some inputs it then sets a value with awkward characters,
// reads it back, and removes its key again.
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_file.h"
#include "registry_store.h"

static QByteArray Contents(const QString& root) {
    QFile f(root + "/registry.ini");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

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
    const QString uninstall = QLatin1String(pakrun::kUninstallKey);
    // What the uninstaller reads: the products and the values of the first few.
    const QStringList products = store.SubKeys(uninstall);
    for (qsizetype k = 0; k < products.size() && k < 3; ++k) store.Values(uninstall + QLatin1Char('\\') + products[k]);

    // Every fourth input also takes a change and reads it back; a change costs several file
    // replacements, and the reading is what the input exercises.
    if (size % 4 != 0) return 0;
    // What the installer reads; a stored empty value is an empty answer, as the wizard expects.
    if (pakrun::ReadProgramFilesDir(store).isNull() && store.Values(QLatin1String(pakrun::kCurrentVersionKey)).isEmpty())
        __builtin_trap();
    const QString key = uninstall + QStringLiteral("\\Fuzz=[x]/y%z");
    const QString name = QStringLiteral("Display Name;=%");
    const QString value = QStringLiteral("a\nb=c %d \"q\" \\ ;");
    // A change that succeeds shows; one that fails leaves the file exactly as it was (QSettings
    // refuses to rewrite a file it finds malformed, its own output included).
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!store.SetValue(key, name, value)) {
        if (Contents(root) != input) __builtin_trap();
        return 0;
    }
    bool found = false;
    for (const auto& [n, v] : store.Values(key)) found = found || (n == name && v == value);
    if (!found || !store.SubKeys(uninstall).contains(QStringLiteral("Fuzz=[x]/y%z"))) __builtin_trap();
    const QByteArray changed = Contents(root);
    if (store.RemoveKey(key)) {
        if (store.SubKeys(uninstall).contains(QStringLiteral("Fuzz=[x]/y%z"))) __builtin_trap();
    } else if (Contents(root) != changed) {
        __builtin_trap();
    }
    return 0;
}
