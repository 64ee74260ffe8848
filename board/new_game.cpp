// Starting a new game: layout, tileset and deal on a staged board, committed only when all succeed.
#include <memory>

#include "board/commands.h"
#include "board/deal.h"
#include "board/layout.h"
#include "board/solver.h"
#include "board/sounds.h"

namespace tarnwick {

namespace {

// Moves the result of a successful deal from the staged record into the live one. Only what
// reading the layout, dealing and starting the game write is moved; everything the window, the
// clock tick or the painter may have changed meanwhile stays as it is.
void CommitDealtBoard(GameState& g, const GameState& s) {
    g.tiles = s.tiles;
    g.layerTileCount = s.layerTileCount;
    g.layerCount = s.layerCount;
    g.tileTotal = s.tileTotal;
    g.tilesLeft = s.tilesLeft;
    g.halvesRule = s.halvesRule;
    g.faceKinds = s.faceKinds;
    g.kindCopiesA = s.kindCopiesA;
    g.kindsB = s.kindsB;
    g.kindCopiesB = s.kindCopiesB;
    g.timeLimitSeconds = s.timeLimitSeconds;
    CopyPath(g.layoutPath, s.layoutPath);
    g.score = s.score;
    g.gameStarted = s.gameStarted;
    g.firstSelected = s.firstSelected;
    g.hintShown = s.hintShown;
    g.undoCount = s.undoCount;
    g.trainingActive = s.trainingActive;
    g.solution = s.solution;
    g.solutionPairCount = s.solutionPairCount;
    g.clockStartTicks = s.clockStartTicks;
    g.deadlineTicks = s.deadlineTicks;
    g.clockTicks = s.clockTicks;
    g.dealtMark = s.dealtMark;
    g.candidates = s.candidates;
    g.candidateCount = s.candidateCount;
    g.dealRound = s.dealRound;
    g.dealFirst = s.dealFirst;
    g.faceChoice = s.faceChoice;
    g.boardImageStale = s.boardImageStale;
    g.solutionStale = s.solutionStale;
    g.rng = s.rng;
}

// Reads the layout and the tileset and deals, all on a staged copy; commits only on success.
bool DealNewBoard(GameState& g, GameHost& host, Tileset& tileset, const std::string& layoutPath) {
    auto staged = std::make_unique<GameState>(g);
    GameState& s = *staged;
    if (!LoadLayout(s, host, layoutPath)) return false;
    // A path the record cannot hold would make every later reload read another file.
    if (!CopyPath(s.layoutPath, layoutPath.c_str())) {
        host.ShowMessage(MsgCannotOpenForReading, CaptionIoError, MessageButtons::Ok, MessageOwner::None);
        return false;
    }
    SortLayerTiles(s);
    s.tilesLeft = s.tileTotal;
    s.trainingActive = 0;
    auto entries = std::make_unique<Tileset>();
    if (!ReadTilesetFile(*entries, host, s.tilesetPath)) return false;
    // Only a board the player can clear is dealt, and demo and training replay a legal order.
    if (!Deal(s, host, *entries, s.tileTotal, s.faceKinds - s.kindsB, s.kindCopiesA, s.kindsB, s.kindCopiesB, {},
              nullptr, [](GameState& dealt) { return MakeSolutionLegal(dealt); }))
        return false;
    ResetBoard(s);
    s.score = 0;
    s.clockTicks = s.deadlineTicks;
    s.clockStartTicks = host.Ticks();
    s.boardImageStale = 1;
    s.gameStarted = 1;
    s.solutionStale = 0;

    CommitDealtBoard(g, s);
    tileset.entries = entries->entries;
    tileset.entryCount = entries->entryCount;
    host.Repaint();
    return true;
}

}  // namespace

bool StartNewGame(GameState& g, GameHost& host, Tileset& tileset, const std::string& layoutPath) {
    if (g.paused == 1) g.paused = 0;
    PlaySoundIf(g, host, SoundNewGame);
    return DealNewBoard(g, host, tileset, layoutPath);
}

bool StartNewGameWithLayout(GameState& g, GameHost& host, Tileset& tileset, const std::string& layoutPath,
                            int32_t chosenIndex) {
    g.hintShown = 0;
    g.paused = 0;
    if (!DealNewBoard(g, host, tileset, layoutPath)) return false;
    g.layoutIndex = chosenIndex;
    return true;
}

}  // namespace tarnwick
