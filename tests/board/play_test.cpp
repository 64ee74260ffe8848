// Turn flow: what each click does to the selection, the score and the board, the exact sounds and
// messages in their order, and the two ways a game ends.
#include <gtest/gtest.h>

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
using testing::PlaceTile;
using testing::PlaceTile;
using testing::FakeHost;

const TileRef kMiss{-1, -1};

// Layer 0: a row of six (faces 0 1 0 1 2 2; slot 0 is covered by a small tile on layer 1) and a
// three-by-two block whose middle row holds two tiles of face 9, the left one open only on its
// left side, the right one only on its right side.
std::unique_ptr<GameState> MixedBoard() {
    auto g = testing::EmptyGame();
    AddRow(*g, {0, 1, 0, 1, 2, 2});
    const int32_t block[3][2] = {{7, 8}, {9, 9}, {10, 11}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) PlaceTile(*g, 0, 500 + c * testing::kTileW, 300 + r * testing::kTileH, block[r][c]);
    PlaceTile(*g, 1, 105, 110, 3, 30, 30);
    return g;
}

void Click(GameState& g, FakeHost& host, TileRef t) {
    int32_t px = 5, py = 5;  // outside every tile
    if (!t.IsNone()) testing::ClickPoint(g, t, px, py);
    OnBoardClick(g, host, px, py);
}

std::string S(const char* file) { return std::string("sound:") + file; }
std::string M(const char* text) { return std::string("msg:") + text; }

