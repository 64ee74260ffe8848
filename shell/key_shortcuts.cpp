// Shortcuts of the game's commands.
#include "shell/key_shortcuts.h"

#include <QAction>
#include <QKeySequence>

#include "shell/game_menus.h"
#include "shell/shell_texts.h"

namespace tarnwick {

void AddKeyShortcuts(GameMenus& menus) {
    menus.SetShortcut(cmd::Help, QKeySequence(Qt::Key_F1));
    menus.SetShortcut(cmd::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z));
    menus.SetShortcut(cmd::Hint, QKeySequence(Qt::Key_H));
    menus.SetShortcut(cmd::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Pause gets two keys, P and the Pause key, set on its action itself; nothing is set when the
    // menus have no Pause action.
    if (QAction* pause = menus.Action(cmd::Pause))
        pause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
}

void MarkNewGameShortcut(GameMenus& menus, const FileLists& lists, int layoutIndex) {
    const QKeySequence newGame(Qt::CTRL | Qt::Key_N);
    for (int i = 0; i < lists.layouts.Count(); ++i) {
        QAction* a = menus.Action(lists.layouts.firstId + i);
        if (!a) continue;
        // `layoutIndex` counts from 1 and `i` from 0: `layoutIndex` 3 marks `i` 2, the action
        // `firstId + 2`. With `layoutIndex` 0, no entry is marked.
        const bool current = i == layoutIndex - 1;
        // Only an entry whose mark is wrong is changed: the current entry gains Ctrl+N, and the
        // entry that held it loses it.
        if (current != (a->shortcut() == newGame)) a->setShortcut(current ? newGame : QKeySequence());
    }
}

}  // namespace tarnwick
