// The accessible board and its tiles, and the events that tell assistive technology of changes.
#include "shell/board_accessible.h"

#include <QAccessible>

#include <algorithm>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "board/navigation.h"
#include "board/rules.h"
#include "shell/board_speech.h"

namespace tarnwick {

namespace {

const char* BoardClass = nullptr;

// Qt asks each installed factory with the class name of the object it needs an interface for. Only
// a widget whose class matches the name given to InstallBoardAccessibility gets an
// AccessibleBoard. Everything else gets null, which leaves it to the other factories.
QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    if (BoardClass && className == QLatin1String(BoardClass) && object && object->isWidgetType())
        return new AccessibleBoard(static_cast<QWidget*>(object));
    return nullptr;
}

// The sources live beside the widgets they describe, keyed by the widget.
std::map<const QWidget*, BoardAccessSource>& Sources() {
    // Function-local static, so it is made on first use. Each entry is erased when its widget is
    // destroyed (see SetBoardAccessSource), so no source outlives its board.
    static std::map<const QWidget*, BoardAccessSource> sources;
    return sources;
}

// The `&&` means g.At is only reached for a used slot. A slot that is used but whose present flag
// is not 1 holds a tile already taken off.
bool Present(const GameState& g, TileRef t) { return IsUsedSlot(g, t) && g.At(t).present == 1; }

// The accessible board of `board` while assistive technology listens; null otherwise.
AccessibleBoard* Listening(QWidget* board) {
    // Without a listening assistive technology no interface is built or queried. The dynamic_cast
    // gives null when the widget's interface is not an AccessibleBoard.
    if (!board || !QAccessible::isActive()) return nullptr;
    return dynamic_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(board));
}

}  // namespace

void InstallBoardAccessibility(const char* boardClassName) {
    // Only the first call takes effect. Later calls, even with another class name, return here, so
    // the factory is installed once.
    if (BoardClass) return;
    BoardClass = boardClassName;
    QAccessible::installFactory(BoardFactory);
}

void SetBoardAccessSource(QWidget* board, const BoardAccessSource& source) {
    if (!board) return;
    // The destroyed connection is made only when the widget first gets a source, so repeated calls
    // do not stack erasers.
    if (Sources().find(board) == Sources().end())
        QObject::connect(board, &QObject::destroyed, [board] { Sources().erase(board); });
    // A later call replaces the source outright.
    Sources()[board] = source;
}

// ---------------------------------------------------------------- board

AccessibleBoard::AccessibleBoard(QWidget* board) : QAccessibleWidget(board, QAccessible::List) {}

AccessibleBoard::~AccessibleBoard() {
    // The tiles' interfaces were registered with Qt's cache, which owns them from then on; they
    // go with the board.
    for (auto& [key, tile] : tiles_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(tile));
}

const BoardAccessSource& AccessibleBoard::Source() const {
    // Returned for a board without a source. All its pointers are null, so every reader treats the
    // board as empty.
    static const BoardAccessSource none;
    auto it = Sources().find(widget());
    return it == Sources().end() ? none : it->second;
}

std::vector<TileRef> AccessibleBoard::Tiles() const {
    std::vector<TileRef> out;
    const GameState* g = Source().game;
    if (!g) return out;
    // Both counts are clamped to the array bounds before indexing `tiles`. The scan runs from the
    // top layer down and through the slots in ascending order. For example, with layer 1 holding
    // slot 0 and layer 0 holding slots 0 and 2, the order is {1,0}, {0,0}, {0,2}. Child indexes
    // therefore shift whenever a tile leaves.
    const int layers = std::clamp(g->layerCount, 0, MaxLayers);
    for (int layer = layers - 1; layer >= 0; --layer) {
        const int n = std::clamp(g->layerTileCount[layer], 0, MaxSlotsPerLayer);
        for (int s = 0; s < n; ++s)
            if (g->tiles[layer][s].present == 1) out.push_back({layer, s});
    }
    return out;
}

AccessibleTile* AccessibleBoard::TileInterface(TileRef t) const {
    // operator[] inserts a null pointer for a new layer and slot, and the reference lets the new
    // interface be stored in place. tiles_ is mutable because this is called from the const
    // overrides.
    AccessibleTile*& tile = tiles_[{t.layer, t.slot}];
    if (!tile) {
        tile = new AccessibleTile(const_cast<AccessibleBoard*>(this), t);
        // Registering gives the tile a unique id and hands it to Qt's cache. The destructor
        // deletes it by that id.
        QAccessible::registerAccessibleInterface(tile);
    }
    return tile;
}

// Rebuilds the tile list and searches it linearly, so the index always reflects the board as it is
// now.
int AccessibleBoard::IndexOf(TileRef t) const {
    const std::vector<TileRef> tiles = Tiles();
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i] == t) return static_cast<int>(i);
    return -1;
}

int AccessibleBoard::childCount() const { return static_cast<int>(Tiles().size()); }

