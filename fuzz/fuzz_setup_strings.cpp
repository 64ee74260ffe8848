// Feeds arbitrary bytes to the installer's strings parser (the file reader hands it the file's
// bytes whole), then joins every page text from what it read.
#include <cstdint>
#include <string>

#include "setup_strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pakrun::SetupStrings s;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!pakrun::ParseSetupStrings(bytes, s)) return 0;
    if (s.entries.size() > pakrun::kMaxEntries) __builtin_trap();
    for (const QString& e : s.entries)
        if (e.isEmpty() || e.size() > pakrun::kMaxLineLength) __builtin_trap();
    namespace t = pakrun::texts;
    qsizetype total = 0;
    if (pakrun::SetupStringsComplete(s)) total += pakrun::FileOfEntry(s.At(50)).size();
    for (const QString& text : {t::WelcomeSentence(s), t::WelcomeTitle(s), t::DestinationWhere(s),
                                t::DestinationBrowse(s), t::DestinationFolder(s), t::BrowseButton(s),
                                t::ShortcutsIntro(s), t::StartMenuBox(s), t::DesktopBox(s), t::FinishNote(s)})
        total += text.size();
    return total < 0;
}
