// Texts, captions, file names and command ids of the main window, written once.
#pragma once

#include <QCoreApplication>  // QT_TRANSLATE_NOOP: the texts are translated where they are shown

#include "board/commands.h"  // the game commands' ids are defined with the commands
#include "board/sounds.h"  // the sounds the shell plays itself come from the one table

namespace tarnwick {

// Messages and captions.
inline constexpr const char* MsgFatalNoFiles = QT_TRANSLATE_NOOP("Message", "There isn't any tileset file or background!");
inline constexpr const char* CaptionFatal = QT_TRANSLATE_NOOP("Message", "Fatal error!");
inline constexpr const char* MsgNoTilesets = QT_TRANSLATE_NOOP("Message", "No *.til files in current directory!\n");
inline constexpr const char* MsgNoLayouts = QT_TRANSLATE_NOOP("Message", "No *.lev files in current directory!\n");
inline constexpr const char* MsgNoBackgrounds = QT_TRANSLATE_NOOP("Message", "No *.b1 files in current directory!\n");
inline constexpr const char* MsgCannotOpenListFile = QT_TRANSLATE_NOOP("Message", "Cannot open the tileset file!");
inline constexpr const char* MsgStartAGame = QT_TRANSLATE_NOOP("Message", "Trebuie sa incepeti un joc.");
inline constexpr const char* MsgCannotOpenForWriting = QT_TRANSLATE_NOOP("Message", "Cannot open file for writing!");
inline constexpr const char* MsgCannotRename = QT_TRANSLATE_NOOP("Message", "Cannot rename file!");

// Window titles.
inline constexpr const char* PageViewerTitle = QT_TRANSLATE_NOOP("Dialog", "Brellow Tarnwick Help");
inline constexpr const char* TileHeightTitle = QT_TRANSLATE_NOOP("Dialog", "Choose Tiles Height");

// Files of the working directory.
inline constexpr const char* SettingsFile = "dav.dat";
inline constexpr const char* SettingsTempFile = "dav.tmp";
inline constexpr const char* HelpPage = "main.htm";
inline constexpr const char* AboutPage = "about.htm";

// Menu command ids; the game commands take theirs from the board.
namespace cmd {
inline constexpr int Training = CmdTraining;
inline constexpr int DemoFast = CmdDemoSpeed100;
inline constexpr int DemoNormal = CmdDemoSpeed100Too;
inline constexpr int DemoSlow = CmdDemoSpeed1000;
inline constexpr int Demo = CmdRunDemo;
inline constexpr int Restart = CmdRestart;
inline constexpr int SaveGame = 32817;
inline constexpr int LoadGame = 32818;
inline constexpr int Exit = 32785;
inline constexpr int Hint = CmdHint;
inline constexpr int Easy = 32787;
inline constexpr int Medium = 32788;
inline constexpr int Difficult = 32789;
inline constexpr int Sound = 32808;
inline constexpr int NoBackground = 32809;
inline constexpr int TileHeight = 32810;
inline constexpr int ShadowColor = 32816;
inline constexpr int ClearScores = 32819;
inline constexpr int Undo = CmdUndo;
inline constexpr int HallOfFame = 32794;
inline constexpr int Pause = 32796;
inline constexpr int About = 32800;
inline constexpr int Help = 57670;
inline constexpr int ShowProgress = 1018;
inline constexpr int StepProgress = 1019;
inline constexpr int HideProgress = 1020;
inline constexpr int RedrawProgress = 1021;
}  // namespace cmd

// First command id of each file-list menu.
inline constexpr int TilesetFirstId = 10000;
inline constexpr int LayoutFirstId = 12000;
inline constexpr int BackgroundFirstId = 14000;

}  // namespace tarnwick
