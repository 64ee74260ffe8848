// Undo, hint, restart, demo and training on hand-built boards: messages, captions, buttons, sounds
// in order, and the state each command leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/commands.h"
#include "board/play.h"
#include "board/rules.h"
#include "board/sounds.h"
#include "tests/board/hand_board.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

using testing::AddRow;
using testing::FakeHost;
using testing::PresentCount;

// Builds the event strings the tests compare host.events against, so an expected list reads as
// S(SoundUndo) or M(MsgNoGameYet) next to plain "repaint" entries.
std::string S(const char* file) { return std::string("sound:") + file; }
std::string M(const char* text) { return std::string("msg:") + text; }

// Clicks at the point testing::ClickPoint gives for the tile. A none ref keeps (5, 5), which the
// tests use for a click that should pick no tile, as when clearing a hint.
void Click(GameState& g, FakeHost& host, TileRef t) {
    int32_t px = 5, py = 5;
    if (!t.IsNone()) testing::ClickPoint(g, t, px, py);
    OnBoardClick(g, host, px, py);
}

// A row of eight (faces 0 0 1 1 2 2 3 3) whose deal took the pairs off from the outside in,
// so the solution replays (3,4), (2,5), (1,6), (0,7).
std::unique_ptr<GameState> DealtRow() {
    auto g = testing::EmptyGame();
    AddRow(*g, {0, 1, 2, 3, 3, 2, 1, 0});
    // Pair p joins slot p with slot 7 - p, so solution[0] is (0, 7) and solution[3] is (3, 4). The
    // demo and training tests below replay from solution[3] down to solution[0].
    for (int p = 0; p < 4; ++p) g->solution[p] = {{0, p}, {0, 7 - p}};
    g->solutionPairCount = 4;
    // Restart derives its deadline from this: 300 s is 300000 ticks, so a restart at tick 90000
    // must give 390000.
    g->timeLimitSeconds = 300;
    return g;
}

// Records the number of tiles on the board and the guide pair at every repaint.
class WatchingHost : public FakeHost {
public:
    // Keeps a reference to the game, so the GameState must outlive the host.
    explicit WatchingHost(GameState& g) : g_(g) {}
    // The base Repaint records the "repaint" event first; the snapshot then shows the board
    // exactly as that repaint drew it.
    void Repaint() override {
        FakeHost::Repaint();
        presentAtRepaint.push_back(PresentCount(g_));
        guideAtRepaint.push_back(g_.guidePair);
    }
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                              MessageOwner owner) override {
        // Runs the hook before the base answers, so a test can change the game while a question is
        // open, as the escape case does with demoRunning.
        if (onMessage) onMessage();
        return FakeHost::ShowMessage(text, caption, buttons, owner);
    }
    std::vector<int> presentAtRepaint;
    std::vector<TilePair> guideAtRepaint;
    std::function<void()> onMessage;

private:
    GameState& g_;
};

