// The game played with the keyboard alone, on the offscreen platform: the cursor and its ring,
// clicks by key, the cursor through undo, hint, restart, a new game and training, the keys on
// the pause screen and during the demo, the shortcuts, what is spoken, and the accessible board.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenuBar>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

#include "board/navigation.h"
#include "render/focus_ring.h"
#include "shell/announcer.h"
#include "shell/board_accessible.h"
#include "shell/board_keys.h"
#include "shell/game_window.h"
#include "shell/shell_texts.h"
#include "tests/shell/fixture.h"
#include "tests/shell/modal_watcher.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tarnwick {
namespace {

class KeysTest : public ::testing::Test {
protected:
    testing::TempWorkDir dir;
    testing::ModalWatcher watch;
    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    std::unique_ptr<GameWindow> w;

    // The standard directory; the first layout is a row of four tiles of two faces.
    void Start() {
        dir.Standard();
        w = std::make_unique<GameWindow>(*g);
        w->SetTickSource([] { return 100000u; });
        ASSERT_TRUE(w->StartUp());
        w->killTimer(w->ClockTimerId());
        QApplication::setActiveWindow(w.get());
        w->Board()->setFocus();
        QApplication::processEvents();
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(w->Board(), &press);
        QApplication::processEvents();  // what the key announced is spoken
    }
    BoardKeys& Keys() { return w->Keys(); }
    TileRef Cursor() { return Keys().Cursor(); }
    // The board's part of the client area, where the frame is shown.
    QImage Shot() {
        return w->Board()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(
            g->boardLeft, g->boardTop, g->boardWidth, g->boardHeight);
    }
    QImage Frame() { return w->Board()->WindowImage().convertToFormat(QImage::Format_RGB32); }
    QString Spoken() { return Announcer::Of(w.get())->LastText(); }
    // The other tile of the cursor's face.
    TileRef Partner(TileRef t) {
        for (int s = 0; s < g->layerTileCount[0]; ++s)
            if (s != t.slot && g->tiles[0][s].present == 1 && g->tiles[0][s].face == g->At(t).face) return {0, s};
        return TileRef::None();
    }
    void TabTo(TileRef t) {
        for (int i = 0; i < 8 && Cursor() != t; ++i) Key(Qt::Key_Tab);
        ASSERT_EQ(Cursor(), t);
    }
};

TEST_F(KeysTest, RingShowsOnlyAfterAKeyAndGoesAtTheNextClick) {
    Start();
    // No key yet: exactly the frame the painter composed.
    EXPECT_EQ(Shot(), Frame());
    EXPECT_FALSE(Keys().RingShown());
    Key(Qt::Key_Right);  // the first key only shows the cursor, on the first free tile
    EXPECT_TRUE(Keys().RingShown());
    EXPECT_EQ(Cursor(), FirstFreeTile(*g));
    const QImage ringed = Shot();
    EXPECT_NE(ringed, Frame());
    const QRect ring = FocusRingBounds(*g, Cursor(), 1.0);
    for (int y = 0; y < ringed.height(); y += 3)
        for (int x = 0; x < ringed.width(); x += 3)
            if (!ring.contains(x, y)) {
                ASSERT_EQ(ringed.pixel(x, y), Frame().pixel(x, y)) << x << "," << y;
            }
    Key(Qt::Key_Right);
    EXPECT_EQ(Cursor(), (TileRef{0, 1}));
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);  // nothing further left: stays
    EXPECT_EQ(Cursor(), (TileRef{0, 0}));
    // A click on an empty part of the board hides the ring and changes nothing else.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->Board(), &click);
    EXPECT_FALSE(Keys().RingShown());
    EXPECT_EQ(Shot(), Frame());
}

