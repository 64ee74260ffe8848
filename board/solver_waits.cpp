// Wait cycles: pairs every matching holds that would each have to go before the other, and pairs ruled out by them.
#include "board/solver_engine.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tarnwick::solver_engine {

// Early dead detection on fixed pairs: pairs that every allowed matching of their face holds
// (a face with two tiles left; a face with four whose other matchings are ruled out). A fixed
// pair P goes in one step, so "tile y of another fixed pair Q is gone" means "Q went before
// P". P needs both its tiles uncovered, so every present tile covering one of them must be
// gone; and P needs a side that both can share (`UsableSides`) open on both, so every present
// tile blocking that side on either must be gone. The fixed pairs P must wait for are those
// holding a covering tile, plus those holding a blocker of every usable side. A cycle in this
// relation means each pair in it would have to go before itself: no order clears the board.
// (The four-tile diagonal block is the smallest such cycle.) Tiles outside fixed pairs give no
// edge, which only makes the test weaker, never wrong. Fills `fixed_`, `pairOf_` and the
// relation `waits_`; true when the position is dead.
bool Solver::DeadFixedPairs() {
    fixed_.clear();
    pairOf_.assign(static_cast<size_t>(n_), -1);
    fixedBits_.assign(bits_.size(), 0);
    for (int32_t f = 0; f < faceCount_; ++f) {
        const int32_t rem = remaining_[f];
        if (rem != 2 && !(rem == 4 && IsSmall(f))) continue;
        const int32_t base = faceStart_[f];
        if (rem == 2) {
            int32_t pair[2], found = 0;
            for (int32_t k = base; k < faceStart_[f + 1] && found < 2; ++k)
                if (present_[faceTiles_[k]]) pair[found++] = faceTiles_[k];
            AddFixed(pair[0], pair[1]);
            continue;
        }
        const uint32_t present = PresentLocal(f);
        const PairMask allowed = possible_[f] & ~excluded_[f];
        std::vector<std::pair<int, int>> one;
        if (!Matching(present, allowed, one)) continue;
        if (HasMatching(present, allowed & ~Bit(one[0].first, one[0].second))) continue;
        for (const auto& [i, j] : one) AddFixed(faceTiles_[base + i], faceTiles_[base + j]);
    }
    const size_t m = fixed_.size();
    words_ = (m + 63) / 64;
    waits_.assign(m * words_, 0);
    if (m == 0) return false;
    for (size_t i = 0; i < m; ++i) {
        if (!WaitsOf(fixed_[i], &waits_[i * words_])) return true;
        if (waits_[i * words_ + i / 64] & (uint64_t{1} << (i % 64))) return true;
    }
    return m >= 2 && HasCycle(m, words_);
}

// The fixed pairs that pair p must wait for, into `out` (`words_` words); false when p can
// never go (no usable side).
bool Solver::WaitsOf(const Move& p, uint64_t* out) {
    const size_t words = words_, tw = bits_.size();
    side_.assign(4 * words, 0);
    std::fill(out, out + words, 0);
    const uint8_t usable = Usable(p);
    if (usable == 0) return false;
    work_ += 4 * static_cast<int64_t>(words);
    // Only present tiles of fixed pairs count, and never p's own.
    fixedBits_[p.a / 64] &= ~(uint64_t{1} << (p.a % 64));
    fixedBits_[p.b / 64] &= ~(uint64_t{1} << (p.b % 64));
    for (int32_t t : {p.a, p.b}) {
        const uint64_t* links = &linkBits_[static_cast<size_t>(t) * RelationRows * tw];
        for (size_t r = WaitsCover; r < RelationRows; ++r) {
            if (r != WaitsCover && !(usable & (1u << (r - WaitsSide)))) continue;
            uint64_t* into = r == WaitsCover ? out : &side_[(r - WaitsSide) * words];
            work_ += static_cast<int64_t>(tw);
            for (size_t w = 0; w < tw; ++w)
                for (uint64_t bits = links[r * tw + w] & fixedBits_[w]; bits != 0; bits &= bits - 1) {
                    const int32_t j = pairOf_[w * 64 + static_cast<size_t>(__builtin_ctzll(bits))];
                    into[j / 64] |= uint64_t{1} << (j % 64);
                    ++work_;
                }
        }
    }
    fixedBits_[p.a / 64] |= uint64_t{1} << (p.a % 64);
    fixedBits_[p.b / 64] |= uint64_t{1} << (p.b % 64);
    for (size_t w = 0; w < words; ++w) {
        uint64_t common = ~uint64_t{0};
        for (int s = 0; s < 4; ++s)
            if (usable & (1 << s)) common &= side_[s * words + w];
        out[w] |= common;
    }
    return true;
}

