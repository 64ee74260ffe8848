// Saved games: the running game written to a small text file and read back over its layout.
#pragma once

#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "board/text.h"
#include "board/tileset.h"

namespace tarnwick {

inline constexpr const char* MsgCannotSave = TARNWICK_TEXT("Message", "Cannot save file!");
inline constexpr const char* MsgCannotLoad = TARNWICK_TEXT("Message", "Cannot load file!");
inline constexpr const char* CaptionError = TARNWICK_TEXT("Message", "error!");
inline constexpr int SavedPathLimit = PathCapacity - 1;  // 263 characters

// Menu command numbers.
inline constexpr int CmdSaveGame = 32817;
inline constexpr int CmdLoadGame = 32818;

// A game can be saved once one has been dealt or loaded, and not while training or the demo runs.
bool CanSaveGame(const GameState& g);

// Writes the game to `path` through a temporary file beside it, renamed over it at the end, so a
// failed save leaves any older file as it was. Does nothing while `CanSaveGame` is false.
// On failure shows "Cannot save file!" and returns false.
bool SaveGame(const GameState& g, GameHost& host, const std::string& path);

// Not while the demo runs: it would put every tile of the loaded board back when it ends.
bool CanLoadGame(const GameState& g);

// Reads a saved game from `path` into a staged record, checks all of it against the layout and
// the tileset it names, and only then replaces the running game (and `tileset`). An unreadable
// file gets "Cannot load file!", a malformed one a message naming the file and the problem; in
// both cases `g` and `tileset` stay exactly as they were and the result is false.
// A loaded game has no undo history, selection or hint, and no recorded solution for demo and
// training until the next new game.
bool LoadGame(GameState& g, GameHost& host, Tileset& tileset, const std::string& path);

}  // namespace tarnwick
