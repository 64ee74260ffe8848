// Whether the board as it stands can still be cleared, how many undos lead back to one that can,
// and the hint that keeps it clearable: the decisions behind the lost-board warning and safe hints.
#pragma once

#include <cstdint>

#include "board/game_state.h"
#include "board/solver.h"

namespace tarnwick {

enum class BoardOutlook {
    Clearable,  // some order of removals clears the board
    Lost,       // proven: no order clears it
    Unknown,    // the budget ran out first; nothing may be said
};

// The budget of the lost-board warning's checks: the game's node budget, and a work budget that
// keeps one check of a position in the middle of a game on the default layout within a few
// milliseconds. A position it cannot decide says nothing; the boards after it, with fewer tiles,
// are decided sooner.
inline constexpr SolveBudget OutlookBudget{DefaultSolveNodes, 150000, 0, DefaultFirstRunNodes};

// The present tiles of `g` judged by the solver within `budget`.
BoardOutlook JudgeBoard(const GameState& g, const SolveBudget& budget = {});

// How many undos (one pair each, the newest first, as `Undo` takes them back) lead from the board
// as it stands to the nearest earlier board proven clearable: 0 when this one is. A board before a
// clearable one is clearable too (the pair taken since is legal on it), so the boards of the
// history are clearable up to some point and lost after it; that point is found by going back 1, 2,
// 4, ... undos until a board is proven clearable and then halving the last step, which judges a
// few boards where going back one by one would prove every lost board in between. A board the
// solver cannot decide within `budget` counts as not clearable. -1 when none in the history is
// proven clearable. `g` is not changed.
int32_t UndosToClearable(const GameState& g, const SolveBudget& budget = {});

// The safe hint: the first removable pair in scan order (the one `FindPair` gives) when the board
// after it is still clearable, otherwise the first pair in scan order after which it is. False when
// no pair is shown to keep the board clearable (on a lost board, none does). `outlook`, when given,
// receives the judgement of the board as it stands, which the search makes first anyway.
bool FindSafePair(const GameState& g, TilePair& out, const SolveBudget& budget = {},
                  BoardOutlook* outlook = nullptr);

}  // namespace tarnwick
