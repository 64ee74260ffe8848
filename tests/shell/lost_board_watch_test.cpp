// The lost-board warning and safe hints in the window: the notice after a losing pair, its undo
// count and its end after an undo, stale and undecided results, the hint that avoids the losing
// pair, today's pixels and messages with both options off, the options kept between runs, and a
// loaded game that is already lost.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/board_outlook.h"
#include "board/commands.h"
#include "board/rules.h"
#include "board/savegame.h"
#include "shell/announcer.h"
#include "shell/game_window.h"
#include "shell/lost_board_watch.h"
#include "shell/shell_texts.h"
#include "tests/shell/fixture.h"
#include "tests/shell/modal_watcher.h"

namespace tarnwick {
namespace {

// Two rows of four tiles with two tiles lying across them (layer 1, touching in their row):
//     row A  1 2 3 4      upper  u1 u2 (face 1), on the middle columns
//     row B  2 1 3 4
// The first pair in scan order takes the two upper tiles and leaves the faces 1 and 2 of the left
// half crosswise, which no order clears; pairing u1 with a0 and u2 with b1 first clears the board.
constexpr const char* BadPairLayout =
    "Bad pair\n0\n10\n5 2 0 0\n5 2 0 0\n5 2 0 0\n300 200 100\n"
    "0 300 300 56 72\n0 356 300 56 72\n0 412 300 56 72\n0 468 300 56 72\n"
    "0 300 372 56 72\n0 356 372 56 72\n0 412 372 56 72\n0 468 372 56 72\n"
    "1 356 336 56 72\n1 412 336 56 72\n";

class LostBoardTest : public ::testing::Test {
protected:
    testing::TempWorkDir dir;
    testing::ModalWatcher modal;
    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    std::unique_ptr<GameWindow> w;
    TileRef a[4], b[4], x1, x2;  // rows A and B left to right; u1, u2
    TileRef &h1 = a[3], &h2 = b[3];  // a harmless pair

