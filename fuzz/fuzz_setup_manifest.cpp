// Feeds arbitrary bytes to the installer's package list parser ("package.lst"; the reader hands it
// the file's bytes whole) and checks what it lists: the list itself first, then single file names,
// each once.
#include <QSet>

#include <cstdint>

#include "install_actions.h"
#include "setup_strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList names = pakrun::ParseManifest(bytes);
    if (names.isEmpty() || names.first() != QLatin1String(pakrun::kManifestName)) __builtin_trap();
    QSet<QString> seen;
    for (const QString& name : names) {
        if (!pakrun::IsSingleName(name) || seen.contains(name)) __builtin_trap();
        if (name.contains(QLatin1Char('\n')) || name.endsWith(QLatin1Char('\r'))) __builtin_trap();
        seen.insert(name);
    }
    return 0;
}
