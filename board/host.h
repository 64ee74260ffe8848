// Everything the rules need from the outside world, behind one narrow interface.
// The main window implements it; tests use a scripted fake; benchmarks a silent one.
#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

struct GameState;
struct TileRef;

// What just happened on the board, told to players who follow the game by ear. The tiles named
// are still on the board when the news is told, except a pair just taken.
enum class BoardNews {
    TileSelected,    // a: the tile now selected
    SelectionDropped,  // a: the selected tile, clicked again
    TileRefused,     // a: a tile that is not free (covered, or no open side)
    FacesDiffer,     // a, b: the selected tile and another free tile of another face; nothing changes
    NoCommonSide,    // a, b: equal faces, but no side open on both; the selection is dropped
    PairTaken,       // a, b: the pair just taken off
    HintShown,       // a, b: the hinted pair
    NoMatchesLeft,   // no pair left on the board
    BoardCleared,    // the last pair was taken
    NotAGuideTile,   // a: training points at other tiles (none when the click missed every tile)
};

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };
// Whether a message box belongs to the main window or stands alone.
enum class MessageOwner { MainWindow, None };

class GameHost {
public:
    virtual ~GameHost() = default;

    virtual MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                                      MessageButtons buttons = MessageButtons::Ok,
                                      MessageOwner owner = MessageOwner::MainWindow) = 0;
    // The caption of boxes that carry the program's name.
    virtual std::string AppName() const { return "tarnwick"; }

    // Plays a wave file by name to its end. Callers test `soundOn` first.
    virtual void PlaySound(const std::string& file) = 0;

    // Redraws the whole window at once.
    virtual void Repaint() = 0;

    // Deal progress bar: shown at 0 of 100 in steps of 2, stepped, hidden.
    virtual void ShowDealProgress() = 0;
    virtual void StepDealProgress() = 0;
    virtual void HideDealProgress() = 0;

    // Millisecond tick count, unsigned 32-bit, wrapping.
    virtual uint32_t Ticks() = 0;
    virtual void Sleep(uint32_t ms) = 0;

    // Removes a left-button press waiting for the main window, if any (the demo's only input).
    virtual bool TakeWaitingLeftClick() = 0;

    // Shows the pressed-pointer cursor while a board click is handled.
    virtual void SetPressedCursor() {}

    // The Hall of Fame step at the end of a game; it leaves `score` at 0.
    virtual void EndOfGame(GameState& g) = 0;

    // Told before any sound or message box of the same event; silent by default.
    virtual void Tell(BoardNews news, const TileRef& a, const TileRef& b);
};

// A host that shows nothing, plays nothing and answers every question with its default.
class NullHost : public GameHost {
public:
    MessageAnswer ShowMessage(const std::string&, const std::string&, MessageButtons buttons,
                              MessageOwner) override {
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    void PlaySound(const std::string&) override {}
    void Repaint() override {}
    void ShowDealProgress() override {}
    void StepDealProgress() override {}
    void HideDealProgress() override {}
    uint32_t Ticks() override { return ticks; }
    void Sleep(uint32_t ms) override { ticks += ms; }
    bool TakeWaitingLeftClick() override { return false; }
    void EndOfGame(GameState& g) override;

    uint32_t ticks = 0;
};

}  // namespace tarnwick
