// The main window: start-up, clock and title, mouse and keys, the command table, and the host
// through which the rules reach the screen, the speaker and the clock. The menu bar lives in
// game_menus.h, the size and state of the window in window_geometry.h.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "board/tileset.h"
#include "render/board_view.h"
#include "shell/file_lists.h"
#include "shell/preferences.h"

class QAction;
class QCursor;
class QEventLoop;
class QProgressBar;

namespace tarnwick {

class GameWindow;
class GameMenus;
class WindowGeometry;
class DemoInputFilter;

QCursor NormalCursor();
QCursor PressedCursor();

// The client area: the painter's board widget, handing size and mouse to the window.
class GameBoard : public BoardView {
    Q_OBJECT

public:
    explicit GameBoard(GameWindow* window);
    bool Painting() const { return painting_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QPoint OnBoard(const QMouseEvent* e) const;

    GameWindow* window_;
    bool painting_ = false;
};

class GameWindow : public QMainWindow, public GameHost {
    Q_OBJECT

public:
    explicit GameWindow(GameState& g, QWidget* parent = nullptr);
    ~GameWindow() override;

    // The start-up steps up to the first deal and its check marks; false after a fatal error
    // (the run result is then -1).
    bool StartUp();
    // Start-up, then the window's own loop until Exit (1) or close (0); -1 after a fatal start-up.
    int Run();

    // Every menu command, by id; the file-list ranges first.
    void OnCommand(int id);
    // Runs a menu item's handler as a command runs: input during the demo is held back until
    // the outermost command has ended.
    void RunAsCommand(const std::function<void()>& handler);
    // Timer 1.
    void OnTick();
    // Client-area size change: the board is placed in the client area (window_geometry.h).
    void OnSize(int w, int h);

    GameState& State() { return g_; }
    const FileLists& Lists() const { return lists_; }
    // The additions' preferences file "tarnwick.ini", read when the window is made.
    Preferences& Prefs() { return prefs_; }
    Tileset& CurrentTileset() { return tileset_; }
    QAction* Action(int id) const;
    GameMenus& Menus() const { return *menus_; }
    WindowGeometry& Geometry() const { return *geometry_; }
    GameBoard* Board() const { return board_; }
    QProgressBar* DealProgress() const { return progress_; }
    // The result the window's run ended with; -2 while it has not ended.
    int RunResult() const { return result_; }
    int ClockTimerId() const { return timerId_; }
    // Replaces the system tick count (tests drive the clock themselves).
    void SetTickSource(std::function<uint32_t()> source) { tickSource_ = std::move(source); }

    // GameHost.
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                              MessageOwner owner) override;
    void PlaySound(const std::string& file) override;
    void Repaint() override;
    void ShowDealProgress() override;
    void StepDealProgress() override;
    void HideDealProgress() override;
    void RedrawDealProgress();
    uint32_t Ticks() override;
    void Sleep(uint32_t ms) override;
    bool TakeWaitingLeftClick() override;
    void SetPressedCursor() override;
    void EndOfGame(GameState& g) override;

    // Mouse input of the client area.
    void OnLeftDown(int x, int y);
    void OnLeftUp();
    void OnRightDown(int x, int y);
    void OnMouseMove(int x, int y);

protected:
    void timerEvent(QTimerEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void RunCommand(int id);
    bool RunFileListCommand(int id);
    void ChooseDifficulty(int level);
    void NewGame();
    void WriteCurrentSettings();
    void PlayIfOn(const char* file);
    void ShowPage(const char* page);
    void EndRun(int result);
    void EndDemoInput();

    GameState& g_;
    Tileset tileset_;
    FileLists lists_;
    Preferences prefs_;
    GameBoard* board_ = nullptr;
    QProgressBar* progress_ = nullptr;
    GameMenus* menus_ = nullptr;
    WindowGeometry* geometry_ = nullptr;
    int timerId_ = 0;
    int progressStep_ = 2;
    int result_ = -2;
    QPointer<QEventLoop> loop_;
    DemoInputFilter* demoFilter_ = nullptr;
    bool closeDeferred_ = false;
    int commandDepth_ = 0;
    std::function<uint32_t()> tickSource_;
};

}  // namespace tarnwick
