// Layout files: the shape of a board, its deal parameters and time allowances.
#pragma once

#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "board/text.h"

namespace tarnwick {

inline constexpr const char* MsgCannotOpenForReading = TARNWICK_TEXT("Message", "Cannot open file for reading!");
inline constexpr const char* CaptionIoError = TARNWICK_TEXT("Message", "I/O Error");
inline constexpr int LayoutFirstLineLimit = 998;

// Reads a layout into `g`, scaled to the current board size, at the current difficulty.
// A file that cannot be opened or is malformed gets a message box and leaves `g` untouched.
// Returns true when the layout was installed.
bool LoadLayout(GameState& g, GameHost& host, const std::string& path);

// Puts each layer's positions into row order (top row first, left to right), moving geometry only.
void SortLayerTiles(GameState& g);

}  // namespace tarnwick
