// The three choosers of the menus: layouts (Game menu), tilesets and backgrounds (Options menu).
// Each lists what the menu lists, with a picture of each, and choosing runs the very menu command.
#pragma once

#include <QString>

#include <memory>

#include "board/game_state.h"
#include "board/records.h"
#include "shell/chooser_dialog.h"
#include "shell/file_lists.h"

class QWidget;

namespace tarnwick {

class GameWindow;

// Logical sizes of the pictures.
inline constexpr int LayoutPreviewWidth = 224;
inline constexpr int LayoutPreviewHeight = 168;
inline constexpr int BackgroundPreviewWidth = 256;
inline constexpr int BackgroundPreviewHeight = 192;
inline constexpr int TilesetFacesShown = 8;

// The record of a layout in words ("Not played yet", "Cleared 2 of 5, best 412, 3:05 left"), and
// the date of its last game ("" when none).
QString RecordText(const LayoutRecord* record);
QString LastPlayedText(const LayoutRecord* record);

// The dialogs, not yet shown; `g` gives the current layout, tileset and background. Pictures are
// drawn at `ratio` device pixels per logical pixel.
std::unique_ptr<ChooserDialog> MakeLayoutChooser(const GameState& g, const FileLists& lists, const RecordBook& records,
                                                 double ratio, QWidget* parent);
std::unique_ptr<ChooserDialog> MakeTilesetChooser(const GameState& g, const FileLists& lists, double ratio,
                                                  QWidget* parent);
std::unique_ptr<ChooserDialog> MakeBackgroundChooser(const GameState& g, const FileLists& lists, double ratio,
                                                     QWidget* parent);

// "Choose Layout...", "Choose Tileset..." and "Choose Background...": the dialog, then the chosen
// entry's menu command on the window.
void ChooseLayout(GameWindow& window);
void ChooseTileset(GameWindow& window);
void ChooseBackground(GameWindow& window);

}  // namespace tarnwick
