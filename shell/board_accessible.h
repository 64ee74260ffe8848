// The board for assistive technology (AT-SPI on Linux): a list whose items are the tiles on the
// board, each named with its face, whether it is free or what blocks it, and its place; the item
// under the keyboard's cursor holds the focus.
#pragma once

#include <QAccessibleWidget>

#include <map>
#include <utility>
#include <vector>

#include "board/game_state.h"
#include "board/tileset.h"

namespace tarnwick {

class AccessibleTile;

// What the accessible board reads: the game, its faces, and the keyboard's cursor. The board
// widget's owner gives it one of these through SetBoardAccessSource.
struct BoardAccessSource {
    const GameState* game = nullptr;
    const Tileset* tileset = nullptr;
    const TileRef* cursor = nullptr;  // none until a key has been used
};

// Installs the factory that gives the board widget (class `boardClassName`) its accessible
// interface; once, after the application object exists.
void InstallBoardAccessibility(const char* boardClassName);
// Tells the accessible board of `board` where to read from.
void SetBoardAccessSource(QWidget* board, const BoardAccessSource& source);

class AccessibleBoard : public QAccessibleWidget {
public:
    explicit AccessibleBoard(QWidget* board);
    ~AccessibleBoard() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // The tiles on the board, in scan order: the children by index.
    std::vector<TileRef> Tiles() const;
    // The child of tile `t`, made on first use and kept (with its id) while the board lives.
    AccessibleTile* TileInterface(TileRef t) const;
    // The index of `t` among the children; -1 when it is not on the board.
    int IndexOf(TileRef t) const;

    const BoardAccessSource& Source() const;

private:
    mutable std::map<std::pair<int, int>, AccessibleTile*> tiles_;
};

class AccessibleTile : public QAccessibleInterface {
public:
    AccessibleTile(AccessibleBoard* board, TileRef t) : board_(board), tile_(t) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return board_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    TileRef Tile() const { return tile_; }

private:
    AccessibleBoard* board_;
    TileRef tile_;
};

// Events for assistive technology, sent only while it listens. Each names the board widget.
namespace board_events {
// The cursor's tile took the focus.
void Focus(QWidget* board, TileRef t);
// A tile became selected (or no longer is).
void Selection(QWidget* board, TileRef t, bool selected);
// Tiles came onto the board or went from it.
void Added(QWidget* board, TileRef t);
void Removed(QWidget* board, TileRef t);
// A tile's name changed (it became free, or covered again).
void Renamed(QWidget* board, TileRef t);
}  // namespace board_events

}  // namespace tarnwick
