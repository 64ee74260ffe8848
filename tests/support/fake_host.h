// A scripted host for tests: records every message and sound in order, answers questions
// from a queue and runs a fake clock that only moves when told to (or when the game sleeps).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/host.h"

namespace tarnwick::testing {

struct ToldNews {
    BoardNews news;
    TileRef a;
    TileRef b;
    size_t at;  // how many events had been recorded when it was told
};

struct RecordedMessage {
    std::string text;
    std::string caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageOwner owner = MessageOwner::MainWindow;
};

class FakeHost : public GameHost {
public:
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                              MessageButtons buttons, MessageOwner owner) override {
        messages.push_back({text, caption, buttons, owner});
        events.push_back("msg:" + text);
        if (!answers.empty()) {
            MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        switch (buttons) {
        case MessageButtons::YesNo: return MessageAnswer::No;
        case MessageButtons::OkCancel: return MessageAnswer::Ok;
        default: return MessageAnswer::Ok;
        }
    }
    void PlaySound(const std::string& file) override {
        sounds.push_back(file);
        events.push_back("sound:" + file);
    }
    void Repaint() override {
        ++repaints;
        events.push_back("repaint");
    }
    void ShowDealProgress() override { ++progressShown; }
    void StepDealProgress() override { ++progressSteps; }
    void HideDealProgress() override { ++progressHidden; }
    uint32_t Ticks() override { return ticks; }
    void Sleep(uint32_t ms) override {
        ticks += ms;
        slept.push_back(ms);
    }
    bool TakeWaitingLeftClick() override {
        if (waitingClicks.empty()) return false;
        bool c = waitingClicks.front();
        waitingClicks.pop_front();
        return c;
    }
    void SetPressedCursor() override { ++pressedCursor; }
    void Tell(BoardNews n, const TileRef& a, const TileRef& b) override { news.push_back({n, a, b, events.size()}); }
    std::vector<BoardNews> NewsKinds() const {
        std::vector<BoardNews> k;
        for (const auto& n : news) k.push_back(n.news);
        return k;
    }
    void EndOfGame(GameState& g) override {
        ++endOfGameRuns;
        endScores.push_back(g.score);
        events.push_back("endofgame");
        g.score = 0;
    }

    std::vector<RecordedMessage> messages;
    std::vector<ToldNews> news;        // apart from `events`, so the event sequences stay as the game's
    std::vector<std::string> sounds;
    std::vector<std::string> events;   // messages, sounds, repaints and end steps, in order
    std::deque<MessageAnswer> answers;
    std::deque<bool> waitingClicks;    // one entry per demo step asked; true = a click waits
    std::vector<uint32_t> slept;
    std::vector<int> endScores;
    uint32_t ticks = 100000;
    int repaints = 0;
    int progressShown = 0;
    int progressSteps = 0;
    int progressHidden = 0;
    int pressedCursor = 0;
    int endOfGameRuns = 0;
};

}  // namespace tarnwick::testing
