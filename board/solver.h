// An exact solver for the play rule: finds an order of removals that clears a board with pairs
// that `CanPair` accepts, proves that none exists, or gives up at a budget and says so.
//
// Usage:
//     SolveResult r = SolveBoard(g);                        // the board as it stands
//     SolveResult r = SolveBoard(g, {}, SolveFrom::FullBoard);  // every used slot put back
//     if (r.verdict == SolveVerdict::Clearable) ... r.order[0] is the first pair to take ...
//
// The solver never changes `g`. Faces are compared as `FacesEqual` does (equal numbers only).
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_state.h"

namespace tarnwick {

enum class SolveVerdict {
    Clearable,     // `order` clears the board
    NotClearable,  // proven: no order of removals clears the board
    OverBudget,    // the budget ran out before either was shown
};

// Which board to solve: the present tiles of `g`, or every used slot present (the board a
// restart, the demo or the training puts up).
enum class SolveFrom { AsItStands, FullBoard };

// Default node budget of the game: a deterministic bound (a time bound would make the same seed
// and tick source give different games on a busy machine), sized with the work budget below.
// Running it out costs 20 to 55 ms of CPU on the larger bundled boards (BM_OverBudget); a smaller
// budget leaves more new games undecided at difficult.
inline constexpr int64_t DefaultSolveNodes = 8000;

// Default work budget: rule-table entries the search looks at, a count that follows the time
// spent more closely than nodes do on large boards, and is as deterministic.
inline constexpr int64_t DefaultSolveWork = 3000000;

// Node limit of the solver's first run; each later run may look at a fifth more (see solver.cpp).
inline constexpr int64_t DefaultFirstRunNodes = 60;

struct SolveBudget {
    int64_t nodes = DefaultSolveNodes;  // search nodes; 0 or less means no bound
    int64_t work = DefaultSolveWork;    // table entries looked at; 0 or less means no bound
    int64_t microseconds = 0;           // wall time; 0 or less means no bound
    int64_t firstRunNodes = DefaultFirstRunNodes;  // 0 or less: a single run, no restarts
};

struct SolveResult {
    SolveVerdict verdict = SolveVerdict::OverBudget;
    std::vector<TilePair> order;  // with Clearable: the removals, first pair first
    int64_t nodes = 0;            // search nodes visited
    int64_t work = 0;             // table entries looked at
};

// `prefer`: pairs to try first where the search has a choice (the deal's own pairs, say); they
// change only how soon an answer is found, never the answer.
SolveResult SolveBoard(const GameState& g, const SolveBudget& budget = {}, SolveFrom from = SolveFrom::AsItStands,
                       const std::vector<TilePair>& prefer = {});

// Replays `order` on the board `from` names with `CanPair` at every step; true when every step is
// legal and the board ends empty. `g` is left exactly as it was.
bool ReplayClears(GameState& g, const std::vector<TilePair>& order, SolveFrom from = SolveFrom::FullBoard);

// The deal's recorded take-down as a removal order: `solution` from its last pair to its first.
std::vector<TilePair> RecordedOrder(const GameState& g);

// Stores a removal order as `solution`, which demo and training replay from its last pair.
void StoreAsSolution(GameState& g, const std::vector<TilePair>& order);

// What the check of dealt boards did, summed over the boards it saw.
struct ClearableTally {
    int32_t kept = 0;       // recorded take-down legal at every step
    int32_t reordered = 0;  // `solution` replaced by the solver's order
    int32_t refused = 0;    // no order found (or over budget): the board must be dealt again
    int32_t overBudget = 0; // of the refused: the budget ran out before the solver decided
    int64_t nodes = 0;      // solver nodes spent
};

// The check after a complete deal (the full board counts, whatever `present` says): keeps the
// recorded take-down when every step of it is legal; otherwise stores the solver's order as
// `solution` when the solver finds one within `budget` (replayed with `CanPair` before it is
// trusted); otherwise returns false.
bool MakeSolutionLegal(GameState& g, const SolveBudget& budget = {}, ClearableTally* tally = nullptr);

}  // namespace tarnwick
