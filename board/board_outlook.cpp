// The lost-board warning's and the safe hints' decisions, made with the exact solver.
#include "board/board_outlook.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "board/rules.h"

namespace tarnwick {

BoardOutlook JudgeBoard(const GameState& g, const SolveBudget& budget) {
    switch (SolveBoard(g, budget).verdict) {
        case SolveVerdict::Clearable: return BoardOutlook::Clearable;
        case SolveVerdict::NotClearable: return BoardOutlook::Lost;
        case SolveVerdict::OverBudget: break;
    }
    return BoardOutlook::Unknown;
}

int32_t UndosToClearable(const GameState& g, const SolveBudget& budget) {
    auto copy = std::make_unique<GameState>(g);
    GameState& b = *copy;
    const int32_t pairs = std::clamp(b.undoCount, 0, MaxTiles) / 2;
    // The board `undos` undos back: every pair taken since put back, as `Undo` does; only tiles
    // really off the board come back.
    auto clearableAt = [&](int32_t undos) {
        for (int layer = 0; layer < std::min(b.layerCount, MaxLayers); ++layer)
            for (int s = 0; s < std::clamp(b.layerTileCount[layer], 0, MaxSlotsPerLayer); ++s)
                b.tiles[layer][s].present = g.tiles[layer][s].present;
        for (int32_t i = 2 * (pairs - undos); i < 2 * pairs; ++i) {
            const TileRef t = b.undoHistory[static_cast<size_t>(i)];
            if (IsUsedSlot(b, t) && b.At(t).present == 0) b.At(t).present = 1;
        }
        return JudgeBoard(b, budget) == BoardOutlook::Clearable;
    };
    if (clearableAt(0)) return 0;
    // Going back by doubling steps: `lost` undos lead to a board not shown clearable.
    int32_t lost = 0, step = 1;
    for (;;) {
        const int32_t undos = std::min(lost + step, pairs);
        if (undos == lost) return -1;  // the whole history gone through
        if (clearableAt(undos)) {
            // Between lost + 1 and undos: halve until the two meet.
            int32_t found = undos;
            while (found - lost > 1) {
                const int32_t mid = lost + (found - lost) / 2;
                if (clearableAt(mid))
                    found = mid;
                else
                    lost = mid;
            }
            return found;
        }
        lost = undos;
        step *= 2;
    }
}

bool FindSafePair(const GameState& g, TilePair& out, const SolveBudget& budget, BoardOutlook* outlook) {
    // On a board proven lost no pair can help; do not solve the board once per pair to learn it.
    const BoardOutlook now = JudgeBoard(g, budget);
    if (outlook) *outlook = now;
    if (now == BoardOutlook::Lost) return false;
    // The free tiles in scan order: layers top down, slots upward. A pair (A, B) comes before
    // every pair whose first tile comes after A, so pairing each tile only with later ones walks
    // the pairs in the order the hint's scan meets them.
    std::vector<TileRef> free;
    for (int layer = std::min(g.layerCount, MaxLayers) - 1; layer >= 0; --layer)
        for (int s = 0; s < std::clamp(g.layerTileCount[layer], 0, MaxSlotsPerLayer); ++s) {
            const TileRef t{layer, s};
            if (g.At(t).present == 1 && IsFree(g, t)) free.push_back(t);
        }
    auto copy = std::make_unique<GameState>(g);
    GameState& b = *copy;
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = i + 1; j < free.size(); ++j) {
            if (!FacesEqual(g, free[i], free[j]) || !ShareOpenSide(g, free[i], free[j])) continue;
            b.At(free[i]).present = 0;
            b.At(free[j]).present = 0;
            const bool safe = JudgeBoard(b, budget) == BoardOutlook::Clearable;
            b.At(free[i]).present = 1;
            b.At(free[j]).present = 1;
            if (safe) {
                out = {free[i], free[j]};
                return true;
            }
        }
    return false;
}

}  // namespace tarnwick
