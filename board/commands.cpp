// The game commands on the whole board, and the guided play of demo and training.
#include "board/commands.h"

#include "board/board_outlook.h"
#include "board/play.h"
#include "board/rules.h"
#include "board/sounds.h"

namespace tarnwick {

namespace {

// Demo and training put every tile back; the count of tiles left follows the board.
void PutEveryTileBack(GameState& g) {
    ResetBoard(g);
    g.tilesLeft = g.tileTotal;
}

bool IsGuideTile(const GameState& g, TileRef t) {
    return !t.IsNone() && (t == g.guidePair.first || t == g.guidePair.second);
}

void TakeOff(GameState& g, const TilePair& p) {
    if (IsUsedSlot(g, p.first)) g.At(p.first).present = 0;
    if (IsUsedSlot(g, p.second)) g.At(p.second).present = 0;
}

// Demo and training replay the deal's pairs; a loaded game has none that fit its board.
bool RefuseWithoutSolution(const GameState& g, GameHost& host) {
    if (g.solutionStale == 0) return false;
    host.ShowMessage(MsgNoRecordedSolution, host.AppName());
    return true;
}

// The checks undo and hint share; true when the command may go on.
bool MayUseBoardCommand(const GameState& g, GameHost& host) {
    if (g.gameStarted == 0) {
        host.ShowMessage(MsgNoGameYet, "");
        return false;
    }
    if (g.demoRunning == 1) {
        host.ShowMessage(MsgDemoMode, host.AppName());
        return false;
    }
    if (g.trainingActive == 1) {
        host.ShowMessage(MsgSelectPointed, host.AppName());
        return false;
    }
    return true;
}

// Points training at the last pair of the deal on a full board; false when there is none.
bool BeginGuidance(GameState& g) {
    if (g.solutionPairCount < 1 || g.solutionPairCount > MaxTiles / 2) return false;
    g.trainingStep = g.solutionPairCount - 1;
    g.guidePair = g.solution[g.trainingStep];
    return true;
}

}  // namespace

void Undo(GameState& g, GameHost& host) {
    PlaySoundIf(g, host, SoundUndo);
    if (!MayUseBoardCommand(g, host)) return;
    if (g.undoCount < 2) {
        host.ShowMessage(MsgNothingToUndo, "");
        return;
    }
    // Only tiles that are really off the board come back, so the count always matches the board.
    for (int i = g.undoCount - 2; i < g.undoCount; ++i) {
        const TileRef t = g.undoHistory[i];
        if (IsUsedSlot(g, t) && g.At(t).present == 0) {
            g.At(t).present = 1;
            g.tilesLeft += 1;
        }
    }
    g.undoCount -= 2;
    SubtractPairScore(g);
    host.Repaint();
}

namespace {

void ShowHintFound(GameState& g, GameHost& host) {
    if (g.hintShown == 1) {
        g.fullRedraw = 1;
        host.Repaint();
        g.score -= HintCost;
        host.Tell(BoardNews::HintShown, g.hintPair.first, g.hintPair.second);
    }
}

}  // namespace

void Hint(GameState& g, GameHost& host) {
    PlaySoundIf(g, host, SoundHint);
    if (!MayUseBoardCommand(g, host)) return;
    FindHintPair(g, host);
    ShowHintFound(g, host);
}

void SafeHint(GameState& g, GameHost& host) {
    PlaySoundIf(g, host, SoundHint);
    if (!MayUseBoardCommand(g, host)) return;
    TilePair pair;
    // No pair at all: today's "No matches left!".
    if (!FindPair(g, pair)) {
        FindHintPair(g, host);
        return;
    }
    BoardOutlook outlook = BoardOutlook::Unknown;
    if (FindSafePair(g, pair, OutlookBudget, &outlook)) {
        g.hintPair = pair;
        g.hintShown = 1;
    } else if (outlook == BoardOutlook::Lost) {
        g.hintShown = 0;
        host.ShowMessage(MsgNoSafeHint, host.AppName());
        return;
    } else {
        FindHintPair(g, host);  // undecided within the budget: the plain hint
    }
    ShowHintFound(g, host);
}

void Restart(GameState& g, GameHost& host) {
    PlaySoundIf(g, host, SoundRestart);
    if (g.paused == 1) g.paused = 0;
    if (g.gameStarted == 0) {
        host.ShowMessage(MsgNothingToRestore, "");
        return;
    }
    if (g.trainingActive == 1) g.trainingActive = 0;
    ResetBoard(g);
    g.score = 0;
    g.tilesLeft = g.tileTotal;
    const uint32_t now = host.Ticks();
    g.deadlineTicks = now + static_cast<uint32_t>(g.timeLimitSeconds) * 1000u;
    g.clockTicks = g.deadlineTicks;
    g.clockStartTicks = now;
    g.fullRedraw = 1;
    host.Repaint();
}

void RunDemoAtSpeed(GameState& g, GameHost& host, int command) {
    if (command == CmdDemoSpeed100 || command == CmdDemoSpeed100Too) g.demoDelayMs = 100;
    else if (command == CmdDemoSpeed1000) g.demoDelayMs = 1000;
    RunDemo(g, host);
}

void RunDemo(GameState& g, GameHost& host) {
    PlaySoundIf(g, host, SoundStartDemo);
    if (RefuseWithoutSolution(g, host)) return;
    if (g.paused == 1) g.paused = 0;
    if (g.gameStarted == 0) return;
    PutEveryTileBack(g);
    g.demoRunning = 1;
    // The pair count is read on every step: a command run from inside the question's message
    // loop may have replaced the board.
    const int32_t pairs = g.solutionPairCount < MaxTiles / 2 ? g.solutionPairCount : MaxTiles / 2;
    for (int32_t k = pairs - 1; k >= 0 && g.demoRunning == 1; --k) {
        if (k >= g.solutionPairCount) break;
        g.guidePair = g.solution[k];
        if (host.TakeWaitingLeftClick()) {
            if (host.ShowMessage(MsgEndDemo, CaptionQuestion, MessageButtons::YesNo) == MessageAnswer::Yes) break;
            if (k >= g.solutionPairCount) break;
            g.guidePair = g.solution[k];
        }
        host.Sleep(static_cast<uint32_t>(g.demoDelayMs > 0 ? g.demoDelayMs : 0));
        g.fullRedraw = 1;
        host.Repaint();
        PlaySoundIf(g, host, SoundDemoRemove);
        TakeOff(g, g.guidePair);
    }
    host.Sleep(100);
    g.demoRunning = 0;
    g.fullRedraw = 1;
    host.Repaint();
    PutEveryTileBack(g);
    // Training interrupted by the demo starts again from the full board the demo leaves.
    if (g.trainingActive == 1 && !BeginGuidance(g)) g.trainingActive = 0;
    g.fullRedraw = 1;
    host.Repaint();
}

void StartTraining(GameState& g, GameHost& host) {
    PlaySoundIf(g, host, SoundStartTraining);
    if (RefuseWithoutSolution(g, host)) return;
    if (g.paused == 1) g.paused = 0;
    if (g.gameStarted == 0) return;
    PutEveryTileBack(g);
    g.fullRedraw = 1;
    // A board without recorded pairs has nothing to point at; training stays off.
    g.trainingActive = BeginGuidance(g) ? 1 : 0;
    host.Repaint();
}

void TrainingClick(GameState& g, GameHost& host, int32_t px, int32_t py) {
    TrainingTileClick(g, host, HitTest(g, px, py));
}

void TrainingTileClick(GameState& g, GameHost& host, TileRef t) {
    const TileRef none = TileRef::None();
    if (g.firstSelected == 0) {
        if (IsGuideTile(g, t)) {
            g.firstPick = t;
            g.firstSelected = 1;
            host.Repaint();
            host.Tell(BoardNews::TileSelected, t, none);
        } else {
            host.Tell(BoardNews::NotAGuideTile, t, none);
            host.ShowMessage(MsgSelectPointed, "");
        }
        return;
    }
    if (!IsGuideTile(g, t)) {
        host.Tell(BoardNews::NotAGuideTile, t, none);
        return;
    }
    if (t == g.firstPick) {
        host.ShowMessage(MsgSelectOther, "");
        return;
    }
    g.secondPick = t;
    host.Repaint();
    g.firstSelected = 0;
    g.fullRedraw = 1;
    TakeOff(g, g.guidePair);
    host.Tell(BoardNews::PairTaken, g.guidePair.first, g.guidePair.second);
    PlaySoundIf(g, host, SoundDemoRemove);
    host.Repaint();
    g.trainingStep -= 1;
    if (g.trainingStep >= 0 && g.trainingStep < g.solutionPairCount) {
        g.fullRedraw = 1;
        g.guidePair = g.solution[g.trainingStep];
        host.Repaint();
        return;
    }
    g.fullRedraw = 1;
    g.trainingActive = 0;
    host.Repaint();
    host.Tell(BoardNews::BoardCleared, none, none);
    host.ShowMessage(MsgTrainingDone, CaptionCongratulations);
    PutEveryTileBack(g);
    g.fullRedraw = 1;
    host.Repaint();
}

}  // namespace tarnwick
