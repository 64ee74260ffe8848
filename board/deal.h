// The deal: builds the board up pair by pair, records the pairs as the solution, then gives faces.
#pragma once

#include <functional>
#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "board/tileset.h"

namespace tarnwick {

// Starts from an empty board at most this often before the layout is declared undealable.
inline constexpr int32_t MaxDealStarts = 1000;
// Face draws for one pair before the deal gives up (only a broken tick source gets near it).
inline constexpr int32_t MaxFaceDrawsPerPair = 100000;

struct DealLimits {
    int32_t maxStarts = MaxDealStarts;
    int32_t maxFaceDraws = MaxFaceDrawsPerPair;
};

// What a deal cost: how often it started (1 when the first attempt placed every tile) and how
// many passes (pair attempts) it made in all.
struct DealStats {
    int32_t starts = 0;
    int32_t passes = 0;
};

// Asked after a complete deal (faces given, every used slot `present` 0); may rewrite `solution`.
// Returning false rejects the board: the deal starts over from an empty board, continuing the
// random stream, and that counts as one more start.
using DealAcceptance = std::function<bool(GameState&)>;

// Deals `total` tiles of the loaded layout with faces from `ts`. On success every used slot has
// `present` 0 and `solution` holds total / 2 pairs. When the layout cannot be dealt (empty
// tileset, too many face kinds, no way to place every tile within the bound) it shows a message
// naming the layout, leaves `g` exactly as it was and returns false. Without `accept` the first
// complete board is the deal.
bool Deal(GameState& g, GameHost& host, const Tileset& ts, int32_t total, int32_t kindsA, int32_t copiesA,
          int32_t kindsB, int32_t copiesB, const DealLimits& limits = {}, DealStats* stats = nullptr,
          const DealAcceptance& accept = {});

// Picks which tileset entries serve as the n face kinds (into `faceChoice`). Needs at least one
// entry and n at most 100.
void ChooseFaceKinds(GameState& g, GameHost& host, const Tileset& ts, int32_t n);

// Two positions lie in one row for the deal: tops less than 5 pixels apart, or the top or the
// bottom of either strictly inside the other's span.
bool DealRow(const TileSlot& a, const TileSlot& b);

// The first line of every refusal: "The layout "<path>" cannot be dealt:".
std::string CannotDealMessage(const GameState& g, const std::string& reason);

}  // namespace tarnwick