    void SetUp() override {
        dir.Tileset("stone.til", "Stone set");
        dir.Picture("dusk.b1", 64, 48, Qt::darkBlue);
        dir.Write("bad.lev", BadPairLayout);
    }
    // A window on the bad-pair board; `warn` and `safe` switch the options on.
    void Start(bool warn = false, bool safe = false) {
        w = std::make_unique<GameWindow>(*g);
        ASSERT_TRUE(w->StartUp());
        w->killTimer(w->ClockTimerId());
        if (LostBoardWatch* watch = Watch()) {
            watch->SetWarning(warn);
            watch->SetSafeHints(safe);
        }
        FindTiles();
        const int rowA[] = {1, 2, 3, 4}, rowB[] = {2, 1, 3, 4};
        for (int k = 0; k < 4; ++k) {
            g->At(a[k]).face = rowA[k];
            g->At(b[k]).face = rowB[k];
        }
        g->At(x1).face = g->At(x2).face = 1;
        g->boardImageStale = 1;
        g->fullRedraw = 1;
        w->Repaint();
        Settle();
    }
    void FindTiles() {
        std::vector<TileRef> low, high;
        for (int s = 0; s < g->layerTileCount[0]; ++s) low.push_back({0, s});
        for (int s = 0; s < g->layerTileCount[1]; ++s) high.push_back({1, s});
        ASSERT_EQ(low.size(), 8u);
        ASSERT_EQ(high.size(), 2u);
        auto byPlace = [this](TileRef a, TileRef b) {
            const TileSlot &p = g->At(a), &q = g->At(b);
            return std::make_pair(p.x, p.y) < std::make_pair(q.x, q.y);
        };
        std::sort(low.begin(), low.end(), byPlace);
        std::sort(high.begin(), high.end(), byPlace);
        for (int k = 0; k < 4; ++k) {
            a[k] = low[static_cast<size_t>(2 * k)];
            b[k] = low[static_cast<size_t>(2 * k + 1)];
        }
        x1 = high[0], x2 = high[1];
    }
    LostBoardWatch* Watch() { return LostBoardWatch::Of(w.get()); }
    void Settle() {
        if (LostBoardWatch* watch = Watch()) watch->Settle();
    }
    void Click(TileRef t) {
        const TileSlot& s = g->At(t);
        w->OnLeftDown(s.x + s.width / 2 - t.layer * g->layerStep, s.y + s.height / 2 - t.layer * g->layerStep);
        w->OnLeftUp();
    }
    void Take(TileRef a, TileRef b) {
        Click(a);
        Click(b);
        ASSERT_EQ(g->At(a).present, 0);
        Settle();
    }
    // The notice's text while it is shown, empty while it is not.
    std::string Notice() {
        QLabel* n = Watch()->Notice();
        return n->isVisible() ? n->text().toStdString() : std::string();
    }
    std::string Said() { return Announcer::Of(w.get())->LastText().toStdString(); }
};

const std::string LostOne = "This board can no longer be cleared. Undo one pair to get back to a board that can.";
const std::string LostTwo = "This board can no longer be cleared. Undo 2 pairs to get back to a board that can.";

TEST_F(LostBoardTest, WarnsAfterTheLosingPairWithItsUndoCountUntilAnUndoMakesItClearable) {
    Start(true);
    EXPECT_EQ(Notice(), "");
    Take(x1, x2);
    EXPECT_EQ(Notice(), LostOne);
    EXPECT_NE(Said().find(LostOne), std::string::npos) << Said();
    // Inside the board, near its lower edge.
    const QRect r = Watch()->Notice()->geometry();
    EXPECT_TRUE(QRect(g->boardLeft, g->boardTop, g->boardWidth, g->boardHeight).contains(r));
    // A further pair on the lost board: the count follows, without a second announcement.
    Take(h1, h2);
    EXPECT_EQ(Notice(), LostTwo);
    EXPECT_EQ(Said().find("Undo 2"), std::string::npos) << Said();
    w->OnCommand(cmd::Undo);
    Settle();
    EXPECT_EQ(Notice(), LostOne);
    w->OnCommand(cmd::Undo);
    Settle();
    EXPECT_EQ(Notice(), "");
    // Switched off, a lost board says nothing.
    Take(x1, x2);
    EXPECT_EQ(Notice(), LostOne);
    Watch()->SetWarning(false);
    Settle();
    EXPECT_EQ(Notice(), "");
}

TEST_F(LostBoardTest, OnlyTheLatestBoardsDecidedResultCounts) {
    Start(true);
    Take(x1, x2);
    w->OnCommand(cmd::Undo);
    Settle();
    ASSERT_EQ(Notice(), "");
    LostBoardWatch& watch = *Watch();
    const uint64_t now = watch.Generation();
    struct Case {
        const char* what;
        uint64_t generation;
        BoardOutlook outlook;
        bool shown;
    };
    const Case cases[] = {
        {"a result for an earlier board", now - 1, BoardOutlook::Lost, false},
        {"over budget", now, BoardOutlook::Unknown, false},
        {"lost, for the board as it stands", now, BoardOutlook::Lost, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        watch.TakeResult(c.generation, c.outlook, 1);
        EXPECT_EQ(!Notice().empty(), c.shown);
    }
}

// Taking pairs cannot make a lost board clearable: a board after one proven lost stays lost when
// the budget cannot decide it, with its undo count; a board that does not follow it says nothing.
TEST_F(LostBoardTest, AnUndecidedBoardAfterALostOneIsStillLost) {
    Start(true);
    Take(x1, x2);
    ASSERT_EQ(Notice(), LostOne);
    LostBoardWatch& watch = *Watch();
    // The next board's check is started; an undecided result is taken before the real one.
    const auto undecidedAfter = [&](TileRef p, TileRef q) {
        Click(p);
        Click(q);
        QCoreApplication::sendPostedEvents(&watch, QEvent::MetaCall);
        watch.TakeResult(watch.Generation(), BoardOutlook::Unknown, -1);
        return Notice();
    };
    EXPECT_EQ(undecidedAfter(h1, h2), LostTwo);
    Settle();
    w->OnCommand(cmd::Undo);
    w->OnCommand(cmd::Undo);
    Settle();
    ASSERT_EQ(Notice(), "");
    Take(x1, x2);
    ASSERT_EQ(Notice(), LostOne);
    w->OnCommand(cmd::Undo);
    Settle();
    ASSERT_EQ(Notice(), "");
    // Another first pair (an upper tile with the row's 1) leads elsewhere, as far into the game.
    EXPECT_EQ(undecidedAfter(x1, a[0]), "");
    EXPECT_EQ(g->At(a[0]).present, 0);
    EXPECT_EQ(g->undoCount, 2);
    Settle();
}

TEST_F(LostBoardTest, SafeHintAvoidsTheLosingFirstPairAndSaysSoOnALostBoard) {
    Start(false, true);
    TilePair scan, safe;
    ASSERT_TRUE(FindPair(*g, scan));
    ASSERT_TRUE(FindSafePair(*g, safe));
    ASSERT_TRUE(scan == (TilePair{x1, x2}) || scan == (TilePair{x2, x1}));  // the losing pair comes first
    const int32_t score = g->score;
    w->OnCommand(cmd::Hint);
    ASSERT_EQ(g->hintShown, 1);
    EXPECT_EQ(g->hintPair, safe);
    EXPECT_EQ(g->score, score - HintCost);
    g->At(g->hintPair.first).present = 0;
    g->At(g->hintPair.second).present = 0;
    EXPECT_EQ(JudgeBoard(*g), BoardOutlook::Clearable);
    g->At(g->hintPair.first).present = 1;
    g->At(g->hintPair.second).present = 1;

    Take(x1, x2);
    const int32_t before = g->score;
    w->OnCommand(cmd::Hint);
    EXPECT_EQ(g->hintShown, 0);
    EXPECT_EQ(g->score, before);  // costs nothing
    ASSERT_EQ(modal.boxes.size(), 1u);
    EXPECT_EQ(modal.boxes[0].text, MsgNoSafeHint);
}

// What the player sees and is told through a short game on the bad-pair board: a hint, the
// losing pair, the last pairs, another hint (no pair left), an undo. `withWatch` false runs the window without the additions.
struct Trace {
    std::vector<QImage> frames;
    std::vector<std::string> messages;
    std::vector<int32_t> scores;
    TilePair firstHint;
};

TEST_F(LostBoardTest, BothOptionsOffShowAndSayWhatTheGameDidWithoutThem) {
    auto play = [this](bool withWatch) {
        Trace t;
        g = std::make_unique<GameState>();
        Start(false, false);
        if (!withWatch) delete Watch();
        modal.boxes.clear();
        auto shot = [&] {
            Settle();
            t.frames.push_back(w->Board()->grab().toImage());
            t.scores.push_back(g->score);
        };
        w->OnCommand(cmd::Hint);
        t.firstHint = g->hintPair;
        shot();
        Take(x1, x2);
        shot();
        Take(h1, h2);
        Take(a[2], b[2]);
        w->OnCommand(cmd::Hint);
        shot();
        w->OnCommand(cmd::Undo);
        shot();
        t.messages = modal.Texts();
        w.reset();
        return t;
    };
    const Trace with = play(true);
    const Trace without = play(false);
    ASSERT_EQ(with.frames.size(), without.frames.size());
    for (size_t i = 0; i < with.frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(with.frames[i] == without.frames[i]);
    }
    EXPECT_EQ(with.scores, without.scores);
    // Today's hint: the scan's first pair, losing as it is, for its 4 points.
    EXPECT_TRUE(with.firstHint == (TilePair{x1, x2}) || with.firstHint == (TilePair{x2, x1}));
    EXPECT_EQ(with.firstHint, without.firstHint);
    EXPECT_EQ(with.scores[0], -HintCost);
    EXPECT_EQ(with.messages, without.messages);
    // The game ends when the last pair leaves none; the dead end is told as it always was.
    ASSERT_FALSE(with.messages.empty());
    EXPECT_EQ(with.messages[0], MsgNoMatchesLeft);
}

TEST_F(LostBoardTest, OptionsAreKeptBetweenRunsAndADamagedFileMeansBothOff) {
    struct Case {
        const char* what;
        const char* file;  // null: written by the menu items
        bool warn, safe;
    };
    const Case cases[] = {
        {"through the menu", nullptr, true, true},
        {"warning only", "[solver]\nwarnWhenLost=1\nsafeHints=0\n", true, false},
        {"damaged", "[solver\nwarnWhenLost=1\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g = std::make_unique<GameState>();
        if (c.file) {
            dir.Write(PreferencesFile, c.file);
        } else {
            Start();
            for (QAction* a : w->findChildren<QAction*>())
                if (a->text() == "Warn When the Board Is Lost" || a->text() == "Safe Hints") a->trigger();
            w.reset();
            g = std::make_unique<GameState>();
        }
        w = std::make_unique<GameWindow>(*g);
        EXPECT_EQ(Watch()->Warning(), c.warn);
        EXPECT_EQ(Watch()->SafeHints(), c.safe);
        int checked = 0;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == "Warn When the Board Is Lost" || a->text() == "Safe Hints") checked += a->isChecked();
        EXPECT_EQ(checked, int{c.warn} + int{c.safe});
        w.reset();
    }
}

TEST_F(LostBoardTest, ALoadedGameThatIsAlreadyLostWarnsAfterTheLoad) {
    Start(true);
    Take(x1, x2);
    NullHost host;
    ASSERT_TRUE(SaveGame(*g, host, (dir.Path() / "lost.twk").string()));
    w->OnCommand(cmd::Restart);
    Settle();
    ASSERT_EQ(Notice(), "");
    modal.onDialog = [this](QDialog* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        if (!fd || fd->property("answered").toBool()) return;
        fd->setProperty("answered", true);
        QTimer::singleShot(0, fd, [this, fd] {
            fd->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString((dir.Path() / "lost.twk").string()));
            static_cast<QDialog*>(fd)->accept();
        });
    };
    w->OnCommand(cmd::LoadGame);
    ASSERT_TRUE(modal.boxes.empty()) << modal.boxes[0].text;
    ASSERT_EQ(g->At(x1).present, 0);
    Settle();
    // A loaded game has no undo history to go back through.
    EXPECT_EQ(Notice(), "This board can no longer be cleared. Restart the game or start a new one.");
}

}  // namespace
}  // namespace tarnwick
