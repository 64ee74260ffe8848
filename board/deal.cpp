// The deal. It does not shuffle faces over the positions: it builds the board up pair by pair the
// way it can later be taken down (everything beneath a tile placed first, every row growing as one
// run from its ends), records the pairs as the solution and then gives each pair a face. A dead
// end starts the construction over from an empty board, up to a bound.
#include "board/deal.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "board/rules.h"
#include "board/text.h"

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

// The second tile of a pair neither rests on the first, nor sits right above or below it, nor
// touches it within its row.
bool ApartFromFirst(const TileSlot& t, TileRef tr, const TileSlot& f, TileRef fr) {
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

// Groups (key, value) pairs by key into offsets and values, each key's values in their order.
void Group(int32_t keys, const std::vector<std::pair<int32_t, int32_t>>& pairs, std::vector<int32_t>& start,
           std::vector<int32_t>& values) {
    start.assign(static_cast<size_t>(keys) + 1, 0);
    for (const auto& p : pairs) ++start[p.first + 1];
    for (int32_t k = 0; k < keys; ++k) start[k + 1] += start[k];
    values.assign(pairs.size(), 0);
    std::vector<int32_t> next(start.begin(), start.end() - 1);
    for (const auto& p : pairs) values[next[p.first]++] = p.second;
}

// The positions of the layout with what a candidate scan asks worked out once, so that a scan
// costs one short test per position: how many unplaced positions lie beneath each one, and the
// extent of the placed run of its row. Positions are numbered in scan order: layers from the
// bottom, within a layer from the last slot down. Placing a position updates the counts of the
// positions that rest on it and the runs of the positions whose row it belongs to.
class Placement {
public:
    explicit Placement(const GameState& g) {
        std::array<int32_t, MaxLayers + 1> layerStart{};
        for (int32_t layer = 0; layer < UsedLayers(g); ++layer) {
            base_[layer] = static_cast<int32_t>(refs_.size());
            slots_[layer] = UsedSlots(g, layer);
            for (int32_t s = slots_[layer] - 1; s >= 0; --s) {
                const TileSlot& t = g.tiles[layer][s];
                refs_.push_back({layer, s});
                rect_.push_back(t);
                int32_t lo, hi;
                RunWindow(g, layer, t, lo, hi);
                lo_.push_back(lo);
                hi_.push_back(hi);
            }
            layerStart[layer + 1] = static_cast<int32_t>(refs_.size());
        }
        const int32_t n = Size();

        std::vector<std::pair<int32_t, int32_t>> restsOn;  // (beneath, above)
        std::vector<std::pair<int32_t, int32_t>> rowOf;    // (member, position whose run it joins)
        beneathTotal_.assign(n, 0);
        for (int32_t t = 0; t < n; ++t) {
            const int32_t layer = refs_[t].layer;
            const TileSlot& a = rect_[t];
            for (int32_t b = 0; b < layerStart[layer]; ++b) {
                if (CornerInside(rect_[b], a) || SameColumnOverlap(rect_[b], a)) {
                    restsOn.push_back({b, t});
                    ++beneathTotal_[t];
                }
            }
            for (int32_t b = layerStart[layer]; b < layerStart[layer + 1]; ++b) {
                if (b != t && DealRow(a, rect_[b]) && rect_[b].x >= lo_[t] && rect_[b].x <= hi_[t])
                    rowOf.push_back({b, t});
            }
        }
        Group(n, restsOn, aboveStart_, above_);
        Group(n, rowOf, watchStart_, watch_);

        placed_.assign(n, 0);
        unplacedBeneath_ = beneathTotal_;
        runCount_.assign(n, 0);
        runLeast_.assign(n, 0);
        runGreatest_.assign(n, 0);
        open_.assign((static_cast<size_t>(n) + 63) / 64, 0);
        OpenBottomPositions();
    }

    int32_t Size() const { return static_cast<int32_t>(refs_.size()); }
    int32_t Id(TileRef t) const { return base_[t.layer] + (slots_[t.layer] - 1 - t.slot); }

    // Back to an empty board.
    void StartOver(GameState& g) {
        std::fill(placed_.begin(), placed_.end(), 0);
        std::copy(beneathTotal_.begin(), beneathTotal_.end(), unplacedBeneath_.begin());
        std::fill(runCount_.begin(), runCount_.end(), 0);
        OpenBottomPositions();
        for (const TileRef& t : refs_) g.dealtMark[t.layer][t.slot] = 0;
    }

    void Place(GameState& g, int32_t id) {
        placed_[id] = 1;
        open_[id / 64] &= ~(uint64_t{1} << (id % 64));
        g.dealtMark[refs_[id].layer][refs_[id].slot] = 1;
        for (int32_t k = aboveStart_[id]; k < aboveStart_[id + 1]; ++k) {
            const int32_t t = above_[k];
            if (--unplacedBeneath_[t] == 0 && placed_[t] == 0) open_[t / 64] |= uint64_t{1} << (t % 64);
        }
        const int32_t x = rect_[id].x, right = rect_[id].right();
        for (int32_t k = watchStart_[id]; k < watchStart_[id + 1]; ++k) {
            const int32_t t = watch_[k];
            if (runCount_[t]++ == 0) {
                runLeast_[t] = x;
                runGreatest_[t] = right;
            } else {
                runLeast_[t] = std::min(runLeast_[t], x);
                runGreatest_[t] = std::max(runGreatest_[t], right);
            }
        }
    }

    // Lists into `candidates`, in scan order, every position that may take the next tile: an open
    // position (nothing unplaced beneath it) that extends its row's placed run at one end. While the second tile of a pair
    // is chosen, `first` is the first tile's number (else -1) and the candidate keeps away from it.
    void ScanCandidates(GameState& g, int32_t first) const {
        int32_t count = 0;
        for (size_t word = 0; word < open_.size(); ++word) {
            for (uint64_t bits = open_[word]; bits != 0; bits &= bits - 1) {
                const int32_t t = static_cast<int32_t>(word * 64) + std::countr_zero(bits);
                if (runCount_[t] != 0) {
                    const int32_t runLeft = std::min(hi_[t], runLeast_[t]);
                    const int32_t runRight = std::max(lo_[t], runGreatest_[t]);
                    if (!(Distance(rect_[t].x, runRight) < 5 || Distance(rect_[t].right(), runLeft) < 5)) continue;
                }
                if (first >= 0 && !ApartFromFirst(rect_[t], refs_[t], rect_[first], refs_[first])) continue;
                g.candidates[count++] = refs_[t];
            }
        }
        g.candidateCount = count;
    }

private:
    // Marks open every position with nothing beneath it, and nothing else.
    void OpenBottomPositions() {
        std::fill(open_.begin(), open_.end(), 0);
        for (int32_t t = 0; t < Size(); ++t)
            if (beneathTotal_[t] == 0) open_[t / 64] |= uint64_t{1} << (t % 64);
    }

    std::array<int32_t, MaxLayers> base_{}, slots_{};
    std::vector<TileRef> refs_;
    std::vector<TileSlot> rect_;
    std::vector<int32_t> lo_, hi_;
    std::vector<int32_t> beneathTotal_, aboveStart_, above_, watchStart_, watch_;
    std::vector<uint8_t> placed_;
    std::vector<int32_t> unplacedBeneath_, runCount_, runLeast_, runGreatest_;
    std::vector<uint64_t> open_;  // one bit per position: not placed, nothing unplaced beneath
};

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
    const std::string path(g.layoutPath, strnlen(g.layoutPath, PathCapacity));
    return Say(TARNWICK_TEXT("Message", "The layout \"%1\" cannot be dealt:\n%2"), {path, reason});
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
          int32_t kindsB, int32_t copiesB, const DealLimits& limits, DealStats* stats, const DealAcceptance& accept) {
    auto refuse = [&](const std::string& reason) {
        host.ShowMessage(CannotDealMessage(g, reason), host.AppName(), MessageButtons::Ok, MessageOwner::None);
        return false;
    };
    if (stats) *stats = {};

    int32_t positions = 0;
    for (int32_t layer = 0; layer < UsedLayers(g); ++layer) positions += UsedSlots(g, layer);
    const int32_t entries = std::min(ts.entryCount, MaxTilesetEntries);
    if (entries < 1) return refuse(Say(TARNWICK_TEXT("Message", "the tileset has no faces.")));
    if (kindsA < 0 || kindsB < 0) return refuse(Say(TARNWICK_TEXT("Message", "its deal line asks for a negative number of face kinds.")));
    const int32_t kinds = kindsA + kindsB;
    if (kinds > entries)
        return refuse(Say(TARNWICK_TEXT("Message", "it asks for %1 face kinds, but the tileset has only %2 faces."),
                          {std::to_string(kinds), std::to_string(entries)}));
    if (total < 0 || total % 2 != 0)
        return refuse(Say(TARNWICK_TEXT("Message", "its number of tiles (%1) is not an even number."), {std::to_string(total)}));
    if (total > positions)
        return refuse(Say(TARNWICK_TEXT("Message", "it has %1 tiles but only %2 positions."),
                          {std::to_string(total), std::to_string(positions)}));
    const int32_t pairs = total / 2;
    const int64_t capacity = PairCapacity(kindsA, copiesA) + PairCapacity(kindsB, copiesB);
    if (capacity < pairs)
        return refuse(Say(TARNWICK_TEXT("Message", "its faces have room for %1 pairs, fewer than the %2 pairs of the board."),
                          {std::to_string(capacity), std::to_string(pairs)}));

    const WorkAreaCopy saved(g, positions, pairs);
    // A rejected board has written faces and presence over the slots; a refusal puts them back.
    std::vector<std::pair<int32_t, int32_t>> slotsBefore;
    auto fail = [&](const std::string& reason) {
        saved.Restore(g);
        if (!slotsBefore.empty()) {
            size_t k = 0;
            for (int32_t layer = 0; layer < UsedLayers(g); ++layer)
                for (int32_t s = 0; s < UsedSlots(g, layer); ++s, ++k) {
                    g.tiles[layer][s].face = slotsBefore[k].first;
                    g.tiles[layer][s].present = slotsBefore[k].second;
                }
        }
        host.HideDealProgress();
        return refuse(reason);
    };

    Placement board(g);
    std::vector<int32_t> countA(static_cast<size_t>(kindsA), 0), countB(static_cast<size_t>(kindsB), 0);
    auto startOver = [&]() {
        g.solutionPairCount = 0;
        std::fill(countA.begin(), countA.end(), 0);
        std::fill(countB.begin(), countB.end(), 0);
        board.StartOver(g);
        g.dealRound = 0;
    };
    startOver();

    host.ShowDealProgress();
    host.StepDealProgress();
    ChooseFaceKinds(g, host, ts, kinds);
    host.StepDealProgress();

    int32_t starts = 1, passes = 0;
    auto deadEndOf = [&]() {
        if (stats) *stats = {starts, passes};
        return fail(Say(TARNWICK_TEXT("Message", "no way to place all of its tiles was found in %1 attempts."), {std::to_string(starts)}));
    };
    for (;;) {
        int32_t remaining = total;
        while (remaining >= 1) {
            ++passes;
            bool deadEnd = false;
            ++g.dealRound;
            board.ScanCandidates(g, -1);
            if (g.candidateCount <= 1) {
                deadEnd = true;
            } else {
                const int32_t r = g.rng.Next();
                const uint32_t i = PickIndex(r, remaining, true, host.Ticks(), g.candidateCount);
                --remaining;
                g.dealFirst = g.candidates[i];
                const int32_t first = board.Id(g.dealFirst);
                board.Place(g, first);
                ++g.dealRound;
                board.ScanCandidates(g, first);
                if (g.candidateCount <= 0) {
                    deadEnd = true;
                } else {
                    const int32_t r2 = g.rng.Next();
                    const uint32_t j = PickIndex(r2, remaining, false, host.Ticks(), g.candidateCount);
                    --remaining;
                    const TileRef second = g.candidates[j];
                    g.solution[g.solutionPairCount++] = {g.dealFirst, second};
                    board.Place(g, board.Id(second));
                }
            }
            if (deadEnd) {
                if (starts >= limits.maxStarts) return deadEndOf();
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
                if (draws >= limits.maxFaceDraws) return fail(Say(TARNWICK_TEXT("Message", "no face could be found for every pair.")));
                r = g.rng.Next();
            }
        }

        if (accept && slotsBefore.empty()) {
            for (int32_t layer = 0; layer < UsedLayers(g); ++layer)
                for (int32_t s = 0; s < UsedSlots(g, layer); ++s)
                    slotsBefore.push_back({g.tiles[layer][s].face, g.tiles[layer][s].present});
        }
        for (int32_t layer = 0; layer < UsedLayers(g); ++layer)
            for (int32_t s = 0; s < UsedSlots(g, layer); ++s) g.tiles[layer][s].present = 0;
        for (int32_t p = 0; p < g.solutionPairCount; ++p) {
            g.At(g.solution[p].first).face = faces[p];
            g.At(g.solution[p].second).face = faces[p];
        }
        if (!accept || accept(g)) break;
        // The board is refused as a whole: one more start, from an empty board.
        if (starts >= limits.maxStarts) return deadEndOf();
        ++starts;
        startOver();
        host.StepDealProgress();
    }
    host.HideDealProgress();
    return true;
}

}  // namespace tarnwick