// Pair exclusion by the same relation: a pair p of a face not yet fixed, were it in the
// matching, would be a pair that goes in one step, with edges to fixed pairs (those p waits
// for) and from fixed pairs (those with a tile p covers, or with p blocking every usable
// side). If those edges close a cycle through the relation among fixed pairs, no clearing
// order uses p, and p is ruled out. (This catches the diagonal block while one of its faces
// still has tiles elsewhere: once one face's pair across the block is fixed, the other
// face's pair across it is ruled out, long before the block is reached.) True when any pair
// was ruled out.
bool Solver::ExcludeCyclicPairs() {
    const size_t m = fixed_.size();
    if (m == 0) return false;
    const size_t words = words_;
    bool any = false, reachable = false;
    after_.assign(words, 0);
    onward_.assign(words, 0);
    before_.assign(words, 0);
    uint64_t* after = after_.data();
    uint64_t* onward = onward_.data();
    uint64_t* before = before_.data();
    // Fixed pairs grouped by their usable sides, for the "blocks every usable side" test.
    group_.assign(16 * words, 0);
    usableMasks_.clear();
    for (size_t q = 0; q < m; ++q) {
        const uint8_t u = Usable(fixed_[q]);
        if (u == 0) continue;
        if (std::find(usableMasks_.begin(), usableMasks_.end(), u) == usableMasks_.end()) usableMasks_.push_back(u);
        group_[u * words + q / 64] |= uint64_t{1} << (q % 64);
    }
    relationsDone_.assign(static_cast<size_t>(n_), 0);
    relations_.resize(static_cast<size_t>(n_) * RelationRows * words);
    for (int32_t f = 0; f < faceCount_; ++f) {
        if (remaining_[f] < 4 || !IsSmall(f)) continue;
        const int32_t base = faceStart_[f];
        const uint32_t present = PresentLocal(f);
        const PairMask allowed = possible_[f] & ~excluded_[f];
        bool fixedFace = false;
        for (uint32_t q = present; q != 0; q &= q - 1) fixedFace = fixedFace || pairOf_[faceTiles_[base + __builtin_ctz(q)]] >= 0;
        if (fixedFace) continue;
        PairMask ruled = 0;
        for (uint32_t a = present; a != 0; a &= a - 1)
            for (uint32_t b = a & (a - 1); b != 0; b &= b - 1) {
                const int i = __builtin_ctz(a), j = __builtin_ctz(b);
                if (!(allowed & Bit(i, j))) continue;
                const Move p{faceTiles_[base + i], faceTiles_[base + j]};
                // Fixed pairs that would wait for p: a tile of p covers one of theirs, or
                // blocks every usable side of theirs (on either tile: the pair needs the
                // side open on both).
                const uint64_t* ra = TileRelations(p.a, words, false);
                const uint64_t* rb = TileRelations(p.b, words, false);
                work_ += static_cast<int64_t>((usableMasks_.size() + 1) * words);
                bool anyBefore = false;
                for (size_t w = 0; w < words; ++w) {
                    uint64_t x = ra[BlocksCover * words + w] | rb[BlocksCover * words + w];
                    for (const uint8_t u : usableMasks_) {
                        uint64_t all = group_[u * words + w];
                        for (int sd = 0; sd < 4 && all != 0; ++sd)
                            if (u & (1 << sd)) all &= ra[(BlocksSide + sd) * words + w] | rb[(BlocksSide + sd) * words + w];
                        x |= all;
                    }
                    before[w] = x;
                    anyBefore = anyBefore || x != 0;
                }
                if (!anyBefore) continue;
                if (!reachable) {
                    Closure(m, words);
                    reachable = true;
                }
                TileRelations(p.a, words, true);
                TileRelations(p.b, words, true);
                const uint8_t usable = Usable(p);
                if (usable == 0) {
                    ruled |= Bit(i, j);
                    continue;
                }
                for (size_t w = 0; w < words; ++w) {
                    uint64_t common = ~uint64_t{0};
                    for (int sd = 0; sd < 4; ++sd)
                        if (usable & (1 << sd)) common &= ra[(WaitsSide + sd) * words + w] | rb[(WaitsSide + sd) * words + w];
                    after[w] = common | ra[WaitsCover * words + w] | rb[WaitsCover * words + w];
                }
                std::fill(onward, onward + words, 0);
                for (size_t w = 0; w < words; ++w)
                    for (uint64_t bits = after[w]; bits != 0; bits &= bits - 1) {
                        const size_t q = w * 64 + static_cast<size_t>(__builtin_ctzll(bits));
                        for (size_t x = 0; x < words; ++x) onward[x] |= reach_[q * words + x];
                    }
                bool cycle = false;
                for (size_t w = 0; w < words && !cycle; ++w) cycle = (onward[w] & before[w]) != 0;
                if (cycle) ruled |= Bit(i, j);
            }
        if (ruled != 0) {
            Exclude(f, ruled);
            any = true;
        }
    }
    return any;
}

