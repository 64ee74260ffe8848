// The main window on the offscreen platform: start-up, menus, clock and title, option commands,
// settings at start-up, the fatal path, sizing and keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <memory>

#include "shell/clock_title.h"
#include "shell/game_menus.h"
#include "shell/game_window.h"
#include "shell/shell_texts.h"
#include "tests/shell/fixture.h"
#include "tests/shell/modal_watcher.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Writes one line per action: a separator as "-", a submenu as "text>" followed by its actions
// indented two more spaces, and any other item as "text=data". The data is read as an int, so an
// item without data shows 0, and a "*" marks a checked item.
void DumpMenu(const QList<QAction*>& actions, const std::string& indent, std::string& out) {
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            out += indent + "-\n";
        } else if (a->menu()) {
            out += indent + a->text().toStdString() + ">\n";
            DumpMenu(a->menu()->actions(), indent + "  ", out);
        } else {
            out += indent + a->text().toStdString() + "=" + std::to_string(a->data().toInt()) +
                   (a->isChecked() ? "*" : "") + "\n";
        }
    }
}

// The directory is the first member, so the working directory is set before the window starts and
// given back after the window is destroyed.
class WindowTest : public ::testing::Test {
protected:
    testing::TempWorkDir dir;
    testing::ModalWatcher watch;
    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    std::unique_ptr<GameWindow> w;
    uint32_t now = 100000;

    void Make() {
        w = std::make_unique<GameWindow>(*g);
        // The tick source reads now at each call, so a test moves the clock by changing now.
        w->SetTickSource([this] { return now; });
    }
    bool Start() {
        Make();
        const bool ok = w->StartUp();
        // The tests drive the clock themselves.
        w->killTimer(w->ClockTimerId());
        return ok;
    }
    std::string Menu() {
        std::string out;
        DumpMenu(w->menuBar()->actions(), "", out);
        return out;
    }
    std::string Title() { return w->windowTitle().toStdString(); }
    bool Checked(int id) { return w->Action(id)->isChecked(); }
};

