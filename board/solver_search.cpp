// The search over faces' matchings, its restarts and budgets, and its table of positions proven dead.
#include "board/solver_engine.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace tarnwick::solver_engine {

SolveResult Solver::Run() {
    SolveResult r;
    // Tiles leave in pairs of one face, so a face with an odd number of tiles can never go.
    for (int32_t f = 0; f < faceCount_; ++f)
        if (remaining_[f] % 2 != 0) {
            r.verdict = SolveVerdict::NotClearable;
            return r;
        }
    // Restarts: the time a search over these boards needs is heavy-tailed (one early choice
    // that looks fine but leaves a dead end deep down costs thousands of nodes, while most
    // orders clear the board in a few dozen). So the search runs with a node limit that grows
    // by a fifth per run, each run after the first making its choices another way. A run cut
    // off by its limit proves nothing and leaves the board as it found it; positions it
    // proved dead stay proven (a dead position is dead whatever the way to it). A run that
    // ends without being cut off is a complete search: its "no" is a proof.
    // Most boards a deal leaves can be cleared, and a matching near the deal's own usually does
    // it: under a bounded budget the repair may spend three quarters of it (a swap counts as a
    // node) and the exact search has the rest. An unbounded solve goes straight to the exact search.
    const int64_t repairSwaps = budget_.nodes > 0 ? budget_.nodes * 3 / 4 : INT64_MAX;
    const int64_t repairWork = budget_.work > 0 ? budget_.work * 3 / 4 : INT64_MAX;
    const bool bounded = budget_.nodes > 0 || budget_.work > 0;
    if (bounded && n_ > 0 && repairSwaps > 0 && repairWork > 0 && Repair(repairSwaps, repairWork)) {
        r.nodes = nodes_;
        r.work = work_;
        r.verdict = SolveVerdict::Clearable;
        for (const Move& m : taken_) r.order.push_back({ref_[m.a], ref_[m.b]});
        return r;
    }
    int64_t limit = budget_.firstRunNodes;
    for (int run = 0;; ++run) {
        runLimit_ = limit > 0 ? nodes_ + limit : INT64_MAX;
        cutoff_ = false;
        propagate_ = true;
        Shuffle(run);
        run_ = run;
        const bool cleared = Search();
        r.nodes = nodes_;
        r.work = work_;
        if (cleared) {
            r.verdict = SolveVerdict::Clearable;
            for (const Move& m : taken_) r.order.push_back({ref_[m.a], ref_[m.b]});
            return r;
        }
        if (overBudget_) {
            r.verdict = SolveVerdict::OverBudget;
            return r;
        }
        if (!cutoff_) {
            r.verdict = SolveVerdict::NotClearable;
            return r;
        }
        limit += std::max<int64_t>(1, limit / 5);
    }
}

// The choices of a run: the first follows the preferred pairs and the rule-table order; the
// later ones ignore the preferred pairs (when the deal's own pairs lead into a dead end, they
// tend to lead there again) and order moves, and break ties between faces, by a random key
// per tile, drawn from a fixed seed so the same board always gives the same answer.
void Solver::Shuffle(int run) {
    noise_.assign(static_cast<size_t>(n_), 0);
    if (run == 0) return;
    uint64_t s = 0x5eed0000u + static_cast<uint64_t>(run);
    for (auto& v : noise_) v = static_cast<uint32_t>(SplitMix(s));
}

bool Solver::OutOfBudget() {
    if (Stopped()) return true;
    if (budget_.nodes > 0 && nodes_ > budget_.nodes) overBudget_ = true;
    if (budget_.work > 0 && work_ > budget_.work) overBudget_ = true;
    if (budget_.microseconds > 0 && (nodes_ & 63) == 0) {
        const auto spent = std::chrono::steady_clock::now() - start_;
        if (std::chrono::duration_cast<std::chrono::microseconds>(spent).count() > budget_.microseconds)
            overBudget_ = true;
    }
    if (!overBudget_ && nodes_ > runLimit_) cutoff_ = true;
    return Stopped();
}

// The position as a key: present tiles, then (face, ruled-out pairs among its present tiles)
// for every face with any.
uint64_t Solver::Key(std::vector<uint64_t>& key) const {
    key = bits_;
    uint64_t h = hash_;
    for (int32_t f = 0; f < faceCount_; ++f) {
        if (excluded_[f] == 0 || remaining_[f] == 0) continue;
        const uint32_t present = PresentLocal(f);
        PairMask among = 0;
        for (uint32_t m = present; m != 0; m &= m - 1)
            for (uint32_t o = m & (m - 1); o != 0; o &= o - 1) among |= Bit(__builtin_ctz(m), __builtin_ctz(o));
        const PairMask ruled = excluded_[f] & among & possible_[f];
        if (ruled == 0) continue;
        const uint64_t lo = static_cast<uint64_t>(ruled), hi = static_cast<uint64_t>(ruled >> 64);
        key.insert(key.end(), {static_cast<uint64_t>(f), lo, hi});
        uint64_t s = h ^ (static_cast<uint64_t>(f) * 0x9e3779b97f4a7c15ull) ^ lo ^ (hi * 0xff51afd7ed558ccdull);
        h = SplitMix(s);
    }
    return h;
}