QAccessibleInterface* AccessibleBoard::child(int index) const {
    const std::vector<TileRef> tiles = Tiles();
    if (index < 0 || index >= static_cast<int>(tiles.size())) return nullptr;
    return TileInterface(tiles[static_cast<size_t>(index)]);
}

// Only interfaces this board made are recognised. The answer is their tile's current position, or
// -1 once the tile is gone.
int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
    for (const auto& [key, tile] : tiles_)
        if (tile == child) return IndexOf(tile->Tile());
    return -1;
}

QAccessibleInterface* AccessibleBoard::childAt(int x, int y) const {
    const GameState* g = Source().game;
    if (!g) return nullptr;
    // x and y are screen coordinates. They are mapped into the widget and then made relative to
    // the board's origin for HitTest.
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const TileRef t = HitTest(*g, local.x() - g->boardLeft, local.y() - g->boardTop);
    return t.IsNone() ? nullptr : TileInterface(t);
}

QAccessibleInterface* AccessibleBoard::focusChild() const {
    const BoardAccessSource& s = Source();
    // Null until the widget has the focus and the cursor points at a tile still on the board.
    if (!s.game || !s.cursor || !widget()->hasFocus() || !Present(*s.game, *s.cursor)) return nullptr;
    return TileInterface(*s.cursor);
}

QString AccessibleBoard::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QCoreApplication::translate("BoardSpeech", "Board");
    if (t == QAccessible::Description && Source().game)
        return QCoreApplication::translate("BoardSpeech", "%1 tiles left").arg(Source().game->tilesLeft);
    return QAccessibleWidget::text(t);
}

// ---------------------------------------------------------------- tile

bool AccessibleTile::isValid() const { return board_ && board_->isValid() && board_->Source().game; }

QWindow* AccessibleTile::window() const { return board_ ? board_->window() : nullptr; }

QString AccessibleTile::text(QAccessible::Text t) const {
    const BoardAccessSource& s = board_->Source();
    if (!s.game || !s.tileset) return {};
    if (t == QAccessible::Name) return SpokenTile(*s.game, *s.tileset, tile_);
    return {};
}

QRect AccessibleTile::rect() const {
    const BoardAccessSource& s = board_->Source();
    QWidget* w = qobject_cast<QWidget*>(board_->object());
    // Uses IsUsedSlot rather than Present, so a removed tile still reports where it was drawn.
    // DrawnRectOf is relative to the board's origin, hence the boardLeft and boardTop offsets
    // before mapping to the screen.
    if (!s.game || !w || !IsUsedSlot(*s.game, tile_)) return {};
    const DrawnRect r = DrawnRectOf(*s.game, tile_);
    return QRect(w->mapToGlobal(QPoint(s.game->boardLeft + r.left, s.game->boardTop + r.top)), QSize(r.width, r.height));
}

QAccessible::State AccessibleTile::state() const {
    QAccessible::State st;
    const BoardAccessSource& s = board_->Source();
    // Cached interfaces outlive their tiles, so a tile no longer on the board reports invisible
    // and disabled instead of vanishing.
    if (!s.game || !Present(*s.game, tile_)) {
        st.invisible = true;
        st.disabled = true;
        return st;
    }
    QWidget* w = qobject_cast<QWidget*>(board_->object());
    st.focusable = true;
    st.selectable = true;
    st.focused = s.cursor && *s.cursor == tile_ && w && w->hasFocus();
    // Selection counts only while firstSelected is 1; firstPick alone is not enough.
    st.selected = s.game->firstSelected == 1 && s.game->firstPick == tile_;
    return st;
}

// ---------------------------------------------------------------- events

namespace board_events {

void Focus(QWidget* board, TileRef t) {
    AccessibleBoard* a = Listening(board);
    if (!a) return;
    const int index = a->IndexOf(t);
    // A tile not among the children sends nothing. The event names the board widget with the
    // child's current index.
    if (index < 0) return;
    QAccessibleEvent e(board, QAccessible::Focus);
    e.setChild(index);
    QAccessible::updateAccessibility(&e);
}

void Selection(QWidget* board, TileRef t, bool selected) {
    AccessibleBoard* a = Listening(board);
    if (!a) return;
    const int index = a->IndexOf(t);
    if (index < 0) return;
    QAccessibleEvent e(board, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    e.setChild(index);
    QAccessible::updateAccessibility(&e);
}

void Added(QWidget* board, TileRef t) {
    if (AccessibleBoard* a = Listening(board)) {
        // These events name the tile's own interface, which TileInterface creates if needed. This
        // way a tile that has just gone still has an object to report as hidden.
        QAccessibleEvent e(a->TileInterface(t), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&e);
    }
}

void Removed(QWidget* board, TileRef t) {
    if (AccessibleBoard* a = Listening(board)) {
        QAccessibleEvent e(a->TileInterface(t), QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&e);
    }
}

void Renamed(QWidget* board, TileRef t) {
    if (AccessibleBoard* a = Listening(board)) {
        QAccessibleEvent e(a->TileInterface(t), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}

}  // namespace board_events

}  // namespace tarnwick
