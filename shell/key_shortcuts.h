// The shortcuts of the commands that Linux desktop games give keys to: F1 help, Ctrl+Z undo, H hint,
// P or Pause, Ctrl+N a new game of the current layout, Ctrl+Q quit. Shown beside the items that
// carry them; the items' texts stay as they are.
#pragma once

#include "shell/file_lists.h"

namespace tarnwick {

class GameMenus;

// Gives the fixed items their shortcuts; once the menus are built.
void AddKeyShortcuts(GameMenus& menus);
// Ctrl+N belongs to the layout entry of the game being played (`layoutIndex` counts from 1): the
// entry that deals the current layout anew.
void MarkNewGameShortcut(GameMenus& menus, const FileLists& lists, int layoutIndex);

}  // namespace tarnwick
