// Playing with the keyboard alone: the board's cursor and its keys, the focus ring that shows it,
// and keeping assistive technology told of the cursor, the selection and the tiles on the board.
//
// Keys on the board: the arrows move to the nearest tile in that direction among the tiles seen
// from above, Page Up and Page Down through the stack, Tab and Shift+Tab through the free tiles,
// Home to the first free tile; Space and Enter click the cursor's tile; Escape drops the
// selection; Z (or the menu key) shows the zoom popup of the cursor's tile; S says the score and
// the time left. The first key only shows the ring; a mouse click hides it until the next key.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

#include "board/game_state.h"
#include "board/host.h"
#include "board/tileset.h"

class QKeyEvent;

namespace tarnwick {

class BoardView;

class BoardKeys : public QObject {
    Q_OBJECT

public:
    // `release` ends a click the way the mouse button's release does (pointer shape and state).
    BoardKeys(GameState& g, GameHost& host, Tileset& ts, BoardView* board, std::function<void()> release);

    // Handles one key meant for the board; false for keys it leaves to others.
    bool HandleKey(QKeyEvent* e);
    // After anything that may have changed the board (a command, a click, a resize): keeps the
    // cursor on the board (the nearest tile when its own has gone), lets a new hint or training's
    // next pair take it, tells assistive technology what changed, and redraws the ring.
    void Follow();
    // A mouse click on the board: the ring goes until the next key.
    void MouseClicked();

    TileRef Cursor() const { return cursor_; }
    bool RingShown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Reveal();
    void MoveTo(TileRef t);
    void Activate();
    void DropSelection();
    void Zoom();
    void Say(const QString& text);
    void TellAssistiveTechnology();
    TileRef GuidedTile() const;

    GameState& g_;
    GameHost& host_;
    Tileset& ts_;
    BoardView* board_;
    std::function<void()> release_;
    TileRef cursor_ = TileRef::None();
    bool shown_ = false;

    // What the last Follow saw, to tell only changes.
    TilePair lastHint_{TileRef::None(), TileRef::None()};
    TilePair lastGuide_{TileRef::None(), TileRef::None()};
    TileRef lastSelected_ = TileRef::None();
    std::vector<char> present_;
    std::vector<QString> names_;
};

}  // namespace tarnwick
