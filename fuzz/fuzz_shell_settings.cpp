// Feeds arbitrary bytes to the settings reader as "dav.dat", then rewrites the record of the first
// line's layout and checks that reading it back gives the same choices.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "fuzz/fuzz_file.h"
#include "shell/settings_file.h"
#include "shell/shell_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tarnwick::NullHost host;
    static auto g = std::make_unique<tarnwick::GameState>();
    const std::string dir = tarnwick::fuzz::ScratchDir();
    tarnwick::fuzz::WriteInput(tarnwick::SettingsFile, data, size);

    // The key of the first line, as a layout's display name: no '#', no line end, within a field.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string key = text.substr(0, text.find_first_of("#\n"));
    if (key.size() > tarnwick::SettingsFieldLimit) key.resize(tarnwick::SettingsFieldLimit);

    tarnwick::CopyPath(g->tilesetPath, "first.til");
    tarnwick::CopyPath(g->tilesetImagePath, "first.f1");
    tarnwick::CopyPath(g->backgroundPath, "first.b1");
    g->difficulty = 1;
    tarnwick::ReadSettings(*g, key, dir);
    if (g->difficulty < 1 || g->difficulty > 3) __builtin_trap();

    // What was written must read back unchanged.
    tarnwick::WriteSettings(*g, key, host, dir);
    static auto back = std::make_unique<tarnwick::GameState>();
    tarnwick::CopyPath(back->tilesetPath, "");
    tarnwick::CopyPath(back->tilesetImagePath, "");
    tarnwick::CopyPath(back->backgroundPath, "");
    back->difficulty = 0;
    tarnwick::ReadSettings(*back, key, dir);
    if (std::strcmp(back->tilesetPath, g->tilesetPath) != 0 ||
        std::strcmp(back->tilesetImagePath, g->tilesetImagePath) != 0 ||
        std::strcmp(back->backgroundPath, g->backgroundPath) != 0 || back->difficulty != g->difficulty)
        __builtin_trap();
    return 0;
}
