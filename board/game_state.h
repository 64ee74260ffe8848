// The one record of a running game: board, layout parameters, play state, history, demo,
// training, clock, file paths and the flags that drive the painter.
#pragma once

#include <array>
#include <cstdint>

namespace tarnwick {

constexpr int MaxLayers = 20;
constexpr int MaxSlotsPerLayer = 200;
constexpr int MaxTiles = MaxLayers * MaxSlotsPerLayer;
constexpr int PathCapacity = 264;   // bytes of a path field, terminator included
constexpr int DesignWidth = 1024;
constexpr int DesignHeight = 768;

struct TileSlot {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t face = 0;
    int32_t present = 0;

    int32_t right() const { return x + width; }
    int32_t bottom() const { return y + height; }
};

struct TileRef {
    int32_t layer = 0;
    int32_t slot = 0;

    static constexpr TileRef None() { return TileRef{-1, -1}; }
    bool IsNone() const { return layer == -1 && slot == -1; }
    friend bool operator==(const TileRef&, const TileRef&) = default;
};

struct TilePair {
    TileRef first;
    TileRef second;
    friend bool operator==(const TilePair&, const TilePair&) = default;
};

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The linear congruential generator every random choice of the game draws from.
// Never reseeded during a run; tests set `state` to replay a deal.
struct Lcg {
    uint32_t state = 1;
    int32_t Next() {
        state = state * 214013u + 2531011u;
        return static_cast<int32_t>((state >> 16) & 32767u);
    }
};

class GameWindow;  // defined by the shell; the board never touches it

struct GameState {
    // Board and layout.
    std::array<std::array<TileSlot, MaxSlotsPerLayer>, MaxLayers> tiles{};
    std::array<int32_t, MaxLayers> layerTileCount{};
    int32_t layerCount = 1;
    int32_t boardWidth = 1600;
    int32_t boardHeight = 1200;
    int32_t layerShift = 6;
    int32_t layerStep = 6;
    int32_t tileTotal = 0;
    int32_t tilesLeft = 0;
    int32_t halvesRule = 0;
    int32_t faceKinds = 0;
    int32_t kindCopiesA = 0;
    int32_t kindsB = 0;
    int32_t kindCopiesB = 0;
    int32_t timeLimitSeconds = 0;
    int32_t layoutIndex = 1;
    char layoutPath[PathCapacity] = {};
    char tilesetPath[PathCapacity] = {};
    char tilesetImagePath[PathCapacity] = {};
    char backgroundPath[PathCapacity] = {};

    // Play state.
    int32_t difficulty = 1;
    int32_t score = 0;
    int32_t gameStarted = 0;
    int32_t paused = 0;
    int32_t soundOn = 1;

    // Selection, hint and history.
    int32_t firstSelected = 0;
    TileRef firstPick{0, 0};
    TileRef secondPick{0, 0};
    int32_t hintShown = 0;
    TilePair hintPair{};
    std::array<TileRef, MaxTiles> undoHistory{};
    int32_t undoCount = 0;

    // Demo and training.
    int32_t demoRunning = 0;
    int32_t demoDelayMs = 500;
    int32_t trainingActive = 0;
    int32_t trainingStep = 0;
    TilePair guidePair{};
    std::array<TilePair, MaxTiles / 2> solution{};
    int32_t solutionPairCount = 0;

    // Clock: unsigned 32-bit millisecond tick counts.
    uint32_t clockStartTicks = 0;
    uint32_t deadlineTicks = 0;
    uint32_t clockTicks = 0;

    // Deal work area, meaningless between deals.
    std::array<std::array<int32_t, MaxSlotsPerLayer>, MaxLayers> dealtMark{};
    std::array<TileRef, MaxTiles> candidates{};
    int32_t candidateCount = 0;
    int32_t dealRound = 0;
    TileRef dealFirst{0, 0};
    std::array<int32_t, 100> faceChoice{};

    // Painter and pointer flags.
    int32_t fullRedraw = 0;
    int32_t boardImageStale = 0;
    int32_t mouseDown = 0;
    int32_t pointerX = 0;
    int32_t pointerY = 0;
    int32_t hoverTicks = 0;
    int32_t hoverHighlight = 0;
    TileRef hoverTile{0, 0};

    // Main window.
    int32_t firstSize = 1;
    GameWindow* mainWindow = nullptr;
    char startDirectory[513] = {};
    TileRef zoomTile{-1, -1};
    int32_t zoomPointX = 0;
    int32_t zoomPointY = 0;
    // The client area the board lies in and the board's top-left corner in it, in pixels; the
    // background covers the whole client area. 0 by 0: the client area is the board itself.
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    int32_t boardLeft = 0;
    int32_t boardTop = 0;

    // Clock and title.
    TileRef previousHoverTile{0, 0};
    int32_t hoverRecheck = 0;
    int32_t tickBusy = 0;
    int32_t titleUpdating = 0;

    // Option commands.
    Rgb shadowColor{170, 170, 170};
    int32_t shadowColorChanged = 0;

    // Set after a saved game is loaded: the deal's solution no longer describes the board.
    int32_t solutionStale = 0;

    // The random stream of every deal.
    Lcg rng;

    // Hall of Fame: the place the latest finished game earned (1 to 10, 0 for none, -1 when the
    // table could not be read) and whether a result has been recorded; together they pick the
    // highlighted row of the Hall of Fame window.
    int32_t lastPlace = 0;
    int32_t entryJustInserted = 0;

    // Layout records: the seconds of the allowance left at the click that cleared the board, taken
    // before the messages of the end (the clock runs on while they are open).
    int32_t secondsLeftAtClear = 0;

    TileSlot& At(TileRef t) { return tiles[t.layer][t.slot]; }
    const TileSlot& At(TileRef t) const { return tiles[t.layer][t.slot]; }
};

// Horizontal tolerance of the side rules and the row sort: 60 design units in board pixels.
inline int32_t RowGap(const GameState& g) { return (g.boardWidth * 60) / 1024; }

// True when `t` names a used slot of a used layer.
inline bool IsUsedSlot(const GameState& g, TileRef t) {
    return t.layer >= 0 && t.layer < g.layerCount && t.layer < MaxLayers && t.slot >= 0 &&
           t.slot < g.layerTileCount[t.layer];
}

// Marks every used slot present and forgets history, selection and hint.
void ResetBoard(GameState& g);

// Copies `text` into a fixed path field, cut to fit; returns false when it had to be cut.
bool CopyPath(char (&field)[PathCapacity], const char* text);

}  // namespace tarnwick
