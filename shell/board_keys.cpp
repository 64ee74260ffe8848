// The board's keys and cursor.
#include "shell/board_keys.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QWidget>

#include "board/navigation.h"
#include "board/play.h"
#include "render/board_view.h"
#include "shell/announcer.h"
#include "shell/board_accessible.h"
#include "shell/board_speech.h"
#include "shell/shell_texts.h"
#include "shell/wiring.h"

namespace tarnwick {

namespace {

bool OnBoard(const GameState& g, TileRef t) { return IsUsedSlot(g, t) && g.At(t).present == 1; }

// Flat index into present_ and names_: layer × MaxSlotsPerLayer + slot. For example, layer 2 slot
// 5 gives 2·MaxSlotsPerLayer + 5.
size_t SlotIndex(TileRef t) { return static_cast<size_t>(t.layer) * MaxSlotsPerLayer + static_cast<size_t>(t.slot); }

}  // namespace

BoardKeys::BoardKeys(GameState& g, GameHost& host, Tileset& ts, BoardView* board, std::function<void()> release)
    : QObject(board), g_(g), host_(host), ts_(ts), board_(board), release_(std::move(release)) {
    // present_ starts all zero and names_ all empty. The first TellAssistiveTechnology therefore
    // reports every tile on the board as Added without sending Renamed for first names.
    setObjectName("boardKeys");
    present_.assign(MaxTiles, 0);
    names_.assign(MaxTiles, QString());
    board_->installEventFilter(this);
    InstallBoardAccessibility(board_->metaObject()->className());
    // The source points at these members, so the accessible board always reads the live game,
    // faces and cursor.
    SetBoardAccessSource(board_, BoardAccessSource{&g_, &ts_, &cursor_});
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* e) {
    // Returning true from HandleKey keeps a handled key from the board. Every other event passes
    // through untouched.
    if (watched == board_ && e->type() == QEvent::KeyPress) return HandleKey(static_cast<QKeyEvent*>(e));
    // The board taking the focus back (after a dialog) gives it to the cursor's tile again.
    if (watched == board_ && e->type() == QEvent::FocusIn && OnBoard(g_, cursor_)) {
        // Queued, so the Focus event goes out after this FocusIn has been handled.
        QMetaObject::invokeMethod(this, [this] { board_events::Focus(board_, cursor_); }, Qt::QueuedConnection);
    }
    return false;
}

bool BoardKeys::HandleKey(QKeyEvent* e) {
    // Keys with Ctrl or Alt belong to the menus and their shortcuts; the demo takes no keys.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (g_.demoRunning == 1) return false;
    const int key = e->key();
    switch (key) {
    // S speaks even before the cursor is shown and while paused.
    case Qt::Key_S: Say(SpokenScoreAndTime(g_)); return true;
    case Qt::Key_Escape:
        // Escape is only consumed when there is a selection to drop outside the pause screen;
        // otherwise it passes on.
        if (g_.firstSelected != 1 || g_.paused == 1) return false;
        DropSelection();
        return true;
    default: break;
    }
    const bool navigation = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                            key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                            key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Home;
    const bool action = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                        key == Qt::Key_Z || key == Qt::Key_Menu;
    if (!navigation && !action) return false;
    // On the pause screen the board is hidden: the keys do nothing, as a click does nothing there.
    if (g_.paused == 1) return true;
    // The first navigation or action key only shows the cursor. A first Space therefore never
    // clicks a tile, and the same happens when the cursor's tile has left the board.
    if (!shown_ || !OnBoard(g_, cursor_)) {
        Reveal();
        return true;
    }
    switch (key) {
    case Qt::Key_Left: MoveTo(NeighbourInDirection(g_, cursor_, NavDirection::Left)); break;
    case Qt::Key_Right: MoveTo(NeighbourInDirection(g_, cursor_, NavDirection::Right)); break;
    case Qt::Key_Up: MoveTo(NeighbourInDirection(g_, cursor_, NavDirection::Up)); break;
    case Qt::Key_Down: MoveTo(NeighbourInDirection(g_, cursor_, NavDirection::Down)); break;
    case Qt::Key_PageUp: MoveTo(StackNeighbour(g_, cursor_, true)); break;
    case Qt::Key_PageDown: MoveTo(StackNeighbour(g_, cursor_, false)); break;
    case Qt::Key_Tab: MoveTo(NextFreeTile(g_, cursor_, false)); break;
    case Qt::Key_Backtab: MoveTo(NextFreeTile(g_, cursor_, true)); break;
    case Qt::Key_Home: MoveTo(g_.trainingActive == 1 ? GuidedTile() : FirstFreeTile(g_)); break;
    case Qt::Key_Z:
    case Qt::Key_Menu: Zoom(); break;
    // Space, Return and Enter reach here.
    default: Activate(); break;
    }
    return true;
}

void BoardKeys::Reveal() {
    shown_ = true;
    TileRef t = KeepOnBoard(g_, cursor_);
    // KeepOnBoard keeps the cursor on or near its tile. When there is none, or no key was ever
    // used, the cursor starts at the guided tile in training or at the first free tile.
    if (t.IsNone() || cursor_.IsNone()) t = g_.trainingActive == 1 ? GuidedTile() : FirstFreeTile(g_);
    cursor_ = TileRef::None();  // so that the move below tells the focus
    MoveTo(t);
}

void BoardKeys::MoveTo(TileRef t) {
    // Nothing that way: the cursor stays where it is.
    if (!OnBoard(g_, t)) return;
    // Only a real move sends a Focus event. The tile is drawn as focused only while the cursor is
    // shown.
    const bool moved = t != cursor_;
    cursor_ = t;
    board_->SetFocusTile(shown_ ? cursor_ : TileRef::None());
    board_->update();
    if (moved) board_events::Focus(board_, cursor_);
}

void BoardKeys::Activate() {
    // Follows the same path as a mouse click, then lets Follow move the cursor and tell assistive
    // technology what changed.
    OnTileClick(g_, host_, cursor_);
    if (release_) release_();
    Follow();
}

void BoardKeys::DropSelection() {
    // Only the flag is cleared; firstPick stays but is ignored while firstSelected is 0.
    g_.firstSelected = 0;
    host_.Repaint();
    Say(SpokenSelectionDropped());
    Follow();
}

void BoardKeys::Zoom() {
    if (g_.gameStarted == 0) {
        host_.ShowMessage(MsgStartAGame, host_.AppName(), MessageButtons::Ok, MessageOwner::MainWindow);
        return;
    }
    // The popup opens where a right click on the tile's centre would open it.
    const DrawnRect r = DrawnRectOf(g_, cursor_);
    // The centre of the tile's drawn rect, relative to the board's origin. For example, left 100
    // and width 40 give x 120.
    g_.zoomPointX = r.left + r.width / 2;
    g_.zoomPointY = r.top + r.height / 2;
    g_.zoomTile = cursor_;
    wiring::ShowTileZoom(g_, ts_, board_);
}

void BoardKeys::Say(const QString& text) {
    if (!text.isEmpty()) Announce(board_->window(), text);
}

void BoardKeys::MouseClicked() {
    // Hides the drawn cursor but keeps cursor_, so the next key reveals it on the same tile.
    if (!shown_) return;
    shown_ = false;
    board_->SetFocusTile(TileRef::None());
    board_->update();
}

TileRef BoardKeys::GuidedTile() const {
    const TilePair& p = g_.guidePair;
    // With one tile of the guide pair selected, the cursor goes to the other. Otherwise it goes to
    // the first tile if it is still on the board, else the second.
    if (g_.firstSelected == 1 && g_.firstPick == p.first) return p.second;
    if (g_.firstSelected == 1 && g_.firstPick == p.second) return p.first;
    return OnBoard(g_, p.first) ? p.first : p.second;
}

void BoardKeys::Follow() {
    TellAssistiveTechnology();
    // Before any key is used, the hint and guide are only recorded. A pair already showing then
    // does not pull the cursor when keys start.
    if (cursor_.IsNone()) {
        // No key used yet: the board stays exactly as the mouse player knows it.
        lastHint_ = g_.hintShown == 1 ? g_.hintPair : TilePair{TileRef::None(), TileRef::None()};
        lastGuide_ = g_.trainingActive == 1 ? g_.guidePair : TilePair{TileRef::None(), TileRef::None()};
        return;
    }
    TileRef t = KeepOnBoard(g_, cursor_);
    // A new hint takes the cursor to its first tile.
    const TilePair hint = g_.hintShown == 1 ? g_.hintPair : TilePair{TileRef::None(), TileRef::None()};
    if (g_.hintShown == 1 && !(hint == lastHint_)) t = hint.first;
    lastHint_ = hint;
    // Training guides the cursor: to the marked pair when it changes, and to its other tile once
    // one is selected.
    const TilePair guide = g_.trainingActive == 1 ? g_.guidePair : TilePair{TileRef::None(), TileRef::None()};
    // Training moves the cursor when the guide pair changes, or when the cursor's own tile was
    // just selected, so it goes to the partner.
    if (g_.trainingActive == 1 && (!(guide == lastGuide_) || (g_.firstSelected == 1 && cursor_ == g_.firstPick)))
        t = GuidedTile();
    lastGuide_ = guide;
    if (!OnBoard(g_, t)) t = KeepOnBoard(g_, cursor_);
    // Nothing left to stand on: the cursor is cleared, and the next key reveals it afresh.
    if (t.IsNone()) {
        cursor_ = TileRef::None();
        board_->SetFocusTile(TileRef::None());
        board_->update();
        return;
    }
    MoveTo(t);
}

void BoardKeys::TellAssistiveTechnology() {
    // While nothing listens, present_ and names_ stay as last reported. The first call after a
    // listener appears then reports every difference since then.
    if (!QAccessible::isActive()) return;
    const TileRef selected = g_.firstSelected == 1 ? g_.firstPick : TileRef::None();
    // The old selection is removed before the scan while its tile is still on the board. The new
    // selection is added after the scan, so that its tile has already been announced.
    if (!(selected == lastSelected_) && OnBoard(g_, lastSelected_))
        board_events::Selection(board_, lastSelected_, false);
    for (int layer = 0; layer < MaxLayers; ++layer) {
        for (int s = 0; s < MaxSlotsPerLayer; ++s) {
            const TileRef t{layer, s};
            const size_t i = SlotIndex(t);
            const bool now = OnBoard(g_, t);
            if (now != (present_[i] != 0)) {
                present_[i] = now ? 1 : 0;
                if (now)
                    board_events::Added(board_, t);
                else
                    board_events::Removed(board_, t);
            }
            if (!now) continue;
            const QString name = SpokenTile(g_, ts_, t);
            if (name != names_[i]) {
                // A tile's first name is stored silently, because its Added event already
                // introduced it.
                const bool wasNamed = !names_[i].isEmpty();
                names_[i] = name;
                if (wasNamed) board_events::Renamed(board_, t);
            }
        }
    }
    if (!(selected == lastSelected_) && OnBoard(g_, selected)) board_events::Selection(board_, selected, true);
    lastSelected_ = selected;
}

}  // namespace tarnwick
