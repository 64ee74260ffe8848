// Everything the rules need from the outside world, behind one narrow interface.
// The main window implements it; tests use a scripted fake; benchmarks a silent one.
#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

struct GameState;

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
