// Whole-board operations on the game state record.
#include "board/game_state.h"

#include <cstring>

namespace tarnwick {

void ResetBoard(GameState& g) {
    // The layer count is capped at MaxLayers so the loop never runs past the tiles array, whatever
    // layerCount holds.
    const int layers = g.layerCount < MaxLayers ? g.layerCount : MaxLayers;
    for (int layer = 0; layer < layers; ++layer) {
        for (int s = 0; s < g.layerTileCount[layer]; ++s) g.tiles[layer][s].present = 1;
    }
    g.undoCount = 0;
    g.firstSelected = 0;
    g.hintShown = 0;
}

bool CopyPath(char (&field)[PathCapacity], const char* text) {
    const size_t len = std::strlen(text);
    // One byte stays for the terminator: a 300-byte text copies 263 bytes and returns false.
    const size_t n = len < PathCapacity - 1 ? len : PathCapacity - 1;
    std::memcpy(field, text, n);
    field[n] = '\0';
    return n == len;
}

}  // namespace tarnwick
