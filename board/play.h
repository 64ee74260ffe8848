// A turn on the board: the left click, pair removal, scoring, and the end of a game.
#pragma once

#include <cstdint>

#include "board/game_state.h"
#include "board/host.h"
#include "board/text.h"

namespace tarnwick {

inline constexpr const char* MsgGameWon =
    TARNWICK_TEXT("Message", "               Congratulations !!!        \n You succeded to eliminate all the tiles!");
inline constexpr const char* MsgBeforeDeadline =
    TARNWICK_TEXT("Message", "               Congratulations !!!        \n You succeded to finish the game before deadline!");
inline constexpr const char* MsgBonusFormat = TARNWICK_TEXT("Message", "You get %d points bonus !");
inline constexpr const char* CaptionCongratulationsWin = TARNWICK_TEXT("Message", "Congratulations!");
inline constexpr const char* CaptionBonus = TARNWICK_TEXT("Message", "Bonus");

// Points of one pair at a difficulty (1, 2 or 4); also the time-bonus factor.
int32_t PairPoints(int32_t difficulty);
void AddPairScore(GameState& g);
void SubtractPairScore(GameState& g);

// The board's left-button handler, with the click in client pixels.
void OnBoardClick(GameState& g, GameHost& host, int32_t px, int32_t py);

// After a click that reached a tile: loss when tiles remain without a pair, win (with the time
// bonus) when the board is empty; both end in the host's end-of-game step.
void CheckEndOfGame(GameState& g, GameHost& host);

// Seconds of the allowance the clock has used; never negative.
int32_t SecondsUsed(const GameState& g);

// The time bonus of a won game: sound, two messages and the points, when time was left.
void ApplyTimeBonus(GameState& g, GameHost& host);

// True while some used slot of some used layer holds a tile.
bool AnyTilePresent(const GameState& g);

}  // namespace tarnwick