TEST_F(WindowTest, MenuTextsOrderIdsAndMarks) {
    dir.Standard();
    ASSERT_TRUE(Start());
    // Garden.TIL sorts before stone.til and autumn.B1 before dusk.b1, so each list marks its first
    // entry, Easy and Sound on.
    EXPECT_EQ(Menu(),
              "&Game>\n"
              "  Small Square=12000\n"
              "  Wide Row=12001\n"
              "  -\n"
              "  &Choose Layout...=0\n"
              "  &Training=32797\n"
              "  Demo>\n"
              "    _&FAST demo 1/10 s=32812\n"
              "    &NORMAL demo 1/2 s=32814\n"
              "    SLO&W_ demo 1 s=32813\n"
              "  &Restart game=32784\n"
              "  -\n"
              "  &Save game=32817\n"
              "  &LoadGame=32818\n"
              "  -\n"
              "  &Exit=32785\n"
              "Get Hin&t=32774\n"
              "&Options>\n"
              "  &Difficulty level>\n"
              "    &Easy=32787*\n"
              "    &Medium=32788\n"
              "    &Difficult=32789\n"
              "  &Tileset>\n"
              "    Garden set=10000*\n"
              "    Stone set=10001\n"
              "    -\n"
              "  Choose T&ileset...=0\n"
              "  &Background>\n"
              "    autumn.B1=14000*\n"
              "    dusk.b1=14001\n"
              "    -\n"
              "    &None=32809\n"
              "  Choose Bac&kground...=0\n"
              "  &Sound on/off=32808*\n"
              "  Tiles &Height=32810\n"
              "  Shado&w color=32816\n"
              "  &Clear all scores=32819\n"
              "  Full Screen=0\n"
              "  Warn When the Board Is Lost=0\n"
              "  Safe Hints=0\n"
              "&Undo=32779\n"
              "Hall of &Fame=32794\n"
              "&Pause=32796\n"
              "&About=32800\n"
              "&Help=57670\n");
    EXPECT_EQ(w->Lists().tilesets.lastId, 10001);
    EXPECT_EQ(w->Lists().layouts.lastId, 12001);
    EXPECT_EQ(w->Lists().backgrounds.lastId, 14001);
    // Prints only the first box's text when the check fails.
    EXPECT_TRUE(watch.boxes.empty()) << (watch.boxes.empty() ? "" : watch.boxes[0].text);
    // Start-up: first layout dealt, the face picture named after the tileset.
    EXPECT_EQ(g->gameStarted, 1);
    EXPECT_STREQ(g->layoutPath, "a_small.lev");
    EXPECT_STREQ(g->tilesetPath, "Garden.TIL");
    // The face picture's name is the tileset's name with its extension replaced by .f1: Garden.TIL
    // gives Garden.f1.
    EXPECT_STREQ(g->tilesetImagePath, "Garden.f1");
    EXPECT_STREQ(g->backgroundPath, "autumn.B1");
    EXPECT_EQ(g->mainWindow, w.get());
    EXPECT_EQ(g->tilesLeft, 4);

    // The deal's progress bar: hidden between deals, centred on the board 300 by 30, 0 to 100 in
    // steps of 2.
    QProgressBar* bar = w->DealProgress();
    EXPECT_FALSE(bar->isVisible());
    w->OnCommand(cmd::ShowProgress);
    EXPECT_TRUE(bar->isVisible());
    // Centred on the board: with a board 700 wide, the left edge would be boardLeft + 200.
    EXPECT_EQ(bar->geometry(), QRect(g->boardLeft + (g->boardWidth - 300) / 2,
                                     g->boardTop + (g->boardHeight - 30) / 2, 300, 30));
    EXPECT_EQ(bar->value(), 0);
    w->OnCommand(cmd::StepProgress);
    EXPECT_EQ(bar->value(), 2);
    for (int i = 0; i < 60; ++i) w->StepDealProgress();
    // 2 + 60 * 2 would be 122, but the value stops at 100.
    EXPECT_EQ(bar->value(), 100);
    w->OnCommand(cmd::HideProgress);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(WindowTest, TitleAfterEachTickUntilTimeIsSpent) {
    dir.Standard();
    ASSERT_TRUE(Start());
    // The window title is empty until the first tick sets it.
    EXPECT_EQ(Title(), "");  // empty until the first tick
    EXPECT_NE(FormatTitle(*g, "Small Square").find("TIME 1:30    "), std::string::npos);
    w->OnTick();
    // Each tick takes one second off the 90 s easy allowance of Small Square, giving 1:29.
    EXPECT_EQ(Title(), "Brellow Tarnwick    - Small Square - easyest   SCORE 0    TIME 1:29    4/4");
    for (int i = 0; i < 88; ++i) w->OnTick();
    EXPECT_EQ(Title(), "Brellow Tarnwick    - Small Square - easyest   SCORE 0    TIME 0:1    4/4");
    for (int i = 0; i < 5; ++i) w->OnTick();
    // After 94 ticks the time stays at 0:0 instead of going below zero.
    EXPECT_EQ(Title(), "Brellow Tarnwick    - Small Square - easyest   SCORE 0    TIME 0:0    4/4");

    // Choosing a layout while paused resumes and deals it; an hour and more wraps the minutes.
    w->OnCommand(cmd::Pause);
    // 12001 is Wide Row. Its easy allowance of 3700 s less one tick is 3699 s, which is 61:39; the
    // title shows the minutes after whole hours, so it reads 1:39.
    w->OnCommand(12001);
    EXPECT_EQ(g->paused, 0);
    w->OnTick();
    EXPECT_EQ(Title(), "Brellow Tarnwick    - Wide Row - easyest   SCORE 0    TIME 1:39    8/8");
}

TEST_F(WindowTest, PauseFreezesClockAndTitle) {
    dir.Standard();
    ASSERT_TRUE(Start());
    w->OnTick();
    w->OnCommand(cmd::Pause);
    EXPECT_EQ(g->paused, 1);
    const std::string title = Title();
    const uint32_t clock = g->clockTicks;
    for (int i = 0; i < 5; ++i) w->OnTick();
    EXPECT_EQ(g->clockTicks, clock);
    EXPECT_EQ(Title(), title);
    w->OnCommand(cmd::Pause);
    w->OnTick();
    // One tick before the pause and one after it give 1:28; the five ticks in between counted
    // nothing.
    EXPECT_NE(Title().find("TIME 1:28    "), std::string::npos) << Title();
}

TEST_F(WindowTest, DifficultyDealsAnewAndWritesSettingsAtOnce) {
    dir.Standard();
    ASSERT_TRUE(Start());
    // No settings file is written at start-up.
    EXPECT_FALSE(dir.Exists("dav.dat"));
    now += 7000;
    w->OnCommand(cmd::Difficult);
    EXPECT_EQ(g->difficulty, 3);
    // Changing difficulty deals anew, so the clock restarts at the current tick, 107000.
    EXPECT_EQ(g->clockStartTicks, now);
    EXPECT_EQ(g->clockTicks - g->clockStartTicks, 30000u);  // the layout's difficult allowance
    EXPECT_FALSE(Checked(cmd::Easy));
    EXPECT_FALSE(Checked(cmd::Medium));
    EXPECT_TRUE(Checked(cmd::Difficult));
    // The record reads: layout title, tileset, face picture, background and difficulty, separated
    // by #.
    EXPECT_EQ(dir.Read("dav.dat"), "Small Square#Garden.TIL#Garden.f1#autumn.B1#3\n");
}

TEST_F(WindowTest, SettingsRecordAppliedAtStartUp) {
    dir.Standard();
    // The record applied is the one keyed by the title of the layout dealt first, Small Square,
    // not the first line of the file.
    dir.Write("dav.dat", "Wide Row#Garden.TIL#Garden.f1#dusk.b1#2\nSmall Square#stone.til#stone.f1##3\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(g->difficulty, 3);
    EXPECT_TRUE(Checked(cmd::Difficult));
    EXPECT_FALSE(Checked(cmd::Easy));
    EXPECT_STREQ(g->tilesetPath, "stone.til");
    EXPECT_TRUE(Checked(10001));
    EXPECT_FALSE(Checked(10000));
    // The empty background field gives the first background, not none.
    EXPECT_STREQ(g->backgroundPath, "autumn.B1");
    EXPECT_TRUE(Checked(14000));
    EXPECT_EQ(g->clockTicks - g->clockStartTicks, 30000u);
}

// A record naming a tileset or face picture that is gone: the game starts on the first tileset
// without a message and leaves the record as it was.
TEST_F(WindowTest, RecordedTilesetGoneStartsWithTheFirst) {
    struct Case {
        const char* name;
        const char* record;
        const char* removed;
    };
    const Case cases[] = {
        {"tileset gone", "Small Square#gone.til#gone.f1##2\n", nullptr},
        {"picture gone", "Small Square#stone.til#stone.f1##2\n", "stone.f1"},
        {"other picture named", "Small Square#stone.til#nothing.f1##2\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own directory, which becomes the working directory instead of the
        // fixture's one.
        testing::TempWorkDir here;
        here.Standard();
        here.Write("dav.dat", c.record);
        if (c.removed) fs::remove(here.Path() / c.removed);
        watch.boxes.clear();
        g = std::make_unique<GameState>();
        ASSERT_TRUE(Start());
        EXPECT_EQ(watch.Texts(), std::vector<std::string>{});
        EXPECT_EQ(g->gameStarted, 1);
        EXPECT_EQ(g->tilesLeft, 4);
        EXPECT_STREQ(g->tilesetPath, "Garden.TIL");
        EXPECT_STREQ(g->tilesetImagePath, "Garden.f1");
        // The record's difficulty still applies even though its tileset is not used.
        EXPECT_EQ(g->difficulty, 2);
        EXPECT_TRUE(Checked(10000));
        EXPECT_EQ(here.Read("dav.dat"), c.record);
        // The window goes before here gives the working directory back.
        w.reset();
    }
}

TEST_F(WindowTest, KeyInOtherLetterCaseIsAnotherLayout) {
    dir.Standard();
    // The key is compared with its letter case, so this record matches no layout and the defaults
    // apply.
    dir.Write("dav.dat", "small square#stone.til#stone.f1#dusk.b1#2\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(g->difficulty, 1);
    EXPECT_STREQ(g->tilesetPath, "Garden.TIL");
    w->OnCommand(cmd::Medium);
    EXPECT_EQ(dir.Read("dav.dat"),
              "small square#stone.til#stone.f1#dusk.b1#2\nSmall Square#Garden.TIL#Garden.f1#autumn.B1#2\n");
}

TEST_F(WindowTest, NoTilesetIsFatal) {
    dir.Layout("a.lev", "Square", 4, 90, 60, 30);
    dir.Picture("x.b1", 16, 16, Qt::blue);
    EXPECT_FALSE(Start());
    // The list's own message comes first, then the fatal box; start-up returns false with
    // RunResult -1.
    ASSERT_EQ(watch.boxes.size(), 2u);
    EXPECT_EQ(watch.boxes[0].text, "No *.til files in current directory!\n");
    EXPECT_EQ(watch.boxes[0].caption, "tarnwick");
    EXPECT_EQ(watch.boxes[1].text, "There isn't any tileset file or background!");
    EXPECT_EQ(watch.boxes[1].caption, "Fatal error!");
    EXPECT_EQ(w->RunResult(), -1);
    EXPECT_EQ(g->gameStarted, 0);
}

TEST_F(WindowTest, NoBackgroundPlaysWithout) {
    dir.Tileset("stone.til", "Stone set");
    dir.Layout("a.lev", "Square", 4, 90, 60, 30);
    ASSERT_TRUE(Start());
    EXPECT_EQ(watch.Texts(), (std::vector<std::string>{"No *.b1 files in current directory!\n",
                                                         "No *.b1 files in current directory!\n"}));
    EXPECT_EQ(g->gameStarted, 1);
    EXPECT_STREQ(g->backgroundPath, "");
    EXPECT_NE(Menu().find("  &Background>\n    -\n    &None=32809\n"), std::string::npos);
    // With no background entries, 14000 is owned by no list, so nothing changes and no settings
    // are written.
    w->OnCommand(14000);  // no background entry exists: nothing happens
    EXPECT_STREQ(g->backgroundPath, "");
    EXPECT_FALSE(dir.Exists("dav.dat"));
}

TEST_F(WindowTest, FileListChoices) {
    dir.Standard();
    ASSERT_TRUE(Start());
    w->OnCommand(10001);
    EXPECT_STREQ(g->tilesetPath, "stone.til");
    EXPECT_STREQ(g->tilesetImagePath, "stone.f1");
    EXPECT_TRUE(Checked(10001));
    EXPECT_FALSE(Checked(10000));
    // A tileset choice checks its item, clears the other one and writes the settings at once.
    EXPECT_EQ(dir.Read("dav.dat"), "Small Square#stone.til#stone.f1#autumn.B1#1\n");

    // "&None" writes nothing and leaves the marks; a background afterwards restores a picture.
    w->OnCommand(cmd::NoBackground);
    EXPECT_STREQ(g->backgroundPath, "");
    EXPECT_TRUE(Checked(14000));
    EXPECT_EQ(dir.Read("dav.dat"), "Small Square#stone.til#stone.f1#autumn.B1#1\n");
    w->OnCommand(14001);
    EXPECT_STREQ(g->backgroundPath, "dusk.b1");
    EXPECT_TRUE(Checked(14001));
    EXPECT_FALSE(Checked(14000));
    EXPECT_EQ(dir.Read("dav.dat"), "Small Square#stone.til#stone.f1#dusk.b1#1\n");

    // Sound switch: mark follows the flag, nothing written.
    w->OnCommand(cmd::Sound);
    EXPECT_EQ(g->soundOn, 0);
    EXPECT_FALSE(Checked(cmd::Sound));
    EXPECT_TRUE(watch.boxes.empty());
}

TEST_F(WindowTest, TileHeightDialog) {
    dir.Standard();
    ASSERT_TRUE(Start());
    struct Case {
        int index;  // item to choose, -1 for none
        bool ok;
        int expected;
        bool byKey = false;  // Enter or Escape on the list in place of a click
    };
    // The cases run in order on one game, so each expected value follows from the ones before it.
    // Item i gives a height of i + 3, as 6 gives 9, 12 gives 15 and 1 gives 4. No item with OK,
    // and any cancel, keep the height from the case before.
    const Case cases[] = {{6, true, 9},         {-1, true, 9},         {0, false, 9},
                          {12, true, 15},       {1, true, 4, true},    {7, false, 4, true}};
    for (const Case& c : cases) {
        std::string title;
        watch.onDialog = [&](QDialog* d) {
            title = d->windowTitle().toStdString();
            // control1033 is the combo box's object name; it has 13 items and the accessible name
            // "Tiles height".
            auto* list = d->findChild<QComboBox*>("control1033");
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 13);
            EXPECT_EQ(list->accessibleName(), "Tiles height");
            list->setCurrentIndex(c.index);
            if (c.byKey) QTest::keyClick(list, c.ok ? Qt::Key_Return : Qt::Key_Escape);
            else d->findChild<QPushButton*>(c.ok ? "control1" : "control2")->click();
        };
        g->boardImageStale = 0;
        w->OnCommand(cmd::TileHeight);
        EXPECT_EQ(title, "Choose Tiles Height");
        EXPECT_EQ(g->layerShift, c.expected) << c.index;
    }
}

TEST_F(WindowTest, ShadowColourDialog) {
    dir.Standard();
    ASSERT_TRUE(Start());
    struct Case {
        bool accept;
        Rgb expected;
    };
    // The second case rejects after the first has set 10, 20, 30, so the colour stays.
    const Case cases[] = {{true, Rgb{10, 20, 30}}, {false, Rgb{10, 20, 30}}};
    for (const Case& c : cases) {
        QColor initial;
        watch.onDialog = [&](QDialog* d) {
            auto* cd = qobject_cast<QColorDialog*>(d);
            ASSERT_NE(cd, nullptr);
            initial = cd->currentColor();
            cd->setCurrentColor(QColor(10, 20, 30));
            c.accept ? cd->accept() : cd->reject();
        };
        w->OnCommand(cmd::ShadowColor);
        // The dialog opens on black in both cases, even after the shadow has become 10, 20, 30.
        EXPECT_EQ(initial, QColor(Qt::black));
        EXPECT_EQ(g->shadowColor, c.expected);
    }
}

TEST_F(WindowTest, HelpPageViewer) {
    dir.Standard();
    dir.Write("main.htm", "<html><body><p>Rules of the game</p></body></html>");
    ASSERT_TRUE(Start());
    std::string title, source, text;
    bool maximized = false;
    QRect browser, client;
    watch.onDialog = [&](QDialog* d) {
        title = d->windowTitle().toStdString();
        maximized = d->isMaximized();
        // Resizing first, so that the check below sees the layout at the new size.
        d->resize(500, 300);
        QApplication::processEvents();
        auto* b = d->findChild<QTextBrowser*>("control1023");
        source = b->source().toLocalFile().toStdString();
        text = b->toPlainText().toStdString();
        browser = b->geometry();
        client = d->rect();
        d->reject();
    };
    w->OnCommand(cmd::Help);
    EXPECT_EQ(title, "Brellow Tarnwick Help");
    EXPECT_TRUE(maximized);
    // The page is main.htm from the canonical working directory.
    EXPECT_EQ(source, (fs::canonical(dir.Path()) / "main.htm").string());
    EXPECT_EQ(text, "Rules of the game");
    // The browser fills the dialog except for a 20-pixel strip at the bottom.
    EXPECT_EQ(browser, QRect(0, 0, client.width(), client.height() - 20));
}

// The window takes Enter, Return and Escape itself, so they go no further: only Escape during a
// demo does anything, it ends the demo.
TEST_F(WindowTest, EnterReturnAndEscapeAreTakenByTheWindow) {
    dir.Standard();
    ASSERT_TRUE(Start());
    struct Case {
        int key;
        int32_t demoBefore, demoAfter;
    };
    const Case cases[] = {{Qt::Key_Return, 0, 0}, {Qt::Key_Enter, 0, 0}, {Qt::Key_Escape, 0, 0},
                          {Qt::Key_Return, 1, 1}, {Qt::Key_Escape, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " demo " + std::to_string(c.demoBefore));
        g->demoRunning = c.demoBefore;
        const int32_t score = g->score, left = g->tilesLeft;
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        // Ignored first, so isAccepted afterwards shows that the window took the key.
        press.ignore();
        QApplication::sendEvent(w.get(), &press);
        EXPECT_TRUE(press.isAccepted());
        EXPECT_EQ(g->demoRunning, c.demoAfter);
        EXPECT_EQ(g->score, score);
        EXPECT_EQ(g->tilesLeft, left);
        // RunResult stays -2 through every key; only Exit below turns it to 1.
        EXPECT_EQ(w->RunResult(), -2);
    }
    g->demoRunning = 0;
    w->OnCommand(cmd::Exit);
    EXPECT_EQ(w->RunResult(), 1);
}

// Each demo entry of the menu runs the demo at its own speed.
TEST_F(WindowTest, DemoMenuSpeeds) {
    dir.Standard();
    ASSERT_TRUE(Start());
    watch.answer = QMessageBox::Yes;
    const std::pair<int, int32_t> cases[] = {{cmd::DemoFast, 100}, {cmd::DemoSlow, 1000}, {cmd::DemoNormal, 100}};
    for (const auto& [id, delay] : cases) {
        SCOPED_TRACE(id);
        // Set to 7 before each run, so every case shows that its own entry set the delay.
        g->demoDelayMs = 7;
        // A click is waiting, so the demo asks at once whether to end and ends on "Yes".
        QCoreApplication::postEvent(w->Board(), new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                                 QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                                                                 Qt::NoModifier));
        w->Action(id)->trigger();
        EXPECT_EQ(g->demoDelayMs, delay);
        EXPECT_EQ(g->demoRunning, 0);
    }
}

// During the demo only a waiting left click on the board is taken; a key pressed meanwhile waits
// and reaches the window in the loop of the demo's question, where Escape ends the demo.
TEST_F(WindowTest, DemoTakesOnlyWaitingClicks) {
    dir.Standard();
    ASSERT_TRUE(Start());
    const QPointF where(5, 5);
    struct Case {
        bool escapeFirst;
        QMessageBox::StandardButton answer;
        int clicks;
        int questions;
    };
    // "No" lets the demo run on, so the second click is asked about too, unless the Escape that
    // waited has ended the demo during the first question.
    const Case cases[] = {{true, QMessageBox::No, 2, 1}, {false, QMessageBox::Yes, 2, 1}, {false, QMessageBox::No, 2, 2}};
    for (const Case& c : cases) {
        watch.boxes.clear();
        watch.answer = c.answer;
        if (c.escapeFirst)
            QCoreApplication::postEvent(w->Board(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        for (int i = 0; i < c.clicks; ++i)
            QCoreApplication::postEvent(w->Board(), new QMouseEvent(QEvent::MouseButtonPress, where, where, where,
                                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        w->OnCommand(cmd::DemoFast);
        EXPECT_EQ(watch.Texts(), std::vector<std::string>(static_cast<size_t>(c.questions),
                                                          "Do you want to end the demo mode ?"));
        EXPECT_EQ(g->demoRunning, 0);
        EXPECT_EQ(g->tilesLeft, 4);
        // No pair was removed: all four tiles are still present.
        EXPECT_EQ(g->tiles[0][0].present + g->tiles[0][1].present + g->tiles[0][2].present + g->tiles[0][3].present, 4);
    }
}

// An item added with a handler of its own runs as a command: a close asked for while the demo
// owns the thread waits until the handler has ended.
TEST_F(WindowTest, AddedItemRunsAsACommand) {
    dir.Standard();
    ASSERT_TRUE(Start());
    int ran = 0;
    int resultInside = 0;
    // Adds a checkable item with a handler and Ctrl+K to the end of the Options menu. While
    // demoRunning is 1, the close waits, so RunResult is still -2 inside the handler and 0 after
    // it ends.
    QAction* a = w->Menus().AddItem(w->Menus().OptionsMenu(), "E&xtra", [&] {
        ++ran;
        g->demoRunning = 1;
        w->close();
        resultInside = w->RunResult();
        g->demoRunning = 0;
    }, QKeySequence("Ctrl+K"), true);
    EXPECT_EQ(w->Menus().OptionsMenu()->actions().back(), a);
    EXPECT_EQ(a->shortcut().toString().toStdString(), "Ctrl+K");
    EXPECT_TRUE(a->isCheckable());
    a->trigger();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(resultInside, -2);
    EXPECT_EQ(w->RunResult(), 0);
}

TEST_F(WindowTest, HallOfFameCommandOpensTheTable) {
    dir.Standard();
    // An empty scores file is written before start-up.
    dir.Write("scores.dat", "");
    ASSERT_TRUE(Start());
    std::string seen;
    watch.onDialog = [&](QDialog* d) {
        seen = d->objectName().toStdString();
        d->reject();
    };
    w->OnCommand(cmd::HallOfFame);
    // dialog135 is the object name of the table's dialog.
    EXPECT_EQ(seen, "dialog135");
}

TEST_F(WindowTest, RightClickBeforeTheFirstGame) {
    dir.Standard();
    // Only made, not started, so no game has been dealt.
    Make();
    w->OnRightDown(10, 10);
    ASSERT_EQ(watch.boxes.size(), 1u);
    EXPECT_EQ(watch.boxes[0].text, "Trebuie sa incepeti un joc.");
    EXPECT_EQ(watch.boxes[0].caption, "tarnwick");
}

}  // namespace
}  // namespace tarnwick
