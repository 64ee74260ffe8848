// The menu bar of the main window: its menus and items, the file-list entries, the check marks,
// and the one way to add an item or a shortcut.
//
// An item is either a command id, carried out by the window's command table (AddCommand), or a
// handler of its own (AddItem), which runs the way a command runs, so the demo's input rules
// hold while it does. Items of a new feature are added in Build(), in the menu they belong to;
// their handler lives in the feature's own room and reaches the game through the window.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>
#include <map>

#include "shell/file_lists.h"

class QAction;
class QMenu;

namespace tarnwick {

class GameWindow;

class GameMenus : public QObject {
    Q_OBJECT

public:
    explicit GameMenus(GameWindow& window);

    // Makes the menu bar with every fixed item; the file entries come later (InsertFileEntries).
    void Build();
    // The entries of the three file lists, each above what its menu already holds.
    void InsertFileEntries(const FileLists& lists);

    // An item that carries out command `id`; `menu` null puts it on the menu bar itself.
    QAction* AddCommand(QMenu* menu, const QString& text, int id, bool checkable = false);
    // An item with a handler of its own and, where given, a shortcut (shown beside its text).
    QAction* AddItem(QMenu* menu, const QString& text, std::function<void()> handler,
                     const QKeySequence& shortcut = {}, bool checkable = false);
    // Gives the item of command `id` a shortcut; shown beside its text.
    void SetShortcut(int id, const QKeySequence& shortcut);

    // The item of command `id`, or null.
    QAction* Action(int id) const;
    QMenu* GameMenu() const { return gameMenu_; }
    QMenu* OptionsMenu() const { return optionsMenu_; }

    // Check marks: the difficulty (1..3), the one entry `id` of a list, the entry whose file is `path`.
    void SetDifficultyChecks(int level);
    void CheckOnly(const FileList& list, int id);
    void CheckMatching(const FileList& list, const char* path);

private:
    QAction* NewItem(const QString& text, std::function<void()> handler, const QKeySequence& shortcut, bool checkable);
    QAction* NewCommand(const QString& text, int id, bool checkable);
    void Place(QMenu* menu, QAction* a);

    GameWindow& window_;
    QMenu* gameMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* tilesetMenu_ = nullptr;
    QMenu* backgroundMenu_ = nullptr;
    QAction* gameSeparator_ = nullptr;
    QAction* tilesetSeparator_ = nullptr;
    QAction* backgroundSeparator_ = nullptr;
    std::map<int, QAction*> actions_;
};

}  // namespace tarnwick