TEST(TurnFlow, ClicksOnTheMixedBoard) {
    const TileRef r0{0, 0}, r1{0, 1}, r2{0, 2}, r3{0, 3}, leftOnly{0, 8}, rightOnly{0, 9};
    struct Case {
        const char* name;
        std::vector<TileRef> clicks;
        std::vector<std::string> events;
        int32_t score;
        int32_t selected;  // firstSelected afterwards
        TileRef pick;      // firstPick when selected
        int32_t tilesLeft;
        std::vector<BoardNews> news;
    };
    using N = BoardNews;
    const int32_t all = 13;
    const Case cases[] = {
        {"first click on a covered tile", {r0}, {S(SoundError)}, 0, 0, {}, all, {N::TileRefused}},
        {"second click on a covered tile", {r1, r0}, {"repaint", S(SoundError)}, -1, 1, r1, all,
         {N::TileSelected, N::TileRefused}},
        {"selected tile clicked again", {r1, r1}, {"repaint", S(SoundError), "repaint"}, -1, 0, {}, all,
         {N::TileSelected, N::SelectionDropped}},
        {"equal faces without a shared side", {leftOnly, rightOnly}, {"repaint", S(SoundError), "repaint"}, -1, 0, {},
         all, {N::TileSelected, N::NoCommonSide}},
        {"different faces", {r1, r2}, {"repaint"}, 0, 1, r1, all, {N::TileSelected, N::FacesDiffer}},
        {"pair removed", {r1, r3}, {"repaint", "repaint", S(SoundRemove)}, 1, 0, {}, all - 2,
         {N::TileSelected, N::PairTaken}},
        {"miss", {kMiss}, {}, 0, 0, {}, all, {}},
        {"miss keeps the selection", {r1, kMiss}, {"repaint"}, 0, 1, r1, all, {N::TileSelected}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = MixedBoard();
        FakeHost host;
        for (TileRef t : c.clicks) Click(*g, host, t);
        EXPECT_EQ(host.events, c.events);
        EXPECT_EQ(host.NewsKinds(), c.news);
        // The same clicks by tile, as the keyboard gives them, do exactly the same.
        auto byTile = MixedBoard();
        FakeHost keys;
        for (TileRef t : c.clicks) OnTileClick(*byTile, keys, t);
        EXPECT_EQ(keys.events, c.events);
        EXPECT_EQ(keys.NewsKinds(), c.news);
        EXPECT_EQ(byTile->score, c.score);
        EXPECT_EQ(byTile->tilesLeft, c.tilesLeft);
        EXPECT_EQ(g->score, c.score);
        EXPECT_EQ(g->firstSelected, c.selected);
        if (c.selected) {
            EXPECT_EQ(g->firstPick, c.pick);
        }
        EXPECT_EQ(g->tilesLeft, c.tilesLeft);
        EXPECT_EQ(g->tilesLeft, testing::PresentCount(*g));
        EXPECT_EQ(host.endOfGameRuns, 0);
    }
}

TEST(TurnFlow, RemovedPairIsRecordedFirstPickFirst) {
    auto g = MixedBoard();
    g->difficulty = 3;
    FakeHost host;
    Click(*g, host, {0, 5});
    Click(*g, host, {0, 4});
    EXPECT_EQ(g->undoCount, 2);
    EXPECT_EQ(g->undoHistory[0], (TileRef{0, 5}));
    EXPECT_EQ(g->undoHistory[1], (TileRef{0, 4}));
    EXPECT_EQ(g->score, 4);
    EXPECT_EQ(g->fullRedraw, 1);
    EXPECT_EQ(g->tiles[0][4].present + g->tiles[0][5].present, 0);
}

TEST(TurnFlow, PausedClickDoesNothingAndHintMarksGoAtTheNextClick) {
    auto g = MixedBoard();
    FakeHost host;
    g->paused = 1;
    g->hintShown = 1;
    Click(*g, host, {0, 1});
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(g->firstSelected, 0);
    EXPECT_EQ(g->hintShown, 1);
    g->paused = 0;
    Click(*g, host, kMiss);
    EXPECT_EQ(g->hintShown, 0);
    EXPECT_EQ(g->mouseDown, 1);
    EXPECT_EQ(host.pressedCursor, 1);
}

TEST(TurnFlow, SelectionOfARemovedTileIsDropped) {
    auto g = MixedBoard();
    FakeHost host;
    g->tiles[0][1].present = 0;
    g->tilesLeft -= 1;
    g->firstSelected = 1;
    g->firstPick = {0, 1};
    Click(*g, host, {0, 3});  // same face as the stale selection
    EXPECT_EQ(g->firstSelected, 1);
    EXPECT_EQ(g->firstPick, (TileRef{0, 3}));
    EXPECT_EQ(g->tilesLeft, testing::PresentCount(*g));
    EXPECT_EQ(g->undoCount, 0);
}

TEST(TurnFlow, SelectionCoveredAgainByUndoIsDropped) {
    auto g = testing::EmptyGame();
    AddRow(*g, {0, 5, 0});
    const TileRef far = PlaceTile(*g, 0, 600, 400, 5);
    const TileRef cover = PlaceTile(*g, 1, 105, 110, 5, 30, 30);  // lies on slot 0
    FakeHost host;
    Click(*g, host, cover);
    Click(*g, host, far);
    ASSERT_EQ(g->tilesLeft, 3);
    Click(*g, host, {0, 0});
    ASSERT_EQ(g->firstSelected, 1);
    Undo(*g, host);
    host.events.clear();
    Click(*g, host, {0, 2});  // same face as the covered selection
    EXPECT_EQ(host.events, std::vector<std::string>{"repaint"});
    EXPECT_EQ(g->firstPick, (TileRef{0, 2}));
    EXPECT_EQ(g->tiles[0][0].present + g->tiles[0][2].present, 2);
    EXPECT_EQ(g->tilesLeft, 5);
}

// An undo that brings back every neighbour of the selected tile leaves it uncovered but with no
// open side. It stays selected and the turn runs as usual: a free partner of its face is refused
// for want of a shared side, a blocked tile costs a point and keeps the selection.
TEST(TurnFlow, SelectionClosedInByUndoStaysSelected) {
    struct Case {
        const char* name;
        bool clickBlocked;
        std::vector<std::string> events;
        int32_t selected;
    };
    const Case cases[] = {
        {"free tile of the same face", false, {S(SoundError), "repaint"}, 0},
        {"blocked tile", true, {S(SoundError)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A cross: the centre (face 5) with a tile on each side of it in its layer.
        auto g = testing::EmptyGame();
        const TileRef centre = PlaceTile(*g, 0, 140, 150, 5);
        const TileRef left = PlaceTile(*g, 0, 100, 150, 1);
        PlaceTile(*g, 0, 180, 150, 2);
        const TileRef top = PlaceTile(*g, 0, 140, 100, 7);
        PlaceTile(*g, 0, 140, 200, 3);
        const TileRef topPartner = PlaceTile(*g, 0, 800, 500, 7);
        const TileRef partner = PlaceTile(*g, 0, 800, 650, 5);
        PlaceTile(*g, 1, 105, 160, 4, 30, 30);  // lies on the left tile
        FakeHost host;
        Click(*g, host, top);
        Click(*g, host, topPartner);
        Click(*g, host, centre);  // open at the top now
        ASSERT_EQ(g->firstSelected, 1);
        Undo(*g, host);
        ASSERT_FALSE(Covered(*g, centre));
        ASSERT_FALSE(IsFree(*g, centre));
        host.events.clear();
        Click(*g, host, c.clickBlocked ? left : partner);
        EXPECT_EQ(host.events, c.events);
        EXPECT_EQ(g->score, -1);
        EXPECT_EQ(g->firstSelected, c.selected);
        if (c.selected) {
            EXPECT_EQ(g->firstPick, centre);
        }
        EXPECT_EQ(g->tilesLeft, 8);
    }
}

// The last pair: win message, then the bonus for the seconds left at the difficulty's factor.
TEST(TurnFlow, LastPairWinsWithTimeBonus) {
    struct Case {
        const char* name;
        int32_t difficulty;
        int32_t usedMs;  // deadline minus countdown; negative for a deadline behind the clock
        const char* bonusText;
        int endScore;
    };
    const Case cases[] = {
        {"easy, 100 of 300 s used", 1, 100000, "You get 200 points bonus !", 201},
        {"difficult, 100.9 s used", 3, 100900, "You get 800 points bonus !", 804},
        {"medium, clock run out", 2, 300000, nullptr, 2},
        {"deadline behind the clock counts as nothing used", 1, -50000, "You get 300 points bonus !", 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = testing::EmptyGame();
        AddRow(*g, {5, 5});
        g->difficulty = c.difficulty;
        g->timeLimitSeconds = 300;
        g->deadlineTicks = 400000;
        g->clockTicks = static_cast<uint32_t>(400000 - c.usedMs);
        FakeHost host;
        Click(*g, host, {0, 0});
        Click(*g, host, {0, 1});
        std::vector<std::string> want = {"repaint", "repaint", S(SoundRemove), S(SoundSuccess), M(MsgGameWon)};
        if (c.bonusText) {
            want.push_back(S(SoundTimeBonus));
            want.push_back(M(MsgBeforeDeadline));
            want.push_back(M(c.bonusText));
        }
        want.push_back("endofgame");
        EXPECT_EQ(host.events, want);
        ASSERT_EQ(host.messages.size(), c.bonusText ? 3u : 1u);
        EXPECT_EQ(host.messages[0].caption, "Congratulations!");
        if (c.bonusText) {
            EXPECT_EQ(host.messages[1].caption, "Congratulations!");
            EXPECT_EQ(host.messages[2].caption, "Bonus");
        }
        for (const auto& m : host.messages) {
            EXPECT_EQ(m.buttons, MessageButtons::Ok);
            EXPECT_EQ(m.owner, MessageOwner::MainWindow);
        }
        EXPECT_EQ(host.endScores, std::vector<int>{c.endScore});
        EXPECT_EQ(g->score, 0);
        EXPECT_EQ(g->tilesLeft, 0);
        EXPECT_EQ(g->gameStarted, 1);
    }
}

TEST(TurnFlow, RemovalLeavingNoPairLosesAndEveryLaterHitLosesAgain) {
    auto g = testing::EmptyGame();
    AddRow(*g, {0, 0, 1});
    FakeHost host;
    Click(*g, host, {0, 0});
    Click(*g, host, {0, 1});
    EXPECT_EQ(host.events, (std::vector<std::string>{"repaint", "repaint", S(SoundRemove), S(SoundGameOver),
                                                     M(MsgNoMatchesLeft), "endofgame"}));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "");
    EXPECT_EQ(host.messages[0].owner, MessageOwner::MainWindow);
    EXPECT_EQ(host.endScores, std::vector<int>{1});
    EXPECT_EQ(g->score, 0);

    host.events.clear();
    Click(*g, host, kMiss);  // a miss never reaches the end check
    EXPECT_TRUE(host.events.empty());
    Click(*g, host, {0, 2});
    EXPECT_EQ(host.events, (std::vector<std::string>{"repaint", S(SoundGameOver), M(MsgNoMatchesLeft), "endofgame"}));
    EXPECT_EQ(host.endScores, (std::vector<int>{1, 0}));
}

// The news of an event is told before its sound and its box, so that a screen reader speaks it
// before a box takes the focus. A tile the keyboard names that is not on the board is a miss.
TEST(TurnFlow, NewsIsToldBeforeTheSoundsAndBoxesOfItsEvent) {
    using N = BoardNews;
    auto at = [](const FakeHost& h, N kind) {
        for (const auto& n : h.news)
            if (n.news == kind) return h.events.at(n.at);
        return std::string("(not told)");
    };
    {
        auto g = testing::EmptyGame();
        AddRow(*g, {0, 0, 1});
        FakeHost host;
        Click(*g, host, {0, 0});
        Click(*g, host, {0, 1});
        EXPECT_EQ(host.NewsKinds(), (std::vector<N>{N::TileSelected, N::PairTaken, N::NoMatchesLeft}));
        EXPECT_EQ(host.news[1].a, (TileRef{0, 0}));
        EXPECT_EQ(host.news[1].b, (TileRef{0, 1}));
        EXPECT_EQ(at(host, N::PairTaken), S(SoundRemove));
        EXPECT_EQ(at(host, N::NoMatchesLeft), S(SoundGameOver));
    }
    {
        auto g = testing::EmptyGame();
        AddRow(*g, {5, 5});
        g->soundOn = 0;
        FakeHost host;
        Click(*g, host, {0, 0});
        Click(*g, host, {0, 1});
        EXPECT_EQ(host.NewsKinds(), (std::vector<N>{N::TileSelected, N::PairTaken, N::BoardCleared}));
        EXPECT_EQ(at(host, N::BoardCleared), M(MsgGameWon));
    }
    {
        auto g = testing::EmptyGame();
        AddRow(*g, {5, 6, 5});
        FakeHost host;
        Hint(*g, host);
        ASSERT_EQ(host.NewsKinds(), std::vector<N>{N::HintShown});
        EXPECT_EQ(host.news[0].a, (TileRef{0, 0}));
        EXPECT_EQ(host.news[0].b, (TileRef{0, 2}));
        g->tiles[0][2].present = 0;
        host.news.clear();
        Hint(*g, host);
        EXPECT_EQ(host.NewsKinds(), std::vector<N>{N::NoMatchesLeft});
        EXPECT_EQ(at(host, N::NoMatchesLeft), M(MsgNoMatchesLeft));
    }
    {
        auto g = MixedBoard();
        FakeHost host;
        g->tiles[0][1].present = 0;
        OnTileClick(*g, host, {0, 1});
        OnTileClick(*g, host, {7, 3});
        EXPECT_TRUE(host.events.empty());
        EXPECT_TRUE(host.news.empty());
        EXPECT_EQ(g->firstSelected, 0);
        OnTileClick(*g, host, {0, 0});  // wholly under the small tile on it
        EXPECT_EQ(host.NewsKinds(), std::vector<N>{N::TileRefused});
    }
}

TEST(TurnFlow, SoundSwitchOffSilencesEveryEventButNoMessage) {
    auto g = testing::EmptyGame();
    AddRow(*g, {5, 5, 6});
    PlaceTile(*g, 0, 600, 400, 6);
    g->soundOn = 0;
    g->timeLimitSeconds = 10;
    g->deadlineTicks = g->clockTicks = 50000;
    FakeHost host;
    for (TileRef t : {TileRef{0, 0}, TileRef{0, 0}, TileRef{0, 0}, TileRef{0, 1}, TileRef{0, 2}, TileRef{0, 3}})
        Click(*g, host, t);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(host.messages.size(), 3u);  // win, before deadline, bonus
    EXPECT_EQ(host.endOfGameRuns, 1);
}

TEST(TurnFlow, PairPointsByDifficulty) {
    const int32_t want[] = {1, 2, 4};
    for (int d = 1; d <= 3; ++d) {
        GameState g;
        g.difficulty = d;
        g.score = 10;
        AddPairScore(g);
        EXPECT_EQ(g.score, 10 + want[d - 1]);
        SubtractPairScore(g);
        SubtractPairScore(g);
        EXPECT_EQ(g.score, 10 - want[d - 1]);
    }
}

}  // namespace
}  // namespace tarnwick
