// The lost-board warning and the safe hints' option: judging the board on a worker thread after
// each change shown, and the notice over the board.
#include "shell/lost_board_watch.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <memory>

#include "shell/announcer.h"
#include "shell/game_menus.h"
#include "shell/game_window.h"
#include "shell/language.h"

namespace tarnwick {

namespace {

constexpr const char* WatchName = "lostBoardWatch";
constexpr int NoticeMargin = 8;

// What identifies the board as the player sees it: the tiles still on it with their faces and
// places, and how far the undo history reaches (the undo count depends on it).
uint64_t BoardKey(const GameState& g) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int64_t v) {
        h ^= static_cast<uint64_t>(v);
        h *= 1099511628211ull;
    };
    mix(g.gameStarted);
    mix(g.undoCount);
    const int layers = std::clamp(g.layerCount, 0, MaxLayers);
    mix(layers);
    for (int l = 0; l < layers; ++l) {
        const int count = std::clamp(g.layerTileCount[l], 0, MaxSlotsPerLayer);
        mix(count);
        for (int s = 0; s < count; ++s) {
            const TileSlot& t = g.tiles[l][s];
            mix(t.present);
            mix(t.face);
            mix(t.x);
            mix(t.y);
        }
    }
    return h;
}

}  // namespace

LostBoardWatch::LostBoardWatch(GameWindow& window)
    : QObject(&window), window_(window), g_(window.State()), board_(window.Board()) {
    setObjectName(WatchName);
    warn_ = window.Prefs().Flag(Group, WarnKey, false);
    safeHints_ = window.Prefs().Flag(Group, SafeHintsKey, false);
    pool_.setMaxThreadCount(1);

    notice_ = new QLabel(board_);
    notice_->setObjectName("lostBoardNotice");
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setTextFormat(Qt::PlainText);
    notice_->setFocusPolicy(Qt::NoFocus);
    // The tiles under it stay clickable.
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // White on near-black: a contrast of about 18 to 1 whatever lies under it.
    notice_->setStyleSheet(QStringLiteral("QLabel { background-color: #141414; color: #ffffff; "
                                          "border: 2px solid #f2c230; border-radius: 4px; padding: 6px 12px; }"));
    QFont f = notice_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    notice_->setFont(f);
    notice_->hide();
    board_->installEventFilter(this);
}

LostBoardWatch::~LostBoardWatch() {
    // A check still running finds its board outdated and ends without a word.
    ++generation_;
    pool_.waitForDone();
    delete notice_;
}

LostBoardWatch* LostBoardWatch::Of(QObject* window) {
    return window ? window->findChild<LostBoardWatch*>(WatchName, Qt::FindDirectChildrenOnly) : nullptr;
}

bool LostBoardWatch::SafeHintsOn(QObject* window) {
    const LostBoardWatch* w = Of(window);
    return w && w->SafeHints();
}

void LostBoardWatch::AddMenuItems(GameMenus& menus, QMenu* menu) {
    warnItem_ = menus.AddItem(menu, MenuText::tr("Warn When the Board Is Lost"),
                              [this] { SetWarning(warnItem_->isChecked()); }, {}, true);
    warnItem_->setChecked(warn_);
    safeItem_ = menus.AddItem(menu, MenuText::tr("Safe Hints"), [this] { SetSafeHints(safeItem_->isChecked()); },
                              {}, true);
    safeItem_->setChecked(safeHints_);
}

void LostBoardWatch::SetWarning(bool on) {
    warn_ = on;
    if (warnItem_) warnItem_->setChecked(on);
    window_.Prefs().SetFlag(Group, WarnKey, on);
    // Either way what was judged before no longer counts; switched on, the next frame is judged.
    ++generation_;
    haveKey_ = false;
    lost_ = false;
    Place();
    if (on) board_->update();
}

void LostBoardWatch::SetSafeHints(bool on) {
    safeHints_ = on;
    if (safeItem_) safeItem_->setChecked(on);
    window_.Prefs().SetFlag(Group, SafeHintsKey, on);
}

QString LostBoardWatch::NoticeText(int32_t undos) {
    if (undos == 1) return tr("This board can no longer be cleared. Undo one pair to get back to a board that can.");
    if (undos > 1)
        return tr("This board can no longer be cleared. Undo %1 pairs to get back to a board that can.").arg(undos);
    return tr("This board can no longer be cleared. Restart the game or start a new one.");
}

