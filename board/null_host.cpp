// The silent host's end-of-game step, and the news no host has to hear.
#include "board/game_state.h"
#include "board/host.h"

namespace tarnwick {

void NullHost::EndOfGame(GameState& g) { g.score = 0; }

void GameHost::Tell(BoardNews, const TileRef&, const TileRef&) {}

}  // namespace tarnwick
