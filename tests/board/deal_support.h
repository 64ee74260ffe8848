// Boards, tilesets and checks shared by the deal tests.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "board/game_state.h"
#include "board/tileset.h"
#include "tests/support/fake_host.h"

namespace tarnwick::testing {

// A fresh record on the heap (it is large), board 1024 × 768, no tiles.
std::unique_ptr<GameState> EmptyBoard(int32_t width = 1024, int32_t height = 768);

// Appends a position to a layer.
void AddTile(GameState& g, int32_t layer, int32_t x, int32_t y, int32_t width, int32_t height);

// One row of `count` tiles (48 × 64) at y = 100 on layer 0; neighbours `gap` pixels apart
// (negative: they overlap).
void OneRow(GameState& g, int32_t count, int32_t gap);

// A tileset of `count` faces named "F0", "F1", ...
Tileset MakeTileset(int32_t count);

// A random layout of at most `maxTiles` positions (even count): rows that are contiguous runs
// (touching or overlapping by up to 4 pixels), upper layers resting on lower ones, the halves rule
// on some, various board widths. Many are dealable, some are not. Rough layouts also have now
// and then a neighbour anywhere from 6 pixels in to 6 pixels apart.
void RandomLayout(GameState& g, std::mt19937& rng, int32_t maxTiles, bool rough = false);

// Takes the solution down from the last pair to the first and checks that every tile is
// uncovered when taken and lies at an end of its row's run. Empty when all holds, else what failed.
std::string CheckTakeDown(const GameState& g);

// Ticks that move on by a random step at every reading, so that each use of the tick count counts.
class MovingClockHost : public FakeHost {
public:
    explicit MovingClockHost(uint32_t seed) : rng_(seed) {}
    uint32_t Ticks() override {
        ++reads;
        ticks += rng_() % 37;
        return ticks;
    }
    int reads = 0;

private:
    std::mt19937 rng_;
};

}  // namespace tarnwick::testing
