// The deal. It does not shuffle faces over the positions: it builds the board up pair by pair the
// way it can later be taken down (everything beneath a tile placed first, every row growing as one
// run from its ends), records the pairs as the solution and then gives each pair a face. A dead
// end starts the construction over from an empty board, up to a bound.
#include "board/deal.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/rules.h"

namespace tarnwick {
namespace {

int32_t UsedLayers(const GameState& g) { return std::clamp(g.layerCount, 0, MaxLayers); }
int32_t UsedSlots(const GameState& g, int32_t layer) {
    return std::clamp(g.layerTileCount[layer], 0, MaxSlotsPerLayer);
}

bool Inside(int32_t lo, int32_t v, int32_t hi) { return lo < v && v < hi; }

int64_t Distance(int64_t a, int64_t b) { return a > b ? a - b : b - a; }

// The x window within which a position's row run is looked for: with the halves rule, layers 2 and
// above grow separate runs in the left and the right half of the board.
void RunWindow(const GameState& g, int32_t layer, const TileSlot& t, int32_t& lo, int32_t& hi) {
    lo = -1;
    hi = g.boardWidth - 1;
    if (g.halvesRule != 0 && layer >= 2) {
        const int32_t half = g.boardWidth / 2;
        if (t.x < half)
            hi = half;
        else
            lo = half;
    }
}

// True when t may join its row: no placed position of its row lies in its window, or t extends
// the placed run at its right or its left end (within 4 pixels).
bool ExtendsRun(const GameState& g, int32_t layer, int32_t slot) {
    const TileSlot& t = g.tiles[layer][slot];
    int32_t lo, hi;
    RunWindow(g, layer, t, lo, hi);
    bool any = false;
    int32_t least = 0, greatest = 0;
    for (int32_t s = 0; s < UsedSlots(g, layer); ++s) {
        if (s == slot || g.dealtMark[layer][s] == 0) continue;
        const TileSlot& b = g.tiles[layer][s];
        if (!DealRow(t, b) || b.x < lo || b.x > hi) continue;
        if (!any || b.x < least) least = b.x;
        if (!any || b.right() > greatest) greatest = b.right();
        any = true;
    }
    if (!any) return true;
    const int32_t runLeft = std::min(hi, least);
    const int32_t runRight = std::max(lo, greatest);
    return Distance(t.x, runRight) < 5 || Distance(t.right(), runLeft) < 5;
}

// The second tile of a pair neither rests on the first, nor sits right above or below it, nor
// touches it within its row.
bool ApartFromFirst(const GameState& g, TileRef tr, TileRef fr) {
    const TileSlot& t = g.At(tr);
    const TileSlot& f = g.At(fr);
    if (CornerInside(f, t) || SameColumnOverlap(f, t)) return false;
    if (tr.layer != fr.layer) return !(Distance(t.x, f.x) < 5 && Distance(t.y, f.y) < 5);
    if (tr == fr) return false;
    if (DealRow(t, f)) {
        const int64_t gapRight = static_cast<int64_t>(f.x) - t.right();
        const int64_t gapLeft = static_cast<int64_t>(t.x) - f.right();
        if (f.x > t.x && gapRight >= 0 && gapRight < 5) return false;
        if (f.x < t.x && gapLeft >= 0 && gapLeft < 5) return false;
    }
    return true;
}

// Everything beneath t (in the layers below) is already placed.
bool Supported(const GameState& g, int32_t layer, const TileSlot& t) {
    for (int32_t l = 0; l < layer; ++l) {
        for (int32_t s = 0; s < UsedSlots(g, l); ++s) {
            if (g.dealtMark[l][s] != 0) continue;
            const TileSlot& b = g.tiles[l][s];
            if (CornerInside(b, t) || SameColumnOverlap(b, t)) return false;
        }
    }
    return true;
}

// Lists in `candidates` every position that may receive the next tile, layer by layer from the
// bottom and within a layer from the last slot down.
void ScanCandidates(GameState& g) {
    g.candidateCount = 0;
    const bool second = g.dealRound % 2 == 0;
    for (int32_t layer = 0; layer < UsedLayers(g); ++layer) {
        for (int32_t s = UsedSlots(g, layer) - 1; s >= 0; --s) {
            if (g.dealtMark[layer][s] != 0) continue;
            const TileSlot& t = g.tiles[layer][s];
            if (!Supported(g, layer, t)) continue;
            if (second && !ApartFromFirst(g, {layer, s}, g.dealFirst)) continue;
            if (!ExtendsRun(g, layer, s)) continue;
            g.candidates[g.candidateCount++] = {layer, s};
        }
    }
}

// (r × remaining [/ 7] + ticks) mod count: a signed 32-bit product, then unsigned 32-bit arithmetic.
uint32_t PickIndex(int32_t r, int32_t remaining, bool divide, uint32_t ticks, int32_t count) {
    int32_t product = r * remaining;
    if (divide) product /= 7;
    return (static_cast<uint32_t>(product) + ticks) % static_cast<uint32_t>(count);
}

// Capacity in pairs: a face with room for c tiles takes pairs while its count is below c.
int64_t PairCapacity(int32_t kinds, int32_t copies) {
    if (kinds <= 0 || copies <= 0) return 0;
    return static_cast<int64_t>(kinds) * ((static_cast<int64_t>(copies) + 1) / 2);
}

// The parts of the record a deal writes before it knows it will succeed.
struct WorkAreaCopy {
    std::array<std::array<int32_t, MaxSlotsPerLayer>, MaxLayers> dealtMark;
    std::vector<TileRef> candidates;
    std::vector<TilePair> solution;
    int32_t candidateCount, dealRound, solutionPairCount;
    TileRef dealFirst;
    std::array<int32_t, 100> faceChoice;
    uint32_t rngState;

