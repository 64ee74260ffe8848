// The pair search done literally, as a reference for the fast one: every candidate pair tests
// both of its tiles from scratch, in the scan order the game's search must reproduce, with the
// rules written out independently of the game's.
#pragma once

#include "board/game_state.h"
#include "tests/board/literal_rules.h"

namespace tarnwick::testing {

inline bool FindPairLiteral(const GameState& g, TilePair& out) {
    const int layers = g.layerCount < MaxLayers ? g.layerCount : MaxLayers;
    for (int la = layers - 1; la >= 0; --la) {
        for (int sa = 0; sa < g.layerTileCount[la]; ++sa) {
            const TileRef a{la, sa};
            for (int lb = layers - 1; lb >= 0; --lb) {
                for (int sb = 0; sb < g.layerTileCount[lb]; ++sb) {
                    const TileRef b{lb, sb};
                    if (a == b || g.At(a).present != 1 || g.At(b).present != 1) continue;
                    if (literal::IsFree(g, a) && literal::IsFree(g, b) && g.At(a).face == g.At(b).face &&
                        literal::ShareOpenSide(g, a, b)) {
                        out = {a, b};
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

}  // namespace tarnwick::testing
