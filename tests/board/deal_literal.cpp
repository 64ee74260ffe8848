// The deal step by step on the record's work area, with no precomputation at all.
#include "tests/board/deal_literal.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tests/board/literal_rules.h"

namespace tarnwick::testing {
namespace {

// Both counts are clamped to the array bounds, so every loop below stays inside tiles, dealtMark
// and layerTileCount.
int32_t Layers(const GameState& g) { return std::clamp(g.layerCount, 0, MaxLayers); }
int32_t Slots(const GameState& g, int32_t layer) { return std::clamp(g.layerTileCount[layer], 0, MaxSlotsPerLayer); }
// Absolute difference taken in 64 bits, so subtracting two 32-bit coordinates cannot overflow.
int64_t Dist(int64_t a, int64_t b) { return a > b ? a - b : b - a; }

// Rebuilds the candidate list from scratch, layers bottom up and slots from last to first. The
// deal picks by index into this list, so the order itself is part of the result. An even dealRound
// means the scan is choosing the second tile of a pair.
void Scan(GameState& g) {
    g.candidateCount = 0;
    const bool second = g.dealRound % 2 == 0;
    for (int32_t layer = 0; layer < Layers(g); ++layer) {
        for (int32_t s = Slots(g, layer) - 1; s >= 0; --s) {
            const TileSlot& t = g.tiles[layer][s];
            // 1. not placed yet
            if (g.dealtMark[layer][s] != 0) continue;
            // 2. everything beneath placed
            bool supported = true;
            // A tile is unsupported while any unplaced tile on a lower layer has a corner inside
            // it or overlaps its column.
            for (int32_t l = 0; l < layer && supported; ++l)
                for (int32_t b = 0; b < Slots(g, l); ++b)
                    if (g.dealtMark[l][b] == 0 &&
                        (literal::CornerInside(g.tiles[l][b], t) || literal::SameColumnOverlap(g.tiles[l][b], t))) {
                        supported = false;
                        break;
                    }
            if (!supported) continue;
            // 3. the second tile does not rest on the first
            const TileSlot& f = second ? literal::Slot(g, g.dealFirst) : t;
            if (second && (literal::CornerInside(f, t) || literal::SameColumnOverlap(f, t))) continue;
            // 4. extends its row's placed run
            int32_t lo = -1, hi = g.boardWidth - 1;
            // Under the halves rule, on layers 2 and up, only placed tiles in the tile's own half
            // of the board count toward its run. With a board 1000 wide, a tile at x 412 only sees
            // placed tiles with x up to 500.
            if (g.halvesRule != 0 && layer >= 2) {
                const int32_t half = g.boardWidth / 2;
                if (t.x < half)
                    hi = half;
                else
                    lo = half;
            }
            // least is the leftmost x and greatest the rightmost right edge of the placed tiles in
            // the same deal row.
            bool any = false;
            int32_t least = 0, greatest = 0;
            for (int32_t b = 0; b < Slots(g, layer); ++b) {
                const TileSlot& o = g.tiles[layer][b];
                if (b == s || g.dealtMark[layer][b] == 0 || !literal::DealRow(t, o) || o.x < lo || o.x > hi) continue;
                if (!any || o.x < least) least = o.x;
                if (!any || literal::Right(o) > greatest) greatest = literal::Right(o);
                any = true;
            }
            if (any) {
                const int32_t runLeft = std::min(hi, least), runRight = std::max(lo, greatest);
                // The tile must touch the run within 5 px at either end: its x near the run's
                // right end, or its right edge near the run's left end. A distance of 4 passes and
                // 5 fails. With nothing placed in the row, any tile passes this step.
                if (!(Dist(t.x, runRight) < 5 || Dist(literal::Right(t), runLeft) < 5)) continue;
            }
            // 5. the second tile keeps away from the first
            if (second) {
                if (g.dealFirst.layer != layer) {
                    // On another layer, the tile is rejected only when both its x and its y lie
                    // within 5 px of the first tile's.
                    if (Dist(t.x, f.x) < 5 && Dist(t.y, f.y) < 5) continue;
                } else {
                    if (g.dealFirst.slot == s) continue;
                    // In the same row, a tile that ends just left of the first tile, or starts
                    // just right of it, is rejected when the gap is 0 to 4 px. A gap of exactly 5
                    // is allowed.
                    if (literal::DealRow(t, f)) {
                        const int64_t r = static_cast<int64_t>(f.x) - literal::Right(t);
                        const int64_t l = static_cast<int64_t>(t.x) - literal::Right(f);
                        if (f.x > t.x && r >= 0 && r < 5) continue;
                        if (f.x < t.x && l >= 0 && l < 5) continue;
                    }
                }
            }
            g.candidates[g.candidateCount++] = {layer, s};
        }
    }
}

}  // namespace

// Returns false when the pass restarts reach limits.maxStarts, or when a pair exhausts
// limits.maxFaceDraws. The progress display is hidden on every return. countA and countB count the
// tiles given each face kind.
bool DealLiteral(GameState& g, GameHost& host, const Tileset& ts, int32_t total, int32_t kindsA, int32_t copiesA,
                 int32_t kindsB, int32_t copiesB, const DealLimits& limits, DealStats* stats) {
    std::vector<int32_t> countA(kindsA), countB(kindsB);
    // Clears the pairs, the face counts, the marks and the round, but keeps the rng state and the
    // chosen face kinds.
    auto startOver = [&] {
        g.solutionPairCount = 0;
        std::fill(countA.begin(), countA.end(), 0);
        std::fill(countB.begin(), countB.end(), 0);
        for (int32_t layer = 0; layer < Layers(g); ++layer)
            for (int32_t s = 0; s < Slots(g, layer); ++s) g.dealtMark[layer][s] = 0;
        g.dealRound = 0;
    };
    // 1.
    for (int32_t layer = 0; layer < Layers(g); ++layer)
        for (int32_t s = 0; s < Slots(g, layer); ++s) g.tiles[layer][s].present = 0;
    startOver();
    // 2.
    host.ShowDealProgress();
    host.StepDealProgress();
    literal::ChooseFaceKinds(g, host, ts, kindsA + kindsB);
    host.StepDealProgress();
    // 3.
    int32_t starts = 1, passes = 0;
    int32_t remaining = total;
    while (remaining >= 1) {
        ++passes;
        bool over = false;
        ++g.dealRound;
        Scan(g);
        // The first pick needs at least two candidates, so that some tile could still follow it.
        if (g.candidateCount <= 1) {
            over = true;
        } else {
            const int32_t r = g.rng.Next();
            // Worked example: with r 70, remaining 10, 3 ticks and 6 candidates, 70 * 10 / 7 =
            // 100, 100 + 3 = 103, and 103 % 6 picks index 1.
            const uint32_t i = (static_cast<uint32_t>(r * remaining / 7) + host.Ticks()) %
                               static_cast<uint32_t>(g.candidateCount);
            --remaining;
            g.dealFirst = g.candidates[i];
            g.dealtMark[g.dealFirst.layer][g.dealFirst.slot] = 1;
            // Making the round even makes this scan apply the rules for a second tile against
            // dealFirst.
            ++g.dealRound;
            Scan(g);
            if (g.candidateCount <= 0) {
                over = true;
            } else {
                const int32_t r2 = g.rng.Next();
                // Unlike the first pick, there is no division by 7 here, and remaining has already
                // dropped by one.
                const uint32_t j = (static_cast<uint32_t>(r2 * remaining) + host.Ticks()) %
                                   static_cast<uint32_t>(g.candidateCount);
                --remaining;
                g.solution[g.solutionPairCount++] = {g.dealFirst, g.candidates[j]};
                g.dealtMark[g.candidates[j].layer][g.candidates[j].slot] = 1;
            }
        }
        if (over) {
            // The start that just failed counts toward the limit. maxStarts 30 therefore allows 30
            // passes at dealing before giving up.
            if (starts >= limits.maxStarts) {
                if (stats) *stats = {starts, passes};
                host.HideDealProgress();
                return false;
            }
            ++starts;
            remaining = total;
            // The start over also clears the mark on a first tile left without its second.
            startOver();
        }
        host.StepDealProgress();
    }
    if (stats) *stats = {starts, passes};
    // 4.
    const uint32_t kinds = static_cast<uint32_t>(kindsA + kindsB);
    for (int32_t p = 0; p < g.solutionPairCount; ++p) {
        // Each pair draws a kind as (ticks + r) mod kinds. Kinds below kindsA use the copiesA
        // limit and the rest use copiesB, and each accepted pair adds 2 to its kind's count. With
        // copiesA 2, a kind takes exactly one pair. A full kind draws a new r and tries again.
        int32_t r = g.rng.Next();
        int32_t f = -1;
        for (int32_t draws = 1; f < 0; ++draws) {
            const uint32_t k = (host.Ticks() + static_cast<uint32_t>(r)) % kinds;
            if (k < static_cast<uint32_t>(kindsA) && countA[k] < copiesA) {
                countA[k] += 2;
                f = g.faceChoice[k];
            } else if (k >= static_cast<uint32_t>(kindsA) && countB[k - kindsA] < copiesB) {
                countB[k - kindsA] += 2;
                f = g.faceChoice[k];
            } else {
                if (draws >= limits.maxFaceDraws) {
                    host.HideDealProgress();
                    return false;
                }
                r = g.rng.Next();
            }
        }
        // Both tiles of a recorded pair get the same face, so each solution pair is a legal match.
        g.At(g.solution[p].first).face = f;
        g.At(g.solution[p].second).face = f;
    }
    // 5.
    host.HideDealProgress();
    return true;
}

}  // namespace tarnwick::testing