// A default GameState that is paused and has no deal: undo and hint report no game, restart
// reports nothing to restore, and demo and training only play their sound. All of these leave the
// demo, training and started flags at zero.
TEST(Commands, NothingStartedYet) {
    struct Case {
        const char* name;
        std::function<void(GameState&, GameHost&)> run;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"undo", Undo, {S(SoundUndo), M(MsgNoGameYet)}},
        {"hint", Hint, {S(SoundHint), M(MsgNoGameYet)}},
        {"restart", Restart, {S(SoundRestart), M(MsgNothingToRestore)}},
        {"demo", RunDemo, {S(SoundStartDemo)}},
        {"training", StartTraining, {S(SoundStartTraining)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g;
        g.paused = 1;
        FakeHost host;
        c.run(g, host);
        EXPECT_EQ(host.events, c.events);
        for (const auto& m : host.messages) {
            EXPECT_EQ(m.caption, "");
            EXPECT_EQ(m.buttons, MessageButtons::Ok);
            EXPECT_EQ(m.owner, MessageOwner::MainWindow);
        }
        EXPECT_EQ(g.demoRunning + g.trainingActive + g.gameStarted, 0);
    }
}

// One pair is taken first, so score 1 and six tiles are the values a refused command must leave.
// Setting only a flag shows that the refusal alone stops undo and hint. The message is captioned
// with the app name, unlike the empty caption used when no game exists.
TEST(Commands, UndoAndHintRefusedDuringDemoAndTraining) {
    struct Case {
        const char* name;
        std::function<void(GameState&, GameHost&)> run;
        const char* sound;
        int demo, training;
        const char* text;
    };
    const Case cases[] = {
        {"undo in demo", Undo, SoundUndo, 1, 0, MsgDemoMode},
        {"hint in demo", Hint, SoundHint, 1, 0, MsgDemoMode},
        {"undo in training", Undo, SoundUndo, 0, 1, MsgSelectPointed},
        {"hint in training", Hint, SoundHint, 0, 1, MsgSelectPointed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = DealtRow();
        FakeHost host;
        Click(*g, host, {0, 0});
        Click(*g, host, {0, 7});
        // Clears the events from the two setup clicks so that only the command's own events are
        // compared.
        host.events.clear();
        g->demoRunning = c.demo;
        g->trainingActive = c.training;
        c.run(*g, host);
        EXPECT_EQ(host.events, (std::vector<std::string>{S(c.sound), M(c.text)}));
        EXPECT_EQ(host.messages.back().caption, host.AppName());
        EXPECT_EQ(g->score, 1);
        EXPECT_EQ(g->tilesLeft, 6);
        EXPECT_EQ(g->hintShown, 0);
    }
}

// A freshly dealt row has an empty undo history, so undo only tells so and leaves the score at 0
// and the tiles at 8.
TEST(Commands, UndoRightAfterANewGameChangesNothing) {
    auto g = DealtRow();
    FakeHost host;
    Undo(*g, host);
    EXPECT_EQ(host.events, (std::vector<std::string>{S(SoundUndo), M(MsgNothingToUndo)}));
    EXPECT_EQ(host.messages[0].caption, "");
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->tilesLeft, 8);
}

// At difficulty 2 each pair scores 2, so three pairs give 6. Each undo restores one pair and takes
// back its 2 points: 6 becomes 4, tilesLeft goes from 2 to 4, and undoCount drops by two because
// the history holds one entry per tile.
TEST(Commands, UndoAfterThreeRemovalsAtMediumTakesBackOnePairAtATime) {
    auto g = DealtRow();
    g->difficulty = 2;
    FakeHost host;
    for (int p = 0; p < 3; ++p) {
        Click(*g, host, {0, p});
        Click(*g, host, {0, 7 - p});
    }
    ASSERT_EQ(g->score, 6);
    ASSERT_EQ(g->tilesLeft, 2);
    // Selects slot 3. The test then checks that the undo keeps firstSelected at 1 and does not
    // touch the clock.
    Click(*g, host, {0, 3});  // a pending selection survives the undo
    host.events.clear();
    const uint32_t clock = g->clockTicks;

    Undo(*g, host);
    EXPECT_EQ(host.events, (std::vector<std::string>{S(SoundUndo), "repaint"}));
    EXPECT_EQ(g->score, 4);
    EXPECT_EQ(g->tilesLeft, 4);
    EXPECT_EQ(g->undoCount, 4);
    // The last pair taken was (2, 5), so those two tiles return while (1, 6) stays off.
    EXPECT_EQ(g->tiles[0][2].present + g->tiles[0][5].present, 2);
    EXPECT_EQ(g->tiles[0][1].present + g->tiles[0][6].present, 0);
    EXPECT_EQ(g->firstSelected, 1);
    EXPECT_EQ(g->clockTicks, clock);

    Undo(*g, host);
    Undo(*g, host);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(PresentCount(*g), 8);
    host.events.clear();
    // The history is empty after three undos, so the fourth gets the same nothing-to-undo message
    // as a new game.
    Undo(*g, host);
    EXPECT_EQ(host.events, (std::vector<std::string>{S(SoundUndo), M(MsgNothingToUndo)}));
}

// At each of the three difficulties a hint costs 4 points: score goes from 0 to -4. It marks a
// pair of equal faces and asks for a full redraw, and the next click clears the mark. On a row
// with no equal faces it warns instead, with no owner window and no charge.
TEST(Commands, HintCostsFourWithAPairAndNothingWithout) {
    for (int d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        auto g = DealtRow();
        g->difficulty = d;
        FakeHost host;
        Hint(*g, host);
        EXPECT_EQ(host.events, (std::vector<std::string>{S(SoundHint), "repaint"}));
        EXPECT_EQ(g->score, -4);
        EXPECT_EQ(g->hintShown, 1);
        EXPECT_EQ(g->fullRedraw, 1);
        EXPECT_TRUE(FacesEqual(*g, g->hintPair.first, g->hintPair.second));
        Click(*g, host, {-1, -1});
        EXPECT_EQ(g->hintShown, 0);
    }
    auto g = testing::EmptyGame();
    AddRow(*g, {0, 1, 2});
    FakeHost host;
    Hint(*g, host);
    EXPECT_EQ(host.events, (std::vector<std::string>{S(SoundHint), M(MsgNoMatchesLeft)}));
    EXPECT_EQ(host.messages[0].caption, CaptionAwarning);
    EXPECT_EQ(host.messages[0].owner, MessageOwner::None);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->hintShown, 0);
}

