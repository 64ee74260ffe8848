// The saved-game commands as the window runs them: the file dialog, then saving or loading.
#pragma once

#include <QCoreApplication>  // QT_TRANSLATE_NOOP: the filter is translated where it is shown

#include <memory>

#include "board/game_state.h"
#include "board/host.h"
#include "board/tileset.h"

class QFileDialog;
class QWidget;

namespace tarnwick {

inline constexpr const char* SavedGameSuffix = "twk";
// Saved games first, then everything; Qt writes a filter as "Text (patterns)" joined by ";;".
inline constexpr const char* SavedGameFilter = QT_TRANSLATE_NOOP("Dialog", "Tarnwick files (*.twk);;All files (*)");

enum class SavedGameDialog { Save, Load };

// The dialog of one of the two commands, set up but not shown: no file name, the suffix added to a
// name typed without one, and, for saving, a question before a file is replaced.
std::unique_ptr<QFileDialog> MakeSavedGameDialog(QWidget* parent, SavedGameDialog kind);

// Command 32817: nothing while no game runs, during training or the demo; else the save dialog and
// the save. The working directory returns to the start-up directory after the dialog.
void RunSaveGameCommand(QWidget* parent, GameState& g, GameHost& host);

// Command 32818: ends a pause, then the open dialog and the load. The working directory returns to
// the start-up directory after the dialog.
void RunLoadGameCommand(QWidget* parent, GameState& g, GameHost& host, Tileset& tileset);

}  // namespace tarnwick
