// The deal done literally, as the reference for the fast one: every candidate scan compares each
// position with every position of the layers below and every placed position of its row. Works
// on the record's own work area and expects sound arguments (no refusals, nothing restored).
#pragma once

#include "board/deal.h"

namespace tarnwick::testing {

// Same arguments, stream, tick readings, bounds and results as Deal for arguments that Deal
// accepts; returns false at the same bound, leaving whatever it had reached.
bool DealLiteral(GameState& g, GameHost& host, const Tileset& ts, int32_t total, int32_t kindsA, int32_t copiesA,
                 int32_t kindsB, int32_t copiesB, const DealLimits& limits = {}, DealStats* stats = nullptr);

}  // namespace tarnwick::testing