TEST(Commands, RestartPutsTheDealBackWithScoreAndClock) {
    auto g = DealtRow();
    FakeHost host;
    host.ticks = 7000;
    // The deal started at tick 7000 with 300 s allowed, hence the deadline of 7000 + 300000.
    g->deadlineTicks = g->clockTicks = 307000;
    g->clockStartTicks = 7000;
    Click(*g, host, {0, 1});
    Click(*g, host, {0, 6});
    Click(*g, host, {0, 2});
    // Moves the clock and sets paused and training, all of which the restart must undo.
    g->clockTicks -= 42000;
    g->paused = 1;
    g->trainingActive = 1;
    host.ticks = 90000;
    host.events.clear();

    // Restart restores all eight tiles with their dealt faces and zeroes the score, undo history
    // and selection. It also restarts the clock from the host's tick 90000, giving a deadline of
    // 390000.
    Restart(*g, host);
    EXPECT_EQ(host.events, (std::vector<std::string>{S(SoundRestart), "repaint"}));
    const int32_t faces[] = {0, 1, 2, 3, 3, 2, 1, 0};
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(g->tiles[0][s].present, 1);
        EXPECT_EQ(g->tiles[0][s].face, faces[s]);
    }
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->tilesLeft, 8);
    EXPECT_EQ(g->undoCount, 0);
    EXPECT_EQ(g->firstSelected, 0);
    EXPECT_EQ(g->paused, 0);
    EXPECT_EQ(g->trainingActive, 0);
    EXPECT_EQ(g->clockStartTicks, 90000u);
    EXPECT_EQ(g->deadlineTicks, 390000u);
    EXPECT_EQ(g->clockTicks, 390000u);
}

TEST(Commands, DemoStartedMidGameEndsWithTheFullBoardAndTheSameScore) {
    auto g = DealtRow();
    WatchingHost host(*g);
    Click(*g, host, {0, 0});
    Click(*g, host, {0, 7});
    Click(*g, host, {0, 1});  // selected when the demo starts
    host.events.clear();
    host.presentAtRepaint.clear();
    host.guideAtRepaint.clear();
    const uint32_t clock = g->clockTicks;

    // The demo first puts all tiles back. Each of its four steps repaints with the guide pair and
    // then plays the remove sound. Two final repaints show the empty board and then the full one
    // again.
    RunDemo(*g, host);
    const std::vector<std::string> step = {"repaint", S(SoundDemoRemove)};
    std::vector<std::string> want = {S(SoundStartDemo)};
    for (int k = 0; k < 4; ++k) want.insert(want.end(), step.begin(), step.end());
    want.insert(want.end(), {"repaint", "repaint"});
    EXPECT_EQ(host.events, want);
    // All tiles back first; each step shows its pair before taking it off; the end shows the
    // empty board and then the full one.
    EXPECT_EQ(host.presentAtRepaint, (std::vector<int>{8, 6, 4, 2, 0, 8}));
    // The k-th step's guide pair is solution[3 - k], so the recorded pairs are replayed last to
    // first.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(host.guideAtRepaint[k], g->solution[3 - k]);
    // Each step sleeps the default demo delay of 500 ms; the end sleeps 100 ms.
    EXPECT_EQ(host.slept, (std::vector<uint32_t>{500, 500, 500, 500, 100}));
    EXPECT_EQ(g->demoRunning, 0);
    // The demo leaves the game's score of 1 as it was, but empties the undo history and the
    // selection.
    EXPECT_EQ(g->score, 1);
    EXPECT_EQ(g->tilesLeft, 8);  // the count follows the board the demo leaves
    EXPECT_EQ(g->undoCount, 0);
    EXPECT_EQ(g->firstSelected, 0);
    EXPECT_EQ(g->clockTicks, clock);
    EXPECT_TRUE(host.messages.empty());
}

