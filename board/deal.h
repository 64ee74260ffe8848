// The deal: builds the board up pair by pair, records the pairs as the solution, then gives faces.
#pragma once

#include "board/game_state.h"
#include "board/host.h"
#include "board/tileset.h"

namespace tarnwick {

// Deals `total` tiles of the loaded layout with faces from `ts`. On success every used slot has
// `present` 0 and `solution` holds total / 2 pairs. When the layout cannot be dealt (empty
// tileset, too many face kinds, no way to place every tile within the bound) it shows a message
// naming the layout, leaves the board as it was and returns false.
bool Deal(GameState& g, GameHost& host, const Tileset& ts, int32_t total, int32_t kindsA, int32_t copiesA,
          int32_t kindsB, int32_t copiesB);

}  // namespace tarnwick
