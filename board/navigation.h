// Moving a keyboard cursor among the tiles: by direction, through a stack, through the free tiles,
// and on to the nearest tile when the one under the cursor goes; and how each tile is described.
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_state.h"

namespace tarnwick {

enum class NavDirection { Left, Right, Up, Down };

// A tile's rectangle as drawn: moved up and left by its layer times `layerStep`.
struct DrawnRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};
DrawnRect DrawnRectOf(const GameState& g, TileRef t);

// A present tile is seen from above when at least a tenth of its face, as drawn, lies under no
// present tile of a higher layer (a tile of a higher layer hides its face and its side).
bool SeenFromAbove(const GameState& g, TileRef t);
// The present tiles seen from above, in scan order (layers top down, slots upward).
std::vector<TileRef> TilesSeenFromAbove(const GameState& g);

// The nearest tile seen from above in `dir` from `from`, between drawn centres: more than a quarter
// of from's width (height) along the direction and no more than twice as far aside as along,
// scored by the distance along plus twice the distance aside. None when nothing lies that way.
TileRef NeighbourInDirection(const GameState& g, TileRef from, NavDirection dir);

// The next present tile above (`up`) or below `from` in its stack: the nearest layer holding a
// present tile whose rectangle overlaps from's, the largest overlap within that layer. None at
// either end of the stack.
TileRef StackNeighbour(const GameState& g, TileRef from, bool up);

// The free tiles in scan order, the next after `from` (the previous one when `backward`),
// wrapping around; `from` need not be free, nor present. None when no tile is free.
TileRef NextFreeTile(const GameState& g, TileRef from, bool backward);
// The first free tile in scan order, else the first tile seen from above, else none.
TileRef FirstFreeTile(const GameState& g);

// The cursor's tile when it is still on the board; otherwise the tile seen from above nearest to
// where it was (drawn centres), else none.
TileRef KeepOnBoard(const GameState& g, TileRef cursor);

// Why a tile may or may not be taken.
enum class TileStatus { Free, Covered, NoOpenSide };
TileStatus StatusOf(const GameState& g, TileRef t);

// Where a tile sits, counted from 1: its layer, its row within the layer (rows are the bands of
// tiles sharing a row in the layout, counted among every slot of the layer, present or not, so a
// place never changes during a game) and its column (its position in that row, left to right).
struct TilePlace {
    int32_t layer = 0;
    int32_t row = 0;
    int32_t column = 0;
};
TilePlace PlaceOf(const GameState& g, TileRef t);

}  // namespace tarnwick
