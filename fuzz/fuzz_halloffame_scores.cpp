// Feeds arbitrary bytes to the score table as "scores.dat": loads it for display, finds the place
// of a score and records it there. A recorded score must then show at its place and earn the same
// place again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "fuzz/fuzz_file.h"
#include "halloffame/score_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tarnwick::NullHost host;
    static auto g = std::make_unique<tarnwick::GameState>();
    static auto display = std::make_unique<tarnwick::ScoreDisplay>();
    FuzzedDataProvider in(data, size);
    const int32_t score = in.ConsumeIntegral<int32_t>();
    g->score = score;
    g->deadlineTicks = in.ConsumeIntegral<uint32_t>();
    g->clockTicks = in.ConsumeIntegral<uint32_t>();
    std::string name = in.ConsumeRandomLengthString(tarnwick::PlayerNameMaxChars);
    std::erase_if(name, [](char c) { return c == '\n' || c == '\r' || c == '\0'; });
    const std::string table = in.ConsumeRemainingBytesAsString();
    tarnwick::fuzz::WriteInput(tarnwick::ScoresFileName, reinterpret_cast<const uint8_t*>(table.data()),
                               table.size());

    tarnwick::ScoreTable scores(host, tarnwick::fuzz::ScratchDir());
    if (!scores.LoadEntries(*display)) __builtin_trap();
    if (display->count < 0 || display->count > tarnwick::ScoreTableEntries) __builtin_trap();

    const int place = scores.FindPlace(score);
    if (place < 0 || place > tarnwick::ScoreTableEntries) __builtin_trap();
    if (place == 0) return 0;
    if (!scores.InsertEntry(place, name, *g, "Islet")) __builtin_trap();
    if (!scores.LoadEntries(*display) || display->count < place) __builtin_trap();
    const tarnwick::ScoreEntry& e = display->entries[place - 1];
    if (std::to_string(place) != e.place || name != e.name || std::to_string(score) != e.points ||
        std::strcmp(e.game, "Islet") != 0)
        __builtin_trap();
    if (scores.FindPlace(score) != place) __builtin_trap();
    return 0;
}
