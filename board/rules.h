// Which tiles may be taken and which two form a removable pair; hit test and pair search.
#pragma once

#include "board/game_state.h"
#include "board/host.h"
#include "board/text.h"

namespace tarnwick {

inline constexpr const char* MsgNoMatchesLeft =
    TARNWICK_TEXT("Message", "     No matches left! \n     Game Over ! \n You may restore original configuration \n using the option << Restart game>> \n Also, you may start a new game! \n\n         We wish you good luck!!!");
inline constexpr const char* CaptionAwarning = TARNWICK_TEXT("Message", "Awarning");

// Some corner of b lies strictly inside a.
bool CornerInside(const TileSlot& a, const TileSlot& b);
// Same column and width, and the vertical spans overlap (or the rectangles are identical).
bool SameColumnOverlap(const TileSlot& a, const TileSlot& b);
// Row and column neighbourhood of the side tests (a is the tile under test).
bool SameRowForSides(const TileSlot& a, const TileSlot& b);
bool SameColumnForSides(const TileSlot& a, const TileSlot& b);

bool Covered(const GameState& g, TileRef t);
bool OpenLeft(const GameState& g, TileRef t);
bool OpenRight(const GameState& g, TileRef t);
bool OpenTop(const GameState& g, TileRef t);
bool OpenBottom(const GameState& g, TileRef t);
bool IsFree(const GameState& g, TileRef t);
bool FacesEqual(const GameState& g, TileRef a, TileRef b);
// Both tiles open on one side, tested top, bottom, left, right.
bool ShareOpenSide(const GameState& g, TileRef a, TileRef b);
bool CanPair(const GameState& g, TileRef a, TileRef b);

// Top-most present tile whose drawn rectangle holds the point; (-1, -1) for none.
TileRef HitTest(const GameState& g, int32_t px, int32_t py);

// The first removable pair in scan order: A runs over layers top down and slots upward, and for
// each A, B runs over the same sequence; the first (A, B) of distinct present tiles that are both
// free, of equal face and open on a shared side. Each tile's rules are evaluated once rather than
// once per candidate pair, so a board with no pair left no longer costs about n cubed.
bool FindPair(const GameState& g, TilePair& out);

// Sets `hintPair` and `hintShown`, or shows the "Awarning" box and clears `hintShown`.
void FindHintPair(GameState& g, GameHost& host);
int AnyPairLeft(const GameState& g);

// Queries of the painter.
bool CoveredExactly(const GameState& g, TileRef t);
bool OpenLeftWide(const GameState& g, TileRef t);
bool NoTileJustAbove(const GameState& g, TileRef t);

}  // namespace tarnwick
