// The silent host's end-of-game step.
#include "board/game_state.h"
#include "board/host.h"

namespace tarnwick {

void NullHost::EndOfGame(GameState& g) { g.score = 0; }

}  // namespace tarnwick
