// The layout, tileset and background choosers: choosing does exactly what the menus do, the
// keyboard moves and chooses, layouts that cannot be read keep their place, pictures arrive one
// per frame, screen readers hear each entry; and a game's end counts on its own layout.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <cstring>
#include <memory>

#include "board/records.h"
#include "board/rules.h"
#include "shell/choosers.h"
#include "shell/game_window.h"
#include "shell/shell_texts.h"
#include "tests/shell/fixture.h"
#include "tests/support/fake_host.h"
#include "tests/shell/modal_watcher.h"

namespace tarnwick {
namespace {

using testing::TempWorkDir;

// Delivers a key press and then its release straight to the widget with sendEvent, so the widget
// handles the key at once, whether or not it has focus or its window is active; no modifier is
// held.
void Key(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(to, &release);
}

// The menu item with this text, anywhere in the menu bar.
QAction* MenuItem(GameWindow& w, const QString& text) {
    // findChildren searches recursively, so submenus are searched as well; the text must match
    // exactly, ampersand included, and the first match in child order wins.
    for (QMenu* menu : w.menuBar()->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
    return nullptr;
}

// Runs the loop until every picture has arrived (bounded: a hang fails instead of blocking).
bool AllArrive(ChooserDialog& d) {
    // Twenty seconds at most. Each turn of the loop handles events for up to 20 ms, which lets the
    // pictures handed over by the chooser be delivered.
    QDeadlineTimer deadline(20000);
    while (d.PicturesArrived() < d.List()->count() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Checked again because the loop also ends when the deadline passes.
    return d.PicturesArrived() == d.List()->count();
}

// A layout in two layers: `tiles` tiles (even, at most 260), the last quarter on the first ones.
void LayeredLayout(const TempWorkDir& dir, const std::string& name, const std::string& title, int tiles) {
    // A quarter of the tiles go on the upper layer and the rest on the lower one; 144 tiles give
    // 36 on top and 108 below.
    const int top = tiles / 4, bottom = tiles - top;
    std::string t = title + "\n0 " + std::to_string(tiles) + "\n";
    // (tiles + 99) / 100 rounds up, so 144 tiles write three lines of "50 4 0 0" and 40 tiles
    // write "50 2 0 0".
    for (int i = 0; i < 3; ++i) t += "50 " + std::to_string(2 * ((tiles + 99) / 100)) + " 0 0\n";
    // Written where the fixture's Layout writes its easy, medium and difficult allowances.
    t += "600 400 200\n";
    // Places tiles in rows of 20, each 46 by 64. Tile 25 goes to x 60 + 46 * 5 = 290 and y 60 + 64
    // * 1 = 124. Upper-layer tiles are numbered from 0 again, so they sit over the first lower
    // tiles.
    const auto place = [&](int layer, int i) {
        t += std::to_string(layer) + " " + std::to_string(60 + 46 * (i % 20)) + " " + std::to_string(60 + 64 * (i / 20)) +
             " 46 64\n";
    };
    for (int i = 0; i < bottom; ++i) place(0, i);
    for (int i = 0; i < top; ++i) place(1, i);
    dir.Write(name, t);
}

// Members are built in declaration order and destroyed in reverse. The window therefore goes
// before the state it was given, and the working directory is given back last.
class ChooserTest : public ::testing::Test {
protected:
    std::unique_ptr<TempWorkDir> dir = std::make_unique<TempWorkDir>();
    testing::ModalWatcher watch;
    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    std::unique_ptr<GameWindow> w;

    bool Start() {
        w = std::make_unique<GameWindow>(*g);
        // Every call returns the same tick, so the clock never moves between the two runs that a
        // comparison test makes, and their clock fields can be compared directly.
        w->SetTickSource([] { return 100000u; });
        const bool ok = w->StartUp();
        w->killTimer(w->ClockTimerId());
        return ok;
    }
    void Fresh() {
        w.reset();
        dir.reset();  // the old directory gives the working directory back before the new one takes it
        dir = std::make_unique<TempWorkDir>();
        // A new state, so nothing from the earlier run reaches the next one.
        g = std::make_unique<GameState>();
        watch.boxes.clear();
    }
};

// What one run leaves behind: a copy of the game state, the text of dav.dat and of the records
// file, and the texts of the message boxes shown.
struct Outcome {
    std::unique_ptr<GameState> state;
    std::string dav, records;
    std::vector<std::string> boxes;
};

// Each case runs twice from a fresh directory: once by triggering the menu command directly, and
// once by opening the chooser and pressing keys in it. Everything each run leaves must then be
// equal.
TEST_F(ChooserTest, ChoosingDoesExactlyWhatTheMenuDoes) {
    const auto setUp = [this] {
        dir->Standard();
        // The name starts with c_, so it sorts after a_small.lev and b_wide.lev and becomes the
        // third layout, LayoutFirstId + 2.
        dir->Write("c_broken.lev", "Broken\r\n0 3\nnot a layout\n");
    };
    struct Case {
        const char* what;
        const char* item;       // the menu item that opens the chooser
        std::vector<int> keys;  // pressed in the chooser's list
        int command;            // the menu command it must equal
    };
    // The layout chooser opens on the current entry, which is the first layout after start-up, so
    // one Right step reaches the second. End reaches the unreadable layout, which sorts last. For
    // backgrounds, End reaches the entry for no background, which comes after the two pictures.
    // Home first makes the tileset and background cases independent of where those choosers open.
    const Case cases[] = {
        {"second layout", "&Choose Layout...", {Qt::Key_Right, Qt::Key_Return}, LayoutFirstId + 1},
        {"unreadable layout", "&Choose Layout...", {Qt::Key_End, Qt::Key_Return}, LayoutFirstId + 2},
        {"second tileset", "Choose T&ileset...", {Qt::Key_Home, Qt::Key_Down, Qt::Key_Enter}, TilesetFirstId + 1},
        {"second background", "Choose Bac&kground...", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Return}, BackgroundFirstId + 1},
        {"no background", "Choose Bac&kground...", {Qt::Key_End, Qt::Key_Return}, cmd::NoBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome byMenu, byChooser;
        for (Outcome* o : {&byMenu, &byChooser}) {
            Fresh();
            setUp();
            ASSERT_TRUE(Start());
            w->OnCommand(cmd::Medium);  // a settings record to compare
            // Drops the boxes from start-up and from Medium, so that only those caused by the
            // choice are compared.
            watch.boxes.clear();
            if (o == &byMenu) {
                w->Action(c.command)->trigger();
            } else {
                // Called for each dialog that opens during the trigger. A dialog that is not a
                // chooser is rejected. A chooser gets the case's keys in its list, where Return or
                // Enter chooses the entry.
                watch.onDialog = [&c](QDialog* d) {
                    auto* chooser = qobject_cast<ChooserDialog*>(d);
                    if (!chooser) return d->reject();
                    for (int key : c.keys) Key(chooser->List(), key);
                };
                QAction* item = MenuItem(*w, c.item);
                ASSERT_NE(item, nullptr);
                item->trigger();
                // Cleared so that dialogs opened later in the test are not handled by this case's
                // keys.
                watch.onDialog = nullptr;
            }
            o->state = std::make_unique<GameState>(*g);
            o->dav = dir->Read("dav.dat");
            o->records = dir->Read(RecordsFile);
            o->boxes = watch.Texts();
        }
        const GameState &a = *byMenu.state, &b = *byChooser.state;
        EXPECT_EQ(a.layoutIndex, b.layoutIndex);
        EXPECT_STREQ(a.layoutPath, b.layoutPath);
        EXPECT_STREQ(a.tilesetPath, b.tilesetPath);
        EXPECT_STREQ(a.tilesetImagePath, b.tilesetImagePath);
        EXPECT_STREQ(a.backgroundPath, b.backgroundPath);
        EXPECT_EQ(a.difficulty, b.difficulty);
        EXPECT_EQ(a.tileTotal, b.tileTotal);
        EXPECT_EQ(a.tilesLeft, b.tilesLeft);
        // Compares the whole tile array byte for byte, so both routes must have dealt identical
        // boards.
        EXPECT_EQ(std::memcmp(&a.tiles, &b.tiles, sizeof a.tiles), 0);
        EXPECT_EQ(a.score, b.score);
        EXPECT_EQ(a.gameStarted, b.gameStarted);
        EXPECT_EQ(a.clockTicks, b.clockTicks);
        EXPECT_EQ(a.boardImageStale, b.boardImageStale);
        // Equal generator states show that both routes drew the same random numbers.
        EXPECT_EQ(a.rng.state, b.rng.state);
        EXPECT_EQ(byMenu.dav, byChooser.dav);
        EXPECT_FALSE(byMenu.dav.empty());
        EXPECT_EQ(byMenu.records, byChooser.records);
        EXPECT_EQ(byMenu.boxes, byChooser.boxes);
    }
    // The chooser's menu item also carries Ctrl+L.
    EXPECT_EQ(MenuItem(*w, "&Choose Layout...")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
}

TEST_F(ChooserTest, KeyboardMovesFiltersChoosesAndEscapes) {
    // File names sort as Alpha to Epsilon. Alpha (40) and Delta (60) are the only quick boards, as
    // the filter below shows; Beta (144) is standard and Gamma (240) is large.
    LayeredLayout(*dir, "a.lev", "Alpha", 40);
    LayeredLayout(*dir, "b.lev", "Beta", 144);
    LayeredLayout(*dir, "c.lev", "Gamma", 240);
    LayeredLayout(*dir, "d.lev", "Delta", 60);
    LayeredLayout(*dir, "e.lev", "Epsilon", 120);
    dir->Tileset("t.til", "Tiles");
    FileLists lists;
    testing::FakeHost host;
    ASSERT_TRUE(BuildFileLists(lists, host, "."));
    // With layoutIndex 2, the chooser opens at row 1, on Beta in b.lev.
    g->layoutIndex = 2;
    // The chooser is given the tileset and the face picture, t.f1, which Tileset wrote beside
    // t.til.
    CopyPath(g->tilesetPath, "t.til");
    CopyPath(g->tilesetImagePath, "t.f1");
    RecordBook book;
    LayoutRecord* beta = book.Entry("b.lev");
    beta->started = 5;
    beta->cleared = 2;
    beta->hasBestScore = true;
    beta->bestScore = 412;
    beta->hasBestTime = true;
    // 185 shows as 3:05: 185 = 3 * 60 + 5.
    beta->bestTimeLeft = 185;
    beta->lastDate = "2026-12-13";

    auto chooser = MakeLayoutChooser(*g, lists, book, 1.0, nullptr);
    chooser->show();
    QListWidget* list = chooser->List();
    EXPECT_EQ(list->currentRow(), 1) << "the current layout is where the chooser opens";
    // Bounded wait for every preview before the entries are read.
    ASSERT_TRUE(AllArrive(*chooser));

    // What the entries show, and what a screen reader says of them.
    EXPECT_EQ(list->item(1)->text().toStdString(),
              "Beta\n144 tiles, 2 layers, standard\nCleared 2 of 5, best 412, 3:05 left\nlast played 2026-12-13");
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(view, nullptr);
    QStringList spoken;
    // Each entry's accessible name is its text with the line breaks turned into ", ", as the
    // expectation below shows.
    for (int i = 0; i < view->childCount(); ++i) spoken << view->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(spoken.contains("Beta, 144 tiles, 2 layers, standard, Cleared 2 of 5, best 412, 3:05 left, "
                                "last played 2026-12-13"))
        << spoken.join(" | ").toStdString();
    EXPECT_TRUE(spoken.contains("Alpha, 40 tiles, 2 layers, quick, Not played yet")) << spoken.join(" | ").toStdString();
    EXPECT_TRUE(spoken.contains("Gamma, 240 tiles, 2 layers, large, Not played yet")) << spoken.join(" | ").toStdString();

    // Right and Left move one entry. From row 2, two Lefts give row 0, and End gives row 4, the
    // last of the five.
    Key(list, Qt::Key_Right);
    EXPECT_EQ(list->currentRow(), 2);
    Key(list, Qt::Key_Left);
    Key(list, Qt::Key_Left);
    EXPECT_EQ(list->currentRow(), 0);
    Key(list, Qt::Key_End);
    EXPECT_EQ(list->currentRow(), 4);

    // Alt+S, the label's key, reaches the size filter. Quick boards only: Alpha (40) and Delta (60);
    // the current entry moves to one shown.
    chooser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
    QTest::keyClick(chooser.get(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(chooser->SizeFilter()->hasFocus());
    // Down moves the size filter from its first item to index 1, which shows quick boards only.
    Key(chooser->SizeFilter(), Qt::Key_Down);
    EXPECT_EQ(chooser->SizeFilter()->currentIndex(), 1);
    std::vector<int> shown;
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden()) shown.push_back(i);
    EXPECT_EQ(shown, (std::vector<int>{0, 3}));
    // The current entry was Epsilon (row 4), which is now hidden, so it moved to row 0, the first
    // entry still shown.
    EXPECT_EQ(list->currentRow(), 0);
    Key(list, Qt::Key_Right);
    // Right skips the hidden rows 1 and 2.
    EXPECT_EQ(list->currentRow(), 3);
    Key(list, Qt::Key_Return);
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    // The chosen command is LayoutFirstId plus the row, so Delta at row 3 gives LayoutFirstId + 3.
    EXPECT_EQ(chooser->ChosenCommand(), LayoutFirstId + 3);

    // Escape closes without a choice.
    auto again = MakeLayoutChooser(*g, lists, book, 1.0, nullptr);
    again->show();
    Key(again->List(), Qt::Key_Escape);
    EXPECT_EQ(again->result(), QDialog::Rejected);
    EXPECT_EQ(again->ChosenCommand(), 0);
}

TEST_F(ChooserTest, UnreadableLayoutsShowACannotBeReadTile) {
    dir->Layout("a.lev", "Fine", 4, 90, 60, 30);
    dir->Write("b.lev", "Broken\r\n0 3\nnot a layout\n");
    // 3 << 20 is 3,145,728 characters of '7' after the title.
    dir->Write("c.lev", "Huge\n" + std::string(3 << 20, '7'));
    dir->Tileset("t.til", "Tiles");
    FileLists lists;
    testing::FakeHost host;
    ASSERT_TRUE(BuildFileLists(lists, host, "."));
    CopyPath(g->tilesetPath, "t.til");
    CopyPath(g->tilesetImagePath, "t.f1");
    auto chooser = MakeLayoutChooser(*g, lists, RecordBook{}, 2.0, nullptr);
    ASSERT_TRUE(AllArrive(*chooser));
    // The expected picture is made by the same function, at the same size and ratio 2.0 that the
    // icons are read at below.
    const QImage tile = CannotBeReadTile(QSize(LayoutPreviewWidth, LayoutPreviewHeight), 2.0);
    for (int i : {1, 2}) {
        QListWidgetItem* item = chooser->List()->item(i);
        EXPECT_TRUE(item->text().contains("\ncannot be read\n")) << item->text().toStdString();
        const QImage shown = item->icon().pixmap(QSize(LayoutPreviewWidth, LayoutPreviewHeight), 2.0).toImage();
        // Both sides are converted to RGB32, so only pixels are compared and the storage format
        // plays no part.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), tile.convertToFormat(QImage::Format_RGB32));
    }
    const QImage fine = chooser->List()->item(0)->icon().pixmap(QSize(LayoutPreviewWidth, LayoutPreviewHeight), 2.0).toImage();
    EXPECT_NE(fine.convertToFormat(QImage::Format_RGB32), tile.convertToFormat(QImage::Format_RGB32));
    // The fixture's Layout puts every tile on layer 0, hence one layer.
    EXPECT_TRUE(chooser->List()->item(0)->text().contains("4 tiles, 1 layers, quick"));
}

TEST_F(ChooserTest, ThreeHundredLayoutsArriveOnePerTurnOfTheLoop) {
    dir->Tileset("t.til", "Tiles");
    for (int i = 0; i < 300; ++i)
        LayeredLayout(*dir, "l" + std::to_string(1000 + i) + ".lev", "L" + std::to_string(i), 40 + 2 * (i % 80));
    FileLists lists;
    testing::FakeHost host;
    ASSERT_TRUE(BuildFileLists(lists, host, "."));
    CopyPath(g->tilesetPath, "t.til");
    CopyPath(g->tilesetImagePath, "t.f1");
    auto chooser = MakeLayoutChooser(*g, lists, RecordBook{}, 1.0, nullptr);
    // Every entry is listed before any picture is in.
    EXPECT_EQ(chooser->List()->count(), 300);
    EXPECT_EQ(chooser->PicturesArrived(), 0);
    chooser->show();
    // After each picture the loop comes round (a posted call runs) before the next one is taken,
    // even when the dialog was busy long enough for the worker to draw many more.
    std::vector<int> seen;
    // For each picture, a queued call is posted that records how many pictures had arrived when it
    // ran. The 200 ms sleep on the first picture lets the worker get far ahead.
    QObject::connect(chooser.get(), &ChooserDialog::PictureArrived, chooser.get(), [&](int index) {
        if (index == 0) QThread::msleep(200);
        QMetaObject::invokeMethod(chooser.get(), [&] { seen.push_back(chooser->PicturesArrived()); }, Qt::QueuedConnection);
    });
    ASSERT_TRUE(AllArrive(*chooser));
    // Runs the queued call posted after the last picture.
    QApplication::processEvents();
    ASSERT_EQ(seen.size(), 300u);
    // The call queued after picture i must run before picture i + 1 is taken, so the count it
    // records is exactly i + 1.
    for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], static_cast<int>(i) + 1);
}

TEST_F(ChooserTest, AGamesEndCountsOnItsOwnLayout) {
    dir->Standard();
    ASSERT_TRUE(Start());
    // Choosing the second layout ends the first game unfinished and deals b_wide.lev.
    w->OnCommand(LayoutFirstId + 1);  // the first game, on "a_small.lev", is given up
    ASSERT_STREQ(g->layoutPath, "b_wide.lev");
    TilePair pair;
    int clicks = 0;
    // b_wide.lev has 8 tiles, so four pairs and 8 clicks clear it. The 20-click cap ends the loop
    // if a click fails to remove its tile.
    while (g->gameStarted == 1 && FindPair(*g, pair) && clicks < 20) {
        for (TileRef t : {pair.first, pair.second}) {
            const TileSlot& s = g->At(t);
            // Clicks the centre of each tile, moved by the tile's layer times layerStep, the same
            // offset the expected drawing applies to upper layers.
            w->OnLeftDown(s.x + s.width / 2 - t.layer * g->layerStep, s.y + s.height / 2 - t.layer * g->layerStep);
            w->OnLeftUp();
            ++clicks;
        }
    }
    ASSERT_EQ(g->tilesLeft, 0) << "the board is cleared";
    RecordBook book;
    // Read back from the file, so the ended games must already be on disk.
    ASSERT_EQ(ReadRecords(dir->Path() / RecordsFile, book), RecordsRead::Read);
    const LayoutRecord* played = book.Find("b_wide.lev");
    const LayoutRecord* given = book.Find("a_small.lev");
    ASSERT_NE(played, nullptr);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(played->started, 1);
    EXPECT_EQ(played->cleared, 1);
    EXPECT_TRUE(played->hasBestScore);
    EXPECT_GT(played->bestScore, 0);
    EXPECT_EQ(played->lastDate, TodayDate());
    EXPECT_EQ(given->started, 1);
    // The layout that was given up counts as started but not cleared.
    EXPECT_EQ(given->cleared, 0);
}

}  // namespace
}  // namespace tarnwick