// The host reports a waiting click on its second check, so the end-demo question is asked once. A
// Yes stops after one step and a No plays all four. If the demo is switched off while the question
// is shown, it stops after the step in progress. Every case still ends with two repaints and the
// full board.
TEST(Commands, DemoQuestionOnAWaitingClick) {
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool escapeDuringQuestion;
        int repaintsBeforeEnd;  // step repaints
        std::vector<uint32_t> slept;
    };
    const Case cases[] = {
        {"yes ends at once", MessageAnswer::Yes, false, 1, {500, 100}},
        {"no goes on", MessageAnswer::No, false, 4, {500, 500, 500, 500, 100}},
        {"escape while asked ends after this step", MessageAnswer::No, true, 2, {500, 500, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = DealtRow();
        WatchingHost host(*g);
        // The first check finds no click, so the demo runs at least one step before it asks.
        host.waitingClicks = {false, true};
        host.answers = {c.answer};
        if (c.escapeDuringQuestion) host.onMessage = [&] { g->demoRunning = 0; };
        RunDemo(*g, host);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, MsgEndDemo);
        EXPECT_EQ(host.messages[0].caption, CaptionQuestion);
        EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(host.repaints, c.repaintsBeforeEnd + 2);
        EXPECT_EQ(host.slept, c.slept);
        EXPECT_EQ(PresentCount(*g), 8);
        EXPECT_EQ(g->demoRunning, 0);
    }
}