TEST_F(KeysTest, SpaceAndEnterPlayAPairAndTheCursorMovesOn) {
    Start();
    Key(Qt::Key_Home);
    const TileRef first = Cursor();
    Key(Qt::Key_Space);
    EXPECT_EQ(g->firstSelected, 1);
    EXPECT_EQ(g->firstPick, first);
    EXPECT_TRUE(Spoken().startsWith("Selected Face")) << Spoken().toStdString();
    const TileRef partner = Partner(first);
    TabTo(partner);
    Key(Qt::Key_Return);
    EXPECT_EQ(g->tilesLeft, 2);
    EXPECT_EQ(g->At(first).present + g->At(partner).present, 0);
    EXPECT_TRUE(Spoken().startsWith("Pair taken: Face")) << Spoken().toStdString();
    EXPECT_EQ(g->mouseDown, 0);
    // The cursor's tile went: the nearest tile left has it.
    EXPECT_TRUE(Cursor() == KeepOnBoard(*g, partner));
    EXPECT_EQ(g->At(Cursor()).present, 1);
    // S says the score and the time.
    Key(Qt::Key_S);
    EXPECT_EQ(Spoken(), "Score 1. Time left 1:30. 2 of 4 tiles left.");
    // Escape drops a selection, and says so.
    Key(Qt::Key_Space);
    ASSERT_EQ(g->firstSelected, 1);
    Key(Qt::Key_Escape);
    EXPECT_EQ(g->firstSelected, 0);
    EXPECT_EQ(Spoken(), "Selection dropped");
}

