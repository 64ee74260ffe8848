// Feeds arbitrary bytes to the preferences reader; whatever it accepts must be written and read
// back to the same values.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_file.h"
#include "shell/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = tarnwick::fuzz::ScratchDir();
    tarnwick::fuzz::WriteInput(tarnwick::PreferencesFile, data, size);
    tarnwick::Preferences prefs(dir);
    // A number is always within the bounds asked for.
    const int n = prefs.Number("window", "width", 1024, 640, 2048);
    if (n < 640 || n > 2048) __builtin_trap();

    std::map<std::string, std::map<std::string, std::string>> first;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!tarnwick::Preferences::Parse(text, first)) return 0;
    if (prefs.Damaged()) __builtin_trap();
    std::map<std::string, std::map<std::string, std::string>> second;
    if (!tarnwick::Preferences::Parse(prefs.Format(), second) || second != first) __builtin_trap();
    return 0;
}
