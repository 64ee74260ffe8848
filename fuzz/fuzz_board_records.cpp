// Feeds arbitrary bytes to the records reader as "records.dat". A text it takes must be exactly
// the text the writer makes of what it read; then a game given up and a game ended are counted on
// it and what was written must read back as the book the keeper holds.
#include <cstdint>
#include <memory>
#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "board/records.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tarnwick::NullHost host;
    static auto g = std::make_unique<tarnwick::GameState>();
    const std::string dir = tarnwick::fuzz::ScratchDir();
    const std::string path = tarnwick::fuzz::WriteInput(tarnwick::RecordsFile, data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);

    tarnwick::RecordBook book;
    const tarnwick::RecordsRead read = tarnwick::ReadRecords(path, book);
    if (read == tarnwick::RecordsRead::Read && tarnwick::FormatRecords(book) != text) __builtin_trap();
    if (read != tarnwick::RecordsRead::Read && !book.records.empty()) __builtin_trap();
    for (const tarnwick::LayoutRecord& r : book.records)
        if (r.cleared < 0 || r.cleared > r.started || r.started > tarnwick::RecordCountLimit) __builtin_trap();

    // Count on the first record's layout (or a new one), then check the file against the keeper.
    const std::string layout = book.records.empty() ? "fuzz.lev" : book.records.front().layout;
    tarnwick::RecordKeeper keeper(dir);
    keeper.GameDealt(layout, host, "2026-12-13");
    keeper.GameDealt(layout, host, "2026-12-13");
    if (read != tarnwick::RecordsRead::Read) {
        // A file that could not be read is left alone until a game ends.
        tarnwick::RecordBook again;
        if (tarnwick::ReadRecords(path, again) == tarnwick::RecordsRead::Read) __builtin_trap();
    }
    tarnwick::CopyPath(g->layoutPath, layout.c_str());
    g->layerCount = 0;
    g->score = static_cast<int32_t>(size) - 100;
    keeper.GameEnded(*g, host, "2026-12-14");
    tarnwick::RecordBook back;
    if (tarnwick::ReadRecords(path, back) != tarnwick::RecordsRead::Read || !(back == keeper.Load(host)))
        __builtin_trap();
    const tarnwick::LayoutRecord* r = back.Find(layout);
    const tarnwick::LayoutRecord* before = book.Find(layout);
    const int64_t startedBefore = read == tarnwick::RecordsRead::Read && before ? before->started : 0;
    if (!r || r->started != std::min<int64_t>(startedBefore + 2, tarnwick::RecordCountLimit) || r->cleared < 1 ||
        r->lastDate != "2026-12-14")
        __builtin_trap();
    return 0;
}