bool Solver::Search() {
    ++nodes_;
    if (OutOfBudget()) return false;
    if (left_ == 0) return true;
    std::vector<uint64_t> entryKey;
    const uint64_t entryHash = Key(entryKey);
    if (dead_->Contains(entryHash, entryKey)) return false;
    const size_t mark = taken_.size(), exclusionMark = exclusions_.size();

    bool dead = !Reduce();
    if (!dead && left_ == 0) return true;
    std::vector<uint64_t> key;
    uint64_t hash = entryHash;
    if (!dead && mark != taken_.size()) {
        hash = Key(key);
        dead = dead_->Contains(hash, key);
    } else {
        key = entryKey;
    }
    if (!dead) {
        // The face to decide: the small face with the fewest legal pairs (fewest branches).
        int32_t best = -1;
        FaceView bestView;
        for (int32_t f = 0; f < faceCount_; ++f) {
            if (remaining_[f] == 0 || !IsSmall(f)) continue;
            const FaceView v = View(f);
            if (v.legalCount > 0 && (best < 0 || v.legalCount < bestView.legalCount ||
                                     (v.legalCount == bestView.legalCount && FaceNoise(f) > FaceNoise(best)))) {
                best = f;
                bestView = v;
            }
        }
        if (best >= 0) {
            if (Decide(best, bestView)) return true;
        } else if (TryLargeFaces()) {
            return true;
        }
    }
    if (!Stopped()) {
        dead_->Insert(hash, key);
        dead_->Insert(entryHash, entryKey);
    }
    Unexclude(exclusionMark);
    Unapply(mark);
    return false;
}

// Branches on face f: take each of its legal pairs, then wait (rule all of them out).
bool Solver::Decide(int32_t f, const FaceView& v) {
    const int32_t base = faceStart_[f];
    std::vector<Move> moves;
    for (uint32_t m = v.present; m != 0; m &= m - 1)
        for (uint32_t o = m & (m - 1); o != 0; o &= o - 1) {
            const int i = __builtin_ctz(m), j = __builtin_ctz(o);
            if (v.legal & Bit(i, j)) moves.push_back({faceTiles_[base + i], faceTiles_[base + j]});
        }
    std::stable_sort(moves.begin(), moves.end(), [this](const Move& x, const Move& y) { return Before(x, y); });
    // When preferred pairs are known and none of these is one, waiting is tried first.
    const bool waitFirst = preferring_ && run_ == 0 && partner_[moves.front().a] != moves.front().b;
    if (waitFirst && Wait(f, v.legal)) return true;
    if (Stopped()) return false;
    for (const Move& mv : moves) {
        Apply(mv);
        if (Search()) return true;
        Unapply(taken_.size() - 1);
        if (Stopped()) return false;
    }
    return !waitFirst && Wait(f, v.legal);
}

bool Solver::Wait(int32_t f, PairMask legal) {
    const size_t mark = exclusions_.size();
    Exclude(f, legal);
    if (Search()) return true;
    Unexclude(mark);
    return false;
}

// With no small face left to decide, the next step of any clearing order is a pair of a
// large face: try each legal one.
bool Solver::TryLargeFaces() {
    std::vector<Move> moves;
    for (int32_t f = 0; f < faceCount_; ++f) {
        if (remaining_[f] == 0 || IsSmall(f)) continue;
        free_.clear();
        for (int32_t k = faceStart_[f]; k < faceStart_[f + 1]; ++k) {
            const int32_t t = faceTiles_[k];
            if (present_[t] && FreeSides(t) != 0) free_.push_back(t);
        }
        for (size_t i = 0; i < free_.size(); ++i)
            for (size_t j = i + 1; j < free_.size(); ++j)
                if (FreeSides(free_[i]) & FreeSides(free_[j])) moves.push_back({free_[i], free_[j]});
    }
    std::stable_sort(moves.begin(), moves.end(), [this](const Move& x, const Move& y) { return Before(x, y); });
    for (const Move& mv : moves) {
        Apply(mv);
        if (Search()) return true;
        Unapply(taken_.size() - 1);
        if (Stopped()) return false;
    }
    return false;
}

// In the first run preferred pairs first; then the run's random key (none in the first run);
// then pairs that lift most tiles' counts (they tend to open the board soonest).
bool Solver::Before(const Move& x, const Move& y) const {
    const bool px = partner_[x.a] == x.b, py = partner_[y.a] == y.b;
    if (px != py && run_ == 0) return px;
    const uint32_t nx = noise_[x.a] ^ noise_[x.b], ny = noise_[y.a] ^ noise_[y.b];
    if (nx != ny) return nx > ny;
    return Reach(x) > Reach(y);
}

}  // namespace tarnwick::solver_engine
