// The menu bar of the main window and its check marks.
#include "shell/game_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shell/choosers.h"
#include "shell/game_window.h"
#include "shell/language.h"
#include "shell/lost_board_watch.h"
#include "shell/shell_texts.h"
#include "shell/window_geometry.h"

namespace tarnwick {

// The object is parented to the window, so the window deletes it; every action made below is
// parented to the window as well.
GameMenus::GameMenus(GameWindow& window) : QObject(&window), window_(window) {}

// The handler is moved into the slot and runs through RunAsCommand, so it is counted as a command.
// That call ends the demo's input filtering and refreshes the new-game shortcut mark afterwards.
// These items are not entered in actions_, so Action() never returns them.
QAction* GameMenus::NewItem(const QString& text, std::function<void()> handler, const QKeySequence& shortcut,
                            bool checkable) {
    auto* a = new QAction(text, &window_);
    a->setCheckable(checkable);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    GameWindow* w = &window_;
    connect(a, &QAction::triggered, &window_, [w, handler = std::move(handler)] { w->RunAsCommand(handler); });
    return a;
}

// The action is filed in actions_ under its id. A later action with the same id replaces it in the
// map, though the earlier one stays in its menu. The id is also kept as the action's data.
QAction* GameMenus::NewCommand(const QString& text, int id, bool checkable) {
    auto* a = new QAction(text, &window_);
    a->setData(id);
    a->setCheckable(checkable);
    GameWindow* w = &window_;
    connect(a, &QAction::triggered, &window_, [w, id] { w->OnCommand(id); });
    actions_[id] = a;
    return a;
}

// A null menu puts the action straight onto the menu bar, as Build does for Hint, Undo and the
// other top-level items.
void GameMenus::Place(QMenu* menu, QAction* a) {
    if (menu)
        menu->addAction(a);
    else
        window_.menuBar()->addAction(a);
}

QAction* GameMenus::AddCommand(QMenu* menu, const QString& text, int id, bool checkable) {
    QAction* a = NewCommand(text, id, checkable);
    Place(menu, a);
    return a;
}

QAction* GameMenus::AddItem(QMenu* menu, const QString& text, std::function<void()> handler,
                            const QKeySequence& shortcut, bool checkable) {
    QAction* a = NewItem(text, std::move(handler), shortcut, checkable);
    Place(menu, a);
    return a;
}

// Ids without a command item, including every handler item, are ignored.
void GameMenus::SetShortcut(int id, const QKeySequence& shortcut) {
    if (QAction* a = Action(id)) a->setShortcut(shortcut);
}

// The separators are placed first in the Game, Tileset and Background menus so that
// InsertFileEntries can later put the file entries above them. Easy and Sound start checked.
void GameMenus::Build() {
    QMenuBar* bar = window_.menuBar();
    // Keeps the bar inside the window instead of a platform-wide menu bar.
    bar->setNativeMenuBar(false);

    gameMenu_ = bar->addMenu(MenuText::tr("&Game"));
    gameSeparator_ = gameMenu_->addSeparator();
    GameWindow* w = &window_;
    AddItem(gameMenu_, MenuText::tr("&Choose Layout..."), [w] { ChooseLayout(*w); }, QKeySequence(Qt::CTRL | Qt::Key_L));
    AddCommand(gameMenu_, MenuText::tr("&Training"), cmd::Training);
    QMenu* demo = gameMenu_->addMenu(MenuText::tr("Demo"));
    AddCommand(demo, MenuText::tr("_&FAST demo 1/10 s"), cmd::DemoFast);
    AddCommand(demo, MenuText::tr("&NORMAL demo 1/2 s"), cmd::DemoNormal);
    AddCommand(demo, MenuText::tr("SLO&W_ demo 1 s"), cmd::DemoSlow);
    AddCommand(gameMenu_, MenuText::tr("&Restart game"), cmd::Restart);
    gameMenu_->addSeparator();
    AddCommand(gameMenu_, MenuText::tr("&Save game"), cmd::SaveGame);
    AddCommand(gameMenu_, MenuText::tr("&LoadGame"), cmd::LoadGame);
    gameMenu_->addSeparator();
    AddCommand(gameMenu_, MenuText::tr("&Exit"), cmd::Exit);

    AddCommand(nullptr, MenuText::tr("Get Hin&t"), cmd::Hint);

    optionsMenu_ = bar->addMenu(MenuText::tr("&Options"));
    QMenu* level = optionsMenu_->addMenu(MenuText::tr("&Difficulty level"));
    AddCommand(level, MenuText::tr("&Easy"), cmd::Easy, true)->setChecked(true);
    AddCommand(level, MenuText::tr("&Medium"), cmd::Medium, true);
    AddCommand(level, MenuText::tr("&Difficult"), cmd::Difficult, true);
    tilesetMenu_ = optionsMenu_->addMenu(MenuText::tr("&Tileset"));
    tilesetSeparator_ = tilesetMenu_->addSeparator();
    AddItem(optionsMenu_, MenuText::tr("Choose T&ileset..."), [w] { ChooseTileset(*w); });
    backgroundMenu_ = optionsMenu_->addMenu(MenuText::tr("&Background"));
    backgroundSeparator_ = backgroundMenu_->addSeparator();
    AddCommand(backgroundMenu_, MenuText::tr("&None"), cmd::NoBackground);
    AddItem(optionsMenu_, MenuText::tr("Choose Bac&kground..."), [w] { ChooseBackground(*w); });
    AddCommand(optionsMenu_, MenuText::tr("&Sound on/off"), cmd::Sound, true)->setChecked(true);
    AddCommand(optionsMenu_, MenuText::tr("Tiles &Height"), cmd::TileHeight);
    AddCommand(optionsMenu_, MenuText::tr("Shado&w color"), cmd::ShadowColor);
    AddCommand(optionsMenu_, MenuText::tr("&Clear all scores"), cmd::ClearScores);
    // The Full Screen item is handed to the window's geometry object. Its handler toggles full
    // screen there rather than sending a command id.
    window_.Geometry().SetFullScreenItem(AddItem(optionsMenu_, MenuText::tr("Full Screen"),
                                                 [w = &window_] { w->Geometry().ToggleFullScreen(); },
                                                 QKeySequence(Qt::Key_F11), true));
    (new LostBoardWatch(window_))->AddMenuItems(*this, optionsMenu_);

    AddCommand(nullptr, MenuText::tr("&Undo"), cmd::Undo);
    AddCommand(nullptr, MenuText::tr("Hall of &Fame"), cmd::HallOfFame);
    AddCommand(nullptr, MenuText::tr("&Pause"), cmd::Pause);
    AddCommand(nullptr, MenuText::tr("&About"), cmd::About);
    AddCommand(nullptr, MenuText::tr("&Help"), cmd::Help);
}

// Entry i gets the id firstId + i, which is the range FileList::Owns tests, so RunFileListCommand
// maps a click back to files[i]. For example, three tilesets give the ids F, F+1 and F+2, inserted
// in that order before the separator.
void GameMenus::InsertFileEntries(const FileLists& lists) {
    // Entry i of a kind stands at position i of its menu, above what the menu already holds.
    auto insert = [this](QMenu* menu, QAction* before, const FileList& list, bool checkable) {
        for (int i = 0; i < list.Count(); ++i) {
            const int id = list.firstId + i;
            menu->insertAction(
                before, NewCommand(QString::fromStdString(list.captions[static_cast<size_t>(i)]), id, checkable));
        }
    };
    insert(tilesetMenu_, tilesetSeparator_, lists.tilesets, true);
    // Layout entries start a game rather than select an option, so they carry no check mark.
    insert(gameMenu_, gameSeparator_, lists.layouts, false);
    insert(backgroundMenu_, backgroundSeparator_, lists.backgrounds, true);
}

QAction* GameMenus::Action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

// A level outside 1..3 leaves all three marks as they are. This relies on Build having made the
// three difficulty items.
void GameMenus::SetDifficultyChecks(int level) {
    if (level < 1 || level > 3) return;
    Action(cmd::Easy)->setChecked(level == 1);
    Action(cmd::Medium)->setChecked(level == 2);
    Action(cmd::Difficult)->setChecked(level == 3);
}

// Every entry of the list is set, so only the entry with `id` ends up checked. An id outside the
// list unchecks them all. This needs InsertFileEntries to have run first, because Action() returns
// null for an id that was never made.
void GameMenus::CheckOnly(const FileList& list, int id) {
    for (int i = 0; i < list.Count(); ++i) Action(list.firstId + i)->setChecked(list.firstId + i == id);
}

// The file names are compared ignoring case, with `path` read as local 8-bit text, so
// "Classic.til" matches "classic.TIL". Only the first match is turned on and nothing is turned
// off. With no match, every mark stays as it was.
void GameMenus::CheckMatching(const FileList& list, const char* path) {
    const QString wanted = QString::fromLocal8Bit(path);
    for (int i = 0; i < list.Count(); ++i) {
        if (QString::fromStdString(list.files[static_cast<size_t>(i)]).compare(wanted, Qt::CaseInsensitive) == 0) {
            Action(list.firstId + i)->setChecked(true);
            return;
        }
    }
}

}  // namespace tarnwick