    WorkAreaCopy(const GameState& g, int32_t positions, int32_t pairs)
        : dealtMark(g.dealtMark),
          candidates(g.candidates.begin(), g.candidates.begin() + positions),
          solution(g.solution.begin(), g.solution.begin() + pairs),
          candidateCount(g.candidateCount),
          dealRound(g.dealRound),
          solutionPairCount(g.solutionPairCount),
          dealFirst(g.dealFirst),
          faceChoice(g.faceChoice),
          rngState(g.rng.state) {}

    void Restore(GameState& g) const {
        g.dealtMark = dealtMark;
        std::copy(candidates.begin(), candidates.end(), g.candidates.begin());
        std::copy(solution.begin(), solution.end(), g.solution.begin());
        g.candidateCount = candidateCount;
        g.dealRound = dealRound;
        g.solutionPairCount = solutionPairCount;
        g.dealFirst = dealFirst;
        g.faceChoice = faceChoice;
        g.rng.state = rngState;
    }
};

}  // namespace

bool DealRow(const TileSlot& a, const TileSlot& b) {
    return Distance(a.y, b.y) < 5 || Inside(a.y, b.y, a.bottom()) || Inside(a.y, b.bottom(), a.bottom()) ||
           Inside(b.y, a.y, b.bottom()) || Inside(b.y, a.bottom(), b.bottom());
}

std::string CannotDealMessage(const GameState& g, const std::string& reason) {
    return "The layout \"" + std::string(g.layoutPath) + "\" cannot be dealt:\n" + reason;
}

void ChooseFaceKinds(GameState& g, GameHost& host, const Tileset& ts, int32_t n) {
    const int32_t entries = std::min(ts.entryCount, MaxTilesetEntries);
    if (entries < 1) return;
    if (n >= entries) {
        for (int32_t k = 0; k < entries; ++k) g.faceChoice[k] = k;
        return;
    }
    // The draws below always end: the generator's outputs run through every remainder.
    std::array<bool, MaxTilesetEntries> used{};
    const uint32_t e32 = static_cast<uint32_t>(entries);
    for (int32_t k = 0; k < n; ++k) {
        uint32_t e = host.Ticks() % e32;
        while (used[e]) {
            const int32_t r = g.rng.Next();
            e = (static_cast<uint32_t>(r) + host.Ticks()) % e32;
        }
        g.faceChoice[k] = static_cast<int32_t>(e);
        used[e] = true;
    }
}

bool Deal(GameState& g, GameHost& host, const Tileset& ts, int32_t total, int32_t kindsA, int32_t copiesA,
          int32_t kindsB, int32_t copiesB, const DealLimits& limits, DealStats* stats) {
    auto refuse = [&](const std::string& reason) {
        host.ShowMessage(CannotDealMessage(g, reason), host.AppName(), MessageButtons::Ok, MessageOwner::None);
        return false;
    };
    if (stats) *stats = {};

    int32_t positions = 0;
    for (int32_t layer = 0; layer < UsedLayers(g); ++layer) positions += UsedSlots(g, layer);
    const int32_t entries = std::min(ts.entryCount, MaxTilesetEntries);
    if (entries < 1) return refuse("the tileset has no faces.");
    if (kindsA < 0 || kindsB < 0) return refuse("its deal line asks for a negative number of face kinds.");
    const int32_t kinds = kindsA + kindsB;
    if (kinds > entries)
        return refuse("it asks for " + std::to_string(kinds) + " face kinds, but the tileset has only " +
                      std::to_string(entries) + " faces.");
    if (total < 0 || total % 2 != 0)
        return refuse("its number of tiles (" + std::to_string(total) + ") is not an even number.");
    if (total > positions)
        return refuse("it has " + std::to_string(total) + " tiles but only " + std::to_string(positions) +
                      " positions.");
    const int32_t pairs = total / 2;
    const int64_t capacity = PairCapacity(kindsA, copiesA) + PairCapacity(kindsB, copiesB);
    if (capacity < pairs)
        return refuse("its faces have room for " + std::to_string(capacity) + " pairs, fewer than the " +
                      std::to_string(pairs) + " pairs of the board.");

    const WorkAreaCopy saved(g, positions, pairs);
    auto fail = [&](const std::string& reason) {
        saved.Restore(g);
        host.HideDealProgress();
        return refuse(reason);
    };

    std::vector<int32_t> countA(static_cast<size_t>(kindsA), 0), countB(static_cast<size_t>(kindsB), 0);
    auto startOver = [&]() {
        g.solutionPairCount = 0;
        std::fill(countA.begin(), countA.end(), 0);
        std::fill(countB.begin(), countB.end(), 0);
        for (int32_t layer = 0; layer < UsedLayers(g); ++layer)
            std::fill_n(g.dealtMark[layer].begin(), UsedSlots(g, layer), 0);
        g.dealRound = 0;
    };
    startOver();

    host.ShowDealProgress();
    host.StepDealProgress();
    ChooseFaceKinds(g, host, ts, kinds);
    host.StepDealProgress();

    int32_t starts = 1, passes = 0;
    int32_t remaining = total;
    while (remaining >= 1) {
        ++passes;
        bool deadEnd = false;
        ++g.dealRound;
        ScanCandidates(g);
        if (g.candidateCount <= 1) {
            deadEnd = true;
        } else {
            const int32_t r = g.rng.Next();
            const uint32_t i = PickIndex(r, remaining, true, host.Ticks(), g.candidateCount);
            --remaining;
            g.dealFirst = g.candidates[i];
            g.dealtMark[g.dealFirst.layer][g.dealFirst.slot] = 1;
            ++g.dealRound;
            ScanCandidates(g);
            if (g.candidateCount <= 0) {
                deadEnd = true;
            } else {
                const int32_t r2 = g.rng.Next();
                const uint32_t j = PickIndex(r2, remaining, false, host.Ticks(), g.candidateCount);
                --remaining;
                const TileRef second = g.candidates[j];
                g.solution[g.solutionPairCount++] = {g.dealFirst, second};
                g.dealtMark[second.layer][second.slot] = 1;
            }
        }
        if (deadEnd) {
            if (starts >= limits.maxStarts) {
                if (stats) *stats = {starts, passes};
                return fail("no way to place all of its tiles was found in " + std::to_string(starts) +
                            " attempts.");
            }
            ++starts;
            remaining = total;
            startOver();
        }
        host.StepDealProgress();
    }
    if (stats) *stats = {starts, passes};

    // Faces, pair by pair: a kind is drawn until one still has room.
    std::vector<int32_t> faces(static_cast<size_t>(g.solutionPairCount));
    const uint32_t kinds32 = static_cast<uint32_t>(kinds);
    for (int32_t p = 0; p < g.solutionPairCount; ++p) {
        int32_t r = g.rng.Next();
        for (int32_t draws = 1;; ++draws) {
            const uint32_t k = (host.Ticks() + static_cast<uint32_t>(r)) % kinds32;
            if (k < static_cast<uint32_t>(kindsA)) {
                if (countA[k] < copiesA) {
                    countA[k] += 2;
                    faces[p] = g.faceChoice[k];
                    break;
                }
            } else if (countB[k - kindsA] < copiesB) {
                countB[k - kindsA] += 2;
                faces[p] = g.faceChoice[k];
                break;
            }
            if (draws >= limits.maxFaceDraws) return fail("no face could be found for every pair.");
            r = g.rng.Next();
        }
    }

    for (int32_t layer = 0; layer < UsedLayers(g); ++layer)
        for (int32_t s = 0; s < UsedSlots(g, layer); ++s) g.tiles[layer][s].present = 0;
    for (int32_t p = 0; p < g.solutionPairCount; ++p) {
        g.At(g.solution[p].first).face = faces[p];
        g.At(g.solution[p].second).face = faces[p];
    }
    host.HideDealProgress();
    return true;
}

}  // namespace tarnwick