TEST_F(KeysTest, CursorSurvivesUndoHintRestartAndNewGame) {
    Start();
    Key(Qt::Key_Home);
    const TileRef first = Cursor();
    Key(Qt::Key_Space);
    TabTo(Partner(first));
    Key(Qt::Key_Space);
    ASSERT_EQ(g->tilesLeft, 2);
    w->OnCommand(cmd::Undo);
    EXPECT_EQ(g->tilesLeft, 4);
    EXPECT_EQ(g->At(Cursor()).present, 1);
    w->OnCommand(cmd::Hint);
    ASSERT_EQ(g->hintShown, 1);
    EXPECT_EQ(Cursor(), g->hintPair.first);
    EXPECT_TRUE(Spoken().startsWith("Hint: Face")) << Spoken().toStdString();
    EXPECT_EQ(Spoken().count("Face"), 2);
    w->OnCommand(cmd::Restart);
    EXPECT_EQ(g->At(Cursor()).present, 1);
    // A new game on the eight-tile layout.
    w->OnCommand(w->Lists().layouts.firstId + 1);
    ASSERT_EQ(g->tilesLeft, 8);
    EXPECT_EQ(g->At(Cursor()).present, 1);
    EXPECT_TRUE(Keys().RingShown());
    // Ctrl+N follows the layout played.
    EXPECT_EQ(w->Action(w->Lists().layouts.firstId + 1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(w->Action(w->Lists().layouts.firstId)->shortcut().isEmpty());
}

TEST_F(KeysTest, TrainingGuidesTheCursorThroughThePairs) {
    Start();
    w->OnCommand(cmd::Training);
    ASSERT_EQ(g->trainingActive, 1);
    Key(Qt::Key_Home);
    EXPECT_EQ(Cursor(), g->guidePair.first);
    Key(Qt::Key_Space);
    EXPECT_EQ(g->firstSelected, 1);
    EXPECT_EQ(Cursor(), g->guidePair.second) << "to the other marked tile";
    Key(Qt::Key_Space);
    EXPECT_EQ(g->trainingStep, g->solutionPairCount - 2);
    EXPECT_EQ(Cursor(), g->guidePair.first) << "on to the next marked pair";
    Key(Qt::Key_Space);
    Key(Qt::Key_Space);
    // The last pair ends the training with its message; the board is full again.
    EXPECT_EQ(watch.Texts().back(), MsgTrainingDone);
    EXPECT_EQ(g->trainingActive, 0);
    EXPECT_EQ(g->At(Cursor()).present, 1);
}

TEST_F(KeysTest, KeysOnThePauseScreenAndDuringTheDemo) {
    Start();
    Key(Qt::Key_Home);
    const TileRef at = Cursor();
    w->OnCommand(cmd::Pause);
    ASSERT_EQ(g->paused, 1);
    EXPECT_EQ(Shot(), Frame()) << "no ring over the pause screen";
    for (int key : {Qt::Key_Right, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return})
        Key(key);
    EXPECT_EQ(Cursor(), at);
    EXPECT_EQ(g->firstSelected, 0);
    EXPECT_EQ(g->score, 0);
    w->OnCommand(cmd::Pause);
    // During the demo Space asks whether to end it, as a click does; "Yes" ends it.
    watch.answer = QMessageBox::Yes;
    QCoreApplication::postEvent(w->Board(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    w->OnCommand(cmd::DemoFast);
    EXPECT_EQ(watch.Texts(), std::vector<std::string>{"Do you want to end the demo mode ?"});
    EXPECT_EQ(g->demoRunning, 0);
    QApplication::processEvents();
    EXPECT_EQ(g->firstSelected, 0) << "the key was the demo's, not a click after it";
    EXPECT_EQ(g->tilesLeft, 4);
}

TEST_F(KeysTest, CommandsHaveTheirShortcuts) {
    Start();
    struct Case {
        int id;
        QKeySequence key;
    } const cases[] = {{cmd::Help, QKeySequence(Qt::Key_F1)},
                       {cmd::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
                       {cmd::Hint, QKeySequence(Qt::Key_H)},
                       {cmd::Pause, QKeySequence(Qt::Key_P)},
                       {cmd::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
                       {w->Lists().layouts.firstId, QKeySequence(Qt::CTRL | Qt::Key_N)}};
    for (const Case& c : cases) EXPECT_EQ(w->Action(c.id)->shortcut(), c.key) << c.id;
    EXPECT_TRUE(w->Action(cmd::Pause)->shortcuts().contains(QKeySequence(Qt::Key_Pause)));
    EXPECT_EQ(w->Action(cmd::Hint)->text(), "Get Hin&t") << "the texts stay as they are";
    // The menu bar's own items draw no shortcut text beside them; a screen reader is told the keys
    // (the others are told their Alt+letter).
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w->menuBar());
    ASSERT_NE(bar, nullptr);
    QStringList told;
    for (int i = 0; i < bar->childCount(); ++i) {
        const QString keys = bar->child(i)->text(QAccessible::Accelerator);
        if (!keys.startsWith("Alt+")) told << bar->child(i)->text(QAccessible::Name) + ": " + keys;
    }
    EXPECT_EQ(told, (QStringList{"Get Hint: H", "Undo: Ctrl+Z", "Pause: P", "Help: F1"})) << told.join(" | ").toStdString();
}

TEST_F(KeysTest, AccessibleBoardListsTheTilesPresent) {
    Start();
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w->Board());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::List);
    ASSERT_EQ(board->childCount(), g->tilesLeft);
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* tile = board->child(i);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(board->child(i), tile) << "one interface per tile";
        EXPECT_EQ(board->indexOfChild(tile), i);
        EXPECT_EQ(tile->role(), QAccessible::ListItem);
        EXPECT_EQ(tile->parent(), board);
        const QString name = tile->text(QAccessible::Name);
        EXPECT_EQ(name, QString("Face%1, free, layer 1, row 1, column %2").arg(g->tiles[0][i].face).arg(i + 1));
        EXPECT_TRUE(tile->state().focusable);
        EXPECT_FALSE(tile->state().focused);
        const QRect r = tile->rect();
        EXPECT_EQ(r.size(), QSize(g->tiles[0][i].width, g->tiles[0][i].height));
        EXPECT_TRUE(QRect(w->Board()->mapToGlobal(QPoint(0, 0)), w->Board()->size()).contains(r));
    }
    // Focus follows the cursor; the selection shows.
    Key(Qt::Key_Home);
    Key(Qt::Key_Tab);
    const int at = board->indexOfChild(board->focusChild());
    ASSERT_GE(at, 0);
    EXPECT_EQ(Cursor(), (TileRef{0, at}));
    EXPECT_TRUE(board->child(at)->state().focused);
    Key(Qt::Key_Space);
    EXPECT_TRUE(board->child(at)->state().selected);
    // A pair taken leaves two children.
    TabTo(Partner(Cursor()));
    Key(Qt::Key_Space);
    EXPECT_EQ(board->childCount(), 2);
    EXPECT_EQ(board->childCount(), g->tilesLeft);
}

}  // namespace
}  // namespace tarnwick
