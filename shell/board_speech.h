// The words a screen reader says about the board: each tile's name, the news of each move, and the
// score and time on request. Every text is translated when it is made.
#pragma once

#include <QString>

class QWidget;

#include "board/game_state.h"
#include "board/host.h"
#include "board/tileset.h"

namespace tarnwick {

// The face name from the tileset file ("Sun 3"); "tile" for a face the tileset does not name.
QString SpokenFace(const GameState& g, const Tileset& ts, TileRef t);

// "free", "covered" or "no open side".
QString SpokenStatus(const GameState& g, TileRef t);

// "layer 2, row 3, column 5".
QString SpokenPlace(const GameState& g, TileRef t);

// The accessible name of a tile: "Sun 3, free, layer 2, row 3, column 5".
QString SpokenTile(const GameState& g, const Tileset& ts, TileRef t);

// What to say when the board tells `news`; empty when there is nothing to say.
QString SpokenNews(const GameState& g, const Tileset& ts, BoardNews news, TileRef a, TileRef b);

// "Score 12. Time left 4:05. 96 of 144 tiles left."
QString SpokenScoreAndTime(const GameState& g);

// Said when the keyboard drops the selection.
QString SpokenSelectionDropped();

// Speaks the news through the announcer of `window`, when there is something to say.
void SpeakNews(QWidget* window, const GameState& g, const Tileset& ts, BoardNews news, TileRef a, TileRef b);

}  // namespace tarnwick
