// The pair search done literally, as a reference for the fast one: every candidate pair tests
// both of its tiles from scratch, in the scan order the game's search must reproduce.
#pragma once

#include "board/rules.h"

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
                    if (IsFree(g, a) && IsFree(g, b) && FacesEqual(g, a, b) && ShareOpenSide(g, a, b)) {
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
