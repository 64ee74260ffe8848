// Every call the main window makes into the other rooms (game commands, deal, zoom, Hall of
// Fame, saved games, sounds), gathered in one place.
#pragma once

#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "board/records.h"
#include "board/tileset.h"

class QWidget;

namespace tarnwick::wiring {

// Resources of the painter and the bundled content; once, before the window is made.
void InitResources();

// A new game on the layout at `layoutPath` (sound, load, deal, clock).
void StartNewGame(GameState& g, GameHost& host, Tileset& ts, const std::string& layoutPath);
// The layouts menu: the same deal on a chosen layout, without a sound.
void StartChosenLayout(GameState& g, GameHost& host, Tileset& ts, const std::string& layoutPath, int layoutIndex);
bool ReadTileset(Tileset& ts, GameHost& host, const std::string& path);

void Undo(GameState& g, GameHost& host);
// The safe hint where the window `owner` has it switched on, otherwise the plain one.
void Hint(GameState& g, GameHost& host, QWidget* owner);
void Restart(GameState& g, GameHost& host);
void RunDemo(GameState& g, GameHost& host);
// The demo at the speed its menu command names.
void RunDemoAtSpeed(GameState& g, GameHost& host, int command);
void StartTraining(GameState& g, GameHost& host);
void BoardClick(GameState& g, GameHost& host, int x, int y);

void SaveGame(GameState& g, GameHost& host, Tileset& ts, QWidget* owner);
void LoadGame(GameState& g, GameHost& host, Tileset& ts, QWidget* owner);
void HallOfFame(GameState& g, GameHost& host, QWidget* owner);
void ClearAllScores(GameHost& host);
// The end of a finished game on the layout named `layoutName`; leaves `score` at 0.
void EndOfGame(GameState& g, GameHost& host, QWidget* owner, const std::string& layoutName);

// The player's records per layout, in the start-up directory (the working directory before the
// start-up has recorded it). Every new deal, restart and end of a game above counts in it.
RecordKeeper& Records(const GameState& g);

void PlaySound(const std::string& file);
// Opens the audio device and reads the wave file on a thread while the caller goes on; the next
// PlaySound of that file then starts at once.
void PrepareSound(const std::string& file);

// The tile zoom popup for `g.zoomTile` on `board`, modal; nothing where no tile was hit.
void ShowTileZoom(GameState& g, Tileset& ts, QWidget* board);

}  // namespace tarnwick::wiring
