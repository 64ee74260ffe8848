// The keyboard cursor's focus ring: three bands around a tile as drawn (its face and its side),
// black, white and black from the tile outward, each at least two device pixels wide at every
// pixel ratio. Whatever lies under it, black or white stands out from it by at least 4.5 : 1, and
// the bands from each other by 21 : 1; on light tiles the ring shows as two black lines, on a dark
// table as a white one, unlike any tile's own thin frame.
#pragma once

#include <QRect>
#include <QRgb>

#include "board/game_state.h"

class QPainter;

namespace tarnwick {

inline constexpr QRgb FocusRingDarkColour = 0xff000000;
inline constexpr QRgb FocusRingLightColour = 0xffffffff;
inline constexpr int FocusRingBands = 3;

// Device pixels of each band at `ratio`: two logical pixels, never fewer than two device pixels.
int FocusRingBand(double ratio);

// The device-pixel rectangle the tile covers as drawn (face, side and the side's edge line).
QRect DrawnTileDeviceRect(const GameState& g, TileRef t, double ratio);

// The logical rectangle the ring of `t` covers, for an update region; empty for no tile.
QRect FocusRingBounds(const GameState& g, TileRef t, double ratio);

// Draws the ring of `t` with `p`, whose device has `ratio` device pixels per logical pixel; nothing
// for a tile that is not on the board.
void DrawFocusRing(QPainter& p, const GameState& g, TileRef t, double ratio);

}  // namespace tarnwick
