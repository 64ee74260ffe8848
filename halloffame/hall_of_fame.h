// The Hall of Fame seen by the player: the name entry after a game that earned a place, the
// window with the ten best results, and the end-of-game step that ties them to a finished game.
//
// How the main window uses this (GameWindow is the GameHost):
//   end of every game (GameHost::EndOfGame):
//       tarnwick::EndOfGameScores(g, *this, this, layoutNames[g.layoutIndex - 1]);
//   "Hall of &Fame" (32794), after "topsound.wav" when sounds are on:
//       tarnwick::ShowHallOfFame(g, *this, this);
//   "&Clear all scores" (32819):
//       tarnwick::ClearAllScores(*this);
// All run on the user-interface thread in the current directory, which holds "scores.dat" and
// "rose.b". Messages go through the host: standalone ones with MessageOwner::None.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "halloffame/score_table.h"

class QLineEdit;

namespace tarnwick {

constexpr const char* HallOfFamePicture = "rose.b";
constexpr const char* NoDrawingMemoryText = QT_TRANSLATE_NOOP("Message", "Nu pot aloca memorie!");

// The window's display table: one for the whole run, filled anew each time the window opens and
// kept as it was when the file cannot be read.
ScoreDisplay& SharedScoreDisplay();

// "          You've got N points ! \n The score is not enough to be in Hall Of Fame!\n"
std::string NotEnoughPointsText(int32_t score);

// Asks the player's name (template 139): at most 20 characters, OK keeps it, Cancel or Escape
// leaves it empty.
class NameEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit NameEntryDialog(QWidget* parent = nullptr);

    // The name typed and confirmed with OK (UTF-8, at most 199 bytes); empty otherwise.
    const std::string& PlayerName() const { return playerName_; }

private:
    void Confirm();

    QLineEdit* edit_;
    std::string playerName_;
};

// The fonts the Hall of Fame window writes with: its title, the column headings, the entries.
QFont HallOfFameTitleFont();
QFont HallOfFameHeadingFont();
QFont HallOfFameRowFont();

// Shows the table on the "rose.b" picture (template 135), every entry in its columns and the row
// `highlightRow` (0-based, -1 for none) in the heading colour. Painted off-screen in one piece.
class HallOfFameDialog : public QDialog {
    Q_OBJECT
public:
    HallOfFameDialog(GameHost& host, const ScoreDisplay& table, int highlightRow,
                     QWidget* parent = nullptr);

    // The picture of a client area of `client` pixels, as a paint copies it to the window.
    // A null image when the off-screen surface cannot be made. At a device pixel `ratio` above 1
    // the image has that many pixels per logical pixel (its ratio set), the texts are drawn at that
    // resolution and the picture comes from "rose@2x.b" when there.
    QImage Compose(QSize client, double ratio = 1) const;

    int HighlightRow() const { return highlightRow_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GameHost& host_;
    const ScoreDisplay& table_;
    int highlightRow_;
};

// The row to highlight: the place of the latest finished game once a result has been recorded.
int HighlightedRow(const GameState& g);

// Loads the table ("Nu pot deschide ..." when that fails) and runs the window modally.
void ShowHallOfFame(GameState& g, GameHost& host, QWidget* mainWindow,
                    ScoreDisplay& table = SharedScoreDisplay());

// The end of a finished game: finds the place `score` earns; with a place, asks the name and
// records the result (`layoutName` is the layout's display name, its first line); without one,
// says the score is not enough. Then shows the Hall of Fame and sets `score` to 0.
void EndOfGameScores(GameState& g, GameHost& host, QWidget* mainWindow,
                     const std::string& layoutName, ScoreDisplay& table = SharedScoreDisplay());

// The "&Clear all scores" command: asks, and on OK writes the empty table.
bool ClearAllScores(GameHost& host);

}  // namespace tarnwick