// Each command sets demoDelayMs, and that value is also the first sleep. Both speed-100 commands
// give 100, and the plain demo command gives the default 500.
TEST(Commands, DemoSpeedCommands) {
    const struct {
        int command;
        int32_t delay;
    } cases[] = {{CmdDemoSpeed100, 100}, {CmdDemoSpeed1000, 1000}, {CmdDemoSpeed100Too, 100}, {CmdRunDemo, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto g = DealtRow();
        FakeHost host;
        RunDemoAtSpeed(*g, host, c.command);
        EXPECT_EQ(g->demoDelayMs, c.delay);
        ASSERT_FALSE(host.slept.empty());
        EXPECT_EQ(host.slept.front(), static_cast<uint32_t>(c.delay));
    }
}

TEST(Commands, TrainingGuidesThroughTheWholeDeal) {
    auto g = DealtRow();
    FakeHost host;
    Click(*g, host, {0, 0});
    Click(*g, host, {0, 7});
    g->paused = 1;
    host.events.clear();

    // Training starts from the full board even after a pair was taken, and clears the pause. It
    // guides solution[3], the pair (3, 4), at step 3.
    StartTraining(*g, host);
    EXPECT_EQ(host.events, (std::vector<std::string>{S(SoundStartTraining), "repaint"}));
    EXPECT_EQ(g->trainingActive, 1);
    EXPECT_EQ(g->paused, 0);
    EXPECT_EQ(g->trainingStep, 3);
    EXPECT_EQ(g->guidePair, g->solution[3]);
    EXPECT_EQ(PresentCount(*g), 8);

    const int32_t score = g->score;
    host.events.clear();
    host.news.clear();
    // With nothing selected, a tile that is not the guide pair and a click that picks no tile each
    // give MsgSelectPointed and NotAGuideTile news.
    Click(*g, host, {0, 0});  // not marked, nothing selected
    Click(*g, host, {-1, -1});
    EXPECT_EQ(host.events, (std::vector<std::string>{M(MsgSelectPointed), M(MsgSelectPointed)}));
    EXPECT_EQ(host.NewsKinds(), (std::vector<BoardNews>{BoardNews::NotAGuideTile, BoardNews::NotAGuideTile}));
    EXPECT_EQ(host.messages[0].caption, "");
    host.events.clear();
    // The guide tile is selected with a repaint. A wrong tile while one is selected is dropped
    // silently, and clicking the selected tile again asks for the other one.
    Click(*g, host, {0, 4});  // marked: selected
    Click(*g, host, {0, 0});  // not marked while one is selected: ignored
    Click(*g, host, {0, 4});  // the selected one again
    EXPECT_EQ(host.events, (std::vector<std::string>{"repaint", M(MsgSelectOther)}));
    host.events.clear();
    host.news.clear();
    // Completing the pair reports it as (0, 3), (0, 4) even though it was clicked in the other
    // order. It then moves the guide to solution[2].
    Click(*g, host, {0, 3});
    EXPECT_EQ(host.events, (std::vector<std::string>{"repaint", S(SoundDemoRemove), "repaint", "repaint"}));
    ASSERT_EQ(host.NewsKinds(), std::vector<BoardNews>{BoardNews::PairTaken});
    EXPECT_EQ(host.news[0].a, (TileRef{0, 3}));
    EXPECT_EQ(host.news[0].b, (TileRef{0, 4}));
    // news[0].at is the index in host.events at the moment the news arrived, so it must point at
    // the remove sound that follows.
    EXPECT_EQ(host.events[host.news[0].at], S(SoundDemoRemove)) << "told before its sound";
    EXPECT_EQ(g->trainingStep, 2);
    EXPECT_EQ(g->guidePair, g->solution[2]);
    EXPECT_EQ(PresentCount(*g), 6);

    // The pairs are clicked second tile first, which the guide accepts.
    for (int k = 2; k >= 1; --k) {
        Click(*g, host, g->solution[k].second);
        Click(*g, host, g->solution[k].first);
    }
    host.events.clear();
    // The last pair brings the congratulations message and BoardCleared news. Training then ends
    // with the board full again, the score as it was when training started, an empty undo history
    // and no end-of-game run.
    Click(*g, host, {0, 7});
    Click(*g, host, {0, 0});
    EXPECT_EQ(host.events, (std::vector<std::string>{"repaint", "repaint", S(SoundDemoRemove), "repaint", "repaint",
                                                     M(MsgTrainingDone), "repaint"}));
    EXPECT_EQ(host.messages.back().caption, CaptionCongratulations);
    EXPECT_EQ(host.news.back().news, BoardNews::BoardCleared);
    EXPECT_EQ(host.events[host.news.back().at], M(MsgTrainingDone));
    EXPECT_EQ(g->trainingActive, 0);
    EXPECT_EQ(PresentCount(*g), 8);
    EXPECT_EQ(g->score, score);
    EXPECT_EQ(g->tilesLeft, 8);
    EXPECT_EQ(g->undoCount, 0);
    EXPECT_EQ(host.endOfGameRuns, 0);
}

// A demo started mid-training keeps training on but resets its guidance to step 3 on the full
// board.
TEST(Commands, DemoDuringTrainingRestartsTheGuidance) {
    auto g = DealtRow();
    FakeHost host;
    StartTraining(*g, host);
    Click(*g, host, {0, 3});
    Click(*g, host, {0, 4});
    ASSERT_EQ(g->trainingStep, 2);
    RunDemo(*g, host);
    EXPECT_EQ(g->trainingActive, 1);
    EXPECT_EQ(g->trainingStep, 3);
    EXPECT_EQ(g->guidePair, g->solution[3]);
    EXPECT_EQ(PresentCount(*g), 8);
}

// A stale solution makes both commands refuse after their sound. The removed tile, the pause and
// the flags stay as they were, and nothing sleeps.
TEST(Commands, DemoAndTrainingRefuseALoadedGame) {
    for (auto run : {RunDemo, StartTraining}) {
        auto g = DealtRow();
        g->solutionStale = 1;
        g->tiles[0][2].present = 0;
        g->paused = 1;
        FakeHost host;
        run(*g, host);
        ASSERT_EQ(host.events.size(), 2u);
        EXPECT_EQ(host.events[1], M(MsgNoRecordedSolution));
        EXPECT_EQ(host.messages[0].caption, host.AppName());
        EXPECT_EQ(host.messages[0].owner, MessageOwner::MainWindow);
        EXPECT_EQ(g->tiles[0][2].present, 0);
        EXPECT_EQ(g->trainingActive + g->demoRunning, 0);
        EXPECT_EQ(g->paused, 1);
        EXPECT_TRUE(host.slept.empty());
    }
}

// With no recorded pairs, training never switches on, although its sound and repaint still happen.
TEST(Commands, TrainingWithoutRecordedPairsStaysOff) {
    auto g = DealtRow();
    g->solutionPairCount = 0;
    FakeHost host;
    StartTraining(*g, host);
    EXPECT_EQ(g->trainingActive, 0);
    EXPECT_EQ(host.events, (std::vector<std::string>{S(SoundStartTraining), "repaint"}));
}

}  // namespace
}  // namespace tarnwick