bool LostBoardWatch::eventFilter(QObject* watched, QEvent* e) {
    if (watched == board_ && warn_ && !placeQueued_ && (e->type() == QEvent::Paint || e->type() == QEvent::Resize)) {
        // Runs once the frame being painted is on the screen.
        placeQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                placeQueued_ = false;
                BoardShown();
                Place();
            },
            Qt::QueuedConnection);
    }
    return false;
}

void LostBoardWatch::BoardShown() {
    if (!warn_ || g_.gameStarted == 0 || g_.demoRunning == 1 || g_.trainingActive == 1) return;
    const uint64_t key = BoardKey(g_);
    if (haveKey_ && key == lastKey_) return;
    haveKey_ = true;
    lastKey_ = key;
    const uint64_t generation = ++generation_;
    auto board = std::make_shared<const GameState>(g_);
    judged_ = board;
    ++running_;
    pool_.start([this, board, generation] {
        struct Ended {
            std::atomic<int>& running;
            ~Ended() { --running; }
        } ended{running_};
        if (generation_.load() != generation) return;
        const BoardOutlook outlook = JudgeBoard(*board, OutlookBudget);
        int32_t undos = -1;
        if (outlook == BoardOutlook::Lost && generation_.load() == generation)
            undos = UndosToClearable(*board, OutlookBudget);
        // Outdated meanwhile (or the watch is going): nothing to hand back.
        if (generation_.load() != generation) return;
        QMetaObject::invokeMethod(
            this, [this, generation, outlook, undos] { TakeResult(generation, outlook, undos); },
            Qt::QueuedConnection);
    });
}

void LostBoardWatch::TakeResult(uint64_t generation, BoardOutlook outlook, int32_t undos) {
    if (generation != generation_.load() || !warn_) return;
    const bool wasLost = lost_;
    // A board the budget could not decide is still known lost when it follows the last board
    // proven lost; otherwise over budget counts as not lost: nothing is said.
    if (outlook == BoardOutlook::Unknown && judged_ && FollowsLostBoard(*judged_, undos))
        outlook = BoardOutlook::Lost;
    lost_ = outlook == BoardOutlook::Lost;
    undos_ = undos;
    if (lost_ && judged_) {
        lostKnown_ = true;
        lostKey_ = BoardKey(*judged_);
        lostHistory_ = judged_->undoCount;
        lostUndos_ = undos;
    }
    Place();
    if (lost_ && !wasLost) Announce(&window_, NoticeText(undos));
}

bool LostBoardWatch::FollowsLostBoard(const GameState& board, int32_t& undos) const {
    if (!lostKnown_ || board.undoCount < lostHistory_ || board.undoCount > MaxTiles) return false;
    // The board with every pair taken since the lost one put back must be that board.
    auto copy = std::make_unique<GameState>(board);
    for (int32_t i = lostHistory_; i < board.undoCount; ++i) {
        const TileRef t = copy->undoHistory[static_cast<size_t>(i)];
        if (IsUsedSlot(*copy, t) && copy->At(t).present == 0) copy->At(t).present = 1;
    }
    copy->undoCount = lostHistory_;
    if (BoardKey(*copy) != lostKey_) return false;
    undos = lostUndos_ < 0 ? -1 : lostUndos_ + (board.undoCount - lostHistory_) / 2;
    return true;
}

void LostBoardWatch::Place() {
    const bool show = warn_ && lost_ && g_.gameStarted == 1 && g_.paused == 0 && g_.demoRunning == 0 &&
                      g_.trainingActive == 0 && g_.boardWidth > 0;
    if (!show) {
        notice_->hide();
        return;
    }
    notice_->setText(NoticeText(undos_));
    // Near the board's lower edge, across most of its width; wrapped onto more lines when narrow.
    const int width = std::max(1, std::min(g_.boardWidth - 2 * NoticeMargin, notice_->fontMetrics().averageCharWidth() * 70));
    const int height = notice_->heightForWidth(width);
    notice_->setGeometry(g_.boardLeft + (g_.boardWidth - width) / 2,
                         g_.boardTop + g_.boardHeight - NoticeMargin - height, width, height);
    notice_->show();
    notice_->raise();
}

void LostBoardWatch::Settle() {
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        pool_.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

}  // namespace tarnwick
