// Commands that act on the whole board: new game, undo, hint, restart, demo and training.
#pragma once

#include <cstdint>
#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "board/text.h"
#include "board/tileset.h"

namespace tarnwick {

// Menu command numbers of the game commands.
inline constexpr int CmdHint = 32774;
inline constexpr int CmdUndo = 32779;
inline constexpr int CmdRestart = 32784;
inline constexpr int CmdRunDemo = 32786;
inline constexpr int CmdTraining = 32797;
inline constexpr int CmdDemoSpeed100 = 32812;
inline constexpr int CmdDemoSpeed1000 = 32813;
inline constexpr int CmdDemoSpeed100Too = 32814;

inline constexpr const char* MsgNoGameYet = TARNWICK_TEXT("Message", " You haven't started a game yet!");
inline constexpr const char* MsgDemoMode = TARNWICK_TEXT("Message", "            This is the demo mode !");
inline constexpr const char* MsgSelectPointed =
    TARNWICK_TEXT("Message", "     Select pointed tiles, \n with a simple click on the left button!");
inline constexpr const char* MsgNothingToUndo =
    TARNWICK_TEXT("Message", " You didn't eliminate any tile,\n so there isn't any move to restore!");
inline constexpr const char* MsgNothingToRestore =
    TARNWICK_TEXT("Message", " You haven't started a game yet, \n so there isn't anything to restore!");
inline constexpr const char* MsgEndDemo = TARNWICK_TEXT("Message", "Do you want to end the demo mode ?");
inline constexpr const char* CaptionQuestion = TARNWICK_TEXT("Message", "Question");
inline constexpr const char* MsgSelectOther = TARNWICK_TEXT("Message", "  Select the other tile !");
inline constexpr const char* MsgTrainingDone =
    TARNWICK_TEXT("Message", " Congratulations! You managed to eliminate all the tiles! \n Now please try alone, without my help! \n You may use << Get Hint >> option! ");
inline constexpr const char* CaptionCongratulations = TARNWICK_TEXT("Message", "Congratulations");
inline constexpr const char* MsgNoRecordedSolution =
    TARNWICK_TEXT("Message", "This game was loaded from a file and has no recorded solution.\nDemo and training are available again from the next new game.");

inline constexpr const char* MsgNoSafeHint =
    TARNWICK_TEXT("Message", "No hint can help: this board can no longer be cleared.\nUndo your last pairs or restart the game.");

inline constexpr int32_t HintCost = 4;

// Deals a new game on `layoutPath` (the shell's layout list entry at `layoutIndex`) with the
// tileset file `g.tilesetPath`, after the new-game sound. The layout, tileset and deal are done on
// a staged copy of the board; if any of them fails the running game stays exactly as it was and
// the result is false.
bool StartNewGame(GameState& g, GameHost& host, Tileset& tileset, const std::string& layoutPath);

// The layouts menu: the same new game without the sound, on the chosen layout; `layoutIndex`
// becomes `chosenIndex` once the board has been dealt.
bool StartNewGameWithLayout(GameState& g, GameHost& host, Tileset& tileset, const std::string& layoutPath,
                            int32_t chosenIndex);

void Undo(GameState& g, GameHost& host);
void Hint(GameState& g, GameHost& host);
// The hint that keeps the board clearable: the pair `FindSafePair` gives, at the same cost. On a
// board proven lost it says so and costs nothing; where no pair is left at all, or the solver runs
// out of budget before it finds a safe pair, it is today's hint.
void SafeHint(GameState& g, GameHost& host);
void Restart(GameState& g, GameHost& host);

// The demo speed commands set the pause between steps and run the demo.
void RunDemoAtSpeed(GameState& g, GameHost& host, int command);
// Takes the deal's pairs off the full board in reverse order, then puts every tile back. Runs to
// its end inside the call; the only input it takes is a waiting left click (through the host).
void RunDemo(GameState& g, GameHost& host);

void StartTraining(GameState& g, GameHost& host);
// The board click while training is on.
void TrainingClick(GameState& g, GameHost& host, int32_t px, int32_t py);
// The same on a tile named directly; none for a click that misses every tile.
void TrainingTileClick(GameState& g, GameHost& host, TileRef t);

}  // namespace tarnwick
