// The solver on the player's side, two options of the Options menu kept in the preferences'
// [solver] group, both off by default:
//
// "Warn When the Board Is Lost": whenever the board on screen has changed (a pair taken, an undo,
// a restart, a load, a new game), it is judged on a worker thread once the frame is shown, so the
// click itself never waits. When it is proven that no order clears it, a notice over the board
// says so, with how many undos lead back to a board that could still be cleared, and it is spoken
// once. A result for a board that has changed since is dropped; a board the solver cannot decide
// within its budget says nothing, unless it follows the last board proven lost by pairs taken
// since (taking pairs never makes a lost board clearable). The notice goes when a later board can
// be cleared again.
//
// "Safe Hints": "Get Hint" marks a pair after which the board can still be cleared (SafeHint in
// board/commands.h); with the option off the hint is the plain one.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <memory>

#include "board/board_outlook.h"
#include "board/game_state.h"

class QAction;
class QMenu;
class QWidget;

namespace tarnwick {

class GameWindow;
class GameMenus;

class LostBoardWatch : public QObject {
    Q_OBJECT

public:
    static constexpr const char* Group = "solver";
    static constexpr const char* WarnKey = "warnWhenLost";
    static constexpr const char* SafeHintsKey = "safeHints";

    // Reads both options from the window's preferences and watches the window's board.
    explicit LostBoardWatch(GameWindow& window);
    ~LostBoardWatch() override;

    // The watch of `window`, or null where there is none.
    static LostBoardWatch* Of(QObject* window);
    // True when `window` has a watch with safe hints on.
    static bool SafeHintsOn(QObject* window);

    // The two check items, at the end of `menu`.
    void AddMenuItems(GameMenus& menus, QMenu* menu);

    bool Warning() const { return warn_; }
    bool SafeHints() const { return safeHints_; }
    // Turn an option on or off and remember it in the preferences.
    void SetWarning(bool on);
    void SetSafeHints(bool on);

    // The notice over the board (hidden when nothing is to be said).
    QLabel* Notice() const { return notice_; }
    // The notice's text for a lost board with `undos` undos back to a clearable one (-1: none).
    static QString NoticeText(int32_t undos);

    // Waits until every check started has ended and its result has been taken in (tests, tools).
    void Settle();
    // True while a check started is still queued or running; never waits.
    bool Checking() const { return running_.load() > 0; }
    // The number of the board judged last started; a result carrying another number is dropped.
    uint64_t Generation() const { return generation_.load(); }
    // A check's result as it arrives from the worker.
    void TakeResult(uint64_t generation, BoardOutlook outlook, int32_t undos);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Starts a check of the board when it differs from the one judged last.
    void BoardShown();
    // Shows or hides the notice for the last result and the state of the game.
    void Place();
    // True when `board` is the last board proven lost or one reached from it by taking pairs
    // (which cannot make a lost board clearable); `undos` is then its count of undos back.
    bool FollowsLostBoard(const GameState& board, int32_t& undos) const;

    GameWindow& window_;
    GameState& g_;
    QWidget* board_;
    QPointer<QLabel> notice_;  // a child of the board, gone with the watch
    QAction* warnItem_ = nullptr;
    QAction* safeItem_ = nullptr;
    bool warn_ = false;
    bool safeHints_ = false;
    uint64_t lastKey_ = 0;
    bool haveKey_ = false;
    std::atomic<uint64_t> generation_{0};
    // The last result taken in: lost (with its undo count) or not.
    bool lost_ = false;
    int32_t undos_ = -1;
    // The board of the check started last, and the last board proven lost (its key, how far its
    // undo history reached, its undo count back).
    std::shared_ptr<const GameState> judged_;
    bool lostKnown_ = false;
    uint64_t lostKey_ = 0;
    int32_t lostHistory_ = 0;
    int32_t lostUndos_ = -1;
    bool placeQueued_ = false;
    std::atomic<int> running_{0};  // checks started and not yet ended
    QThreadPool pool_;
};

}  // namespace tarnwick
