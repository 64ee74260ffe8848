// The turn flow: selection, removal, penalties, the end check and the time bonus.
#include "board/play.h"

#include <algorithm>
#include <cstdio>

#include "board/commands.h"
#include "board/rules.h"
#include "board/sounds.h"

namespace tarnwick {

int32_t PairPoints(int32_t difficulty) {
    switch (difficulty) {
    case 2: return 2;
    case 3: return 4;
    default: return 1;
    }
}

void AddPairScore(GameState& g) { g.score += PairPoints(g.difficulty); }
void SubtractPairScore(GameState& g) { g.score -= PairPoints(g.difficulty); }

bool AnyTilePresent(const GameState& g) {
    const int layers = g.layerCount < MaxLayers ? g.layerCount : MaxLayers;
    for (int layer = 0; layer < layers; ++layer) {
        for (int s = 0; s < g.layerTileCount[layer]; ++s) {
            if (g.tiles[layer][s].present == 1) return true;
        }
    }
    return false;
}

int32_t SecondsUsed(const GameState& g) {
    // The clock only runs down from the deadline, so the difference is not negative in play; a
    // stale deadline (after a load, before the layout is read again) must not inflate the bonus.
    const int32_t diff = static_cast<int32_t>(g.deadlineTicks - g.clockTicks);
    return diff > 0 ? diff / 1000 : 0;
}

void ApplyTimeBonus(GameState& g, GameHost& host) {
    const int32_t used = SecondsUsed(g);
    if (used >= g.timeLimitSeconds) return;
    PlaySoundIf(g, host, SoundTimeBonus);
    host.ShowMessage(MsgBeforeDeadline, CaptionCongratulationsWin);
    const int32_t bonus = (g.timeLimitSeconds - used) * PairPoints(g.difficulty);
    g.score += bonus;
    // The number goes in where the (translated) text has its "%d"; the text is never used as a format.
    std::string text = MessageText(MsgBonusFormat);
    const size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(bonus));
    host.ShowMessage(text, CaptionBonus);
}

void CheckEndOfGame(GameState& g, GameHost& host) {
    if (AnyTilePresent(g)) {
        if (AnyPairLeft(g) == 1) return;
        if (g.gameStarted == 0) return;
        host.Tell(BoardNews::NoMatchesLeft, TileRef::None(), TileRef::None());
        PlaySoundIf(g, host, SoundGameOver);
        host.ShowMessage(MsgNoMatchesLeft, "");
    } else {
        if (g.gameStarted == 0) return;
        g.secondsLeftAtClear = std::max(0, g.timeLimitSeconds - SecondsUsed(g));
        host.Tell(BoardNews::BoardCleared, TileRef::None(), TileRef::None());
        PlaySoundIf(g, host, SoundSuccess);
        host.ShowMessage(MsgGameWon, CaptionCongratulationsWin);
        ApplyTimeBonus(g, host);
    }
    host.EndOfGame(g);
}

namespace {

// A selection that is no longer on top of the board is dropped before the click is handled: a
// tile gone from the board (a board replaced under it), or one that an undo has covered again.
// A selected tile that an undo only closed in on every side stays selected: the turn then runs
// as usual and its partner is refused for want of a shared open side.
void DropStaleSelection(GameState& g) {
    if (g.firstSelected != 1) return;
    if (!IsUsedSlot(g, g.firstPick) || g.At(g.firstPick).present != 1 || Covered(g, g.firstPick))
        g.firstSelected = 0;
}

}  // namespace

void OnBoardClick(GameState& g, GameHost& host, int32_t px, int32_t py) {
    OnTileClick(g, host, HitTest(g, px, py));
}

void OnTileClick(GameState& g, GameHost& host, TileRef t) {
    if (g.paused == 1) return;
    if (!IsUsedSlot(g, t) || g.At(t).present != 1) t = TileRef::None();
    if (g.trainingActive == 1) {
        TrainingTileClick(g, host, t);
        return;
    }
    host.SetPressedCursor();
    g.mouseDown = 1;
    g.hintShown = 0;
    DropStaleSelection(g);

    if (t.IsNone()) return;
    const TileRef none = TileRef::None();

    if (g.firstSelected == 0) {
        if (IsFree(g, t)) {
            g.firstPick = t;
            g.firstSelected = 1;
            host.Repaint();
            host.Tell(BoardNews::TileSelected, t, none);
        } else {
            host.Tell(BoardNews::TileRefused, t, none);
            PlaySoundIf(g, host, SoundError);
        }
        CheckEndOfGame(g, host);
        return;
    }

    if (!IsFree(g, t)) {
        host.Tell(BoardNews::TileRefused, t, none);
        PlaySoundIf(g, host, SoundError);
        g.score -= 1;
        CheckEndOfGame(g, host);
        return;
    }
    g.secondPick = t;
    if (t == g.firstPick) {
        g.score -= 1;
        host.Tell(BoardNews::SelectionDropped, t, none);
        PlaySoundIf(g, host, SoundError);
        g.firstSelected = 0;
        host.Repaint();
        return;
    }
    if (!FacesEqual(g, g.firstPick, t)) {
        host.Tell(BoardNews::FacesDiffer, g.firstPick, t);
        CheckEndOfGame(g, host);
        return;
    }
    if (ShareOpenSide(g, g.firstPick, t)) {
        g.At(g.firstPick).present = 0;
        g.At(t).present = 0;
        if (g.undoCount >= 0 && g.undoCount <= MaxTiles - 2) {
            g.undoHistory[g.undoCount++] = g.firstPick;
            g.undoHistory[g.undoCount++] = t;
        }
        g.tilesLeft -= 2;
        AddPairScore(g);
        g.firstSelected = 0;
        g.fullRedraw = 1;
        host.Repaint();
        host.Tell(BoardNews::PairTaken, g.firstPick, t);
        PlaySoundIf(g, host, SoundRemove);
    } else {
        host.Tell(BoardNews::NoCommonSide, g.firstPick, t);
        PlaySoundIf(g, host, SoundError);
        g.firstSelected = 0;
        g.score -= 1;
        host.Repaint();
    }
    CheckEndOfGame(g, host);
}

}  // namespace tarnwick