// A tile's relations to the fixed pairs, worked out on first use in one pass of pair
// exclusion (a tile lies in several candidate pairs of its face).
// `waits` picks the rows from WaitsCover on, else the rows before it: the latter are needed
// for every candidate pair, the former only for pairs some fixed pair would wait for.
const uint64_t* Solver::TileRelations(int32_t t, size_t words, bool waits) {
    uint64_t* row = &relations_[static_cast<size_t>(t) * RelationRows * words];
    const uint8_t part = waits ? 2 : 1;
    if (relationsDone_[t] & part) return row;
    relationsDone_[t] |= part;
    const size_t from = waits ? WaitsCover : 0, to = waits ? RelationRows : WaitsCover;
    std::fill(row + from * words, row + to * words, 0);
    const size_t tw = bits_.size();
    const uint64_t* links = &linkBits_[static_cast<size_t>(t) * RelationRows * tw];
    work_ += static_cast<int64_t>((to - from) * tw);
    for (size_t r = from; r < to; ++r)
        for (size_t w = 0; w < tw; ++w)
            for (uint64_t b = links[r * tw + w] & fixedBits_[w]; b != 0; b &= b - 1) {
                const int32_t q = pairOf_[w * 64 + static_cast<size_t>(__builtin_ctzll(b))];
                row[r * words + static_cast<size_t>(q) / 64] |= uint64_t{1} << (q % 64);
                ++work_;
            }
    return row;
}

// reach_[i]: the fixed pairs reachable from i along the relation, i included.
void Solver::Closure(size_t m, size_t words) {
    work_ += static_cast<int64_t>(m * m * words);
    reach_.assign(m * words, 0);
    for (size_t i = 0; i < m; ++i) {
        for (size_t w = 0; w < words; ++w) reach_[i * words + w] = waits_[i * words + w];
        reach_[i * words + i / 64] |= uint64_t{1} << (i % 64);
    }
    for (size_t k = 0; k < m; ++k)
        for (size_t i = 0; i < m; ++i)
            if (reach_[i * words + k / 64] & (uint64_t{1} << (k % 64)))
                for (size_t w = 0; w < words; ++w) reach_[i * words + w] |= reach_[k * words + w];
}

void Solver::AddFixed(int32_t a, int32_t b) {
    pairOf_[a] = pairOf_[b] = static_cast<int32_t>(fixed_.size());
    fixedBits_[a / 64] |= uint64_t{1} << (a % 64);
    fixedBits_[b / 64] |= uint64_t{1} << (b % 64);
    fixed_.push_back({a, b});
}

bool Solver::HasCycle(size_t m, size_t words) {
    // Depth-first search with three colours, on an explicit stack.
    color_.assign(m, 0);
    std::vector<std::pair<size_t, size_t>> stack;
    for (size_t root = 0; root < m; ++root) {
        if (color_[root] != 0) continue;
        stack.push_back({root, 0});
        color_[root] = 1;
        while (!stack.empty()) {
            const size_t v = stack.back().first;
            size_t& next = stack.back().second;
            bool pushed = false;
            for (; next < m; ++next) {
                if (!(waits_[v * words + next / 64] & (uint64_t{1} << (next % 64)))) continue;
                if (color_[next] == 1) return true;
                if (color_[next] == 0) {
                    color_[next] = 1;
                    const size_t w = next++;
                    stack.push_back({w, 0});
                    pushed = true;
                    break;
                }
            }
            if (!pushed) {
                color_[v] = 2;
                stack.pop_back();
            }
        }
    }
    return false;
}

}  // namespace tarnwick::solver_engine
