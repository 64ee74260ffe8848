// The one-second tick: countdown, resting-pointer label bookkeeping and the window title.
#pragma once

#include <functional>
#include <string>

#include "board/game_state.h"

namespace tarnwick {

// Name of a difficulty level as the title shows it; empty for a level that does not exist.
const char* DifficultyTitleName(int difficulty);

// "Brellow Tarnwick    - <layout> - <level>   SCORE <n>    TIME m:s    left/total".
std::string FormatTitle(const GameState& g, const std::string& layoutName);

// Lowers the countdown by one second, never below the clock's start.
void ClockStep(GameState& g);

// Tracks how long the pointer has rested on one tile; calls `redraw` when a label appears.
void HoverStep(GameState& g, const std::function<void()>& redraw);

// One tick of timer 1. Returns false (and changes nothing) unless a game runs unpaused;
// otherwise runs the clock and hover steps and stores the new title in `title`.
bool ClockTick(GameState& g, const std::string& layoutName, const std::function<void()>& redraw,
               std::string& title);

// The mouse-move bookkeeping; calls `redraw` when a label has to go.
void PointerMoved(GameState& g, int x, int y, const std::function<void()>& redraw);

}  // namespace tarnwick
