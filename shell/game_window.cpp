// The main window of the game. Commands arrive as ids from one QAction per menu item; timer 1
// drives the clock; the board widget is the client area the painter draws on.
#include "shell/game_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPaintEvent>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QTimerEvent>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <thread>

#include "board/rules.h"
#include "shell/announcer.h"
#include "shell/board_keys.h"
#include "shell/board_speech.h"
#include "shell/clock_title.h"
#include "shell/game_menus.h"
#include "shell/key_shortcuts.h"
#include "shell/language.h"
#include "shell/page_viewer.h"
#include "shell/settings_file.h"
#include "shell/shell_texts.h"
#include "shell/tile_height_dialog.h"
#include "shell/window_geometry.h"
#include "shell/wiring.h"

namespace tarnwick {

// While the demo runs inside its command no loop of the window runs. The demo asks between its
// steps whether a left click waits; to answer, the host pumps the queue with this filter in
// place: left presses on the board are taken and counted, key presses are held back and handed
// on in their order once a loop runs again (the demo's question or the window's own loop), and
// every other input and the clock's ticks are dropped. Paints still run.
class DemoInputFilter : public QObject {
    static bool IsClickKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

public:
    explicit DemoInputFilter(GameWindow* window) : window_(window) {}

    bool eventFilter(QObject* obj, QEvent* e) override {
        // Input reaches the top-level window object first and a widget after; it is judged at the widget.
        if (!active || obj->isWindowType()) return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (obj == window_->Board() && me->button() == Qt::LeftButton) ++leftPresses;
            return true;
        }
        case QEvent::KeyPress:
            // Space and Enter on the board click it: the demo asks whether to end, as on a click.
            if (obj == window_->Board() && IsClickKey(static_cast<QKeyEvent*>(e)->key())) {
                ++leftPresses;
                return true;
            }
            [[fallthrough]];
        case QEvent::KeyRelease:
            held.push_back({QPointer<QObject>(obj), std::unique_ptr<QEvent>(e->clone())});
            return true;
        case QEvent::ShortcutOverride:
            // Taken by the board, so that no shortcut runs a command in the middle of the demo.
            e->accept();
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        case QEvent::Timer:
            return obj == window_;
        default:
            return false;
        }
    }

    // Posts the held-back keys to where they were going.
    void Release() {
        for (auto& h : held) {
            if (h.target) QCoreApplication::postEvent(h.target, h.event.release());
        }
        held.clear();
    }

    bool active = false;
    int leftPresses = 0;

private:
    struct Held {
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
    };
    GameWindow* window_;
    std::deque<Held> held;
};

// ---------------------------------------------------------------- board widget

namespace {

// Cursors 137 (the pointer) and 138 (while the left button is down); their tip is at (1, 1).
QCursor MakeCursor(const char* resource, Qt::CursorShape fallback) {
    const QPixmap p(resource);
    return p.isNull() ? QCursor(fallback) : QCursor(p, 1, 1);
}

}  // namespace

QCursor NormalCursor() { return MakeCursor(":/tarnwick/cursor137.png", Qt::ArrowCursor); }
QCursor PressedCursor() { return MakeCursor(":/tarnwick/cursor138.png", Qt::ClosedHandCursor); }

GameBoard::GameBoard(GameWindow* window)
    : BoardView(window->State(), *window, window->CurrentTileset(), window), window_(window) {
    setObjectName("client");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(NormalCursor());
}

void GameBoard::paintEvent(QPaintEvent* e) {
    painting_ = true;
    BoardView::paintEvent(e);
    painting_ = false;
}

void GameBoard::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    window_->OnSize(e->size().width(), e->size().height());
}

QPoint GameBoard::OnBoard(const QMouseEvent* e) const {
    // The board lies at its corner in the client area; the rules see the board's own pixels.
    const GameState& g = window_->State();
    return e->position().toPoint() - QPoint(g.boardLeft, g.boardTop);
}

void GameBoard::mousePressEvent(QMouseEvent* e) {
    const QPoint p = OnBoard(e);
    if (e->button() == Qt::LeftButton)
        window_->OnLeftDown(p.x(), p.y());
    else if (e->button() == Qt::RightButton)
        window_->OnRightDown(p.x(), p.y());
}

void GameBoard::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) window_->OnLeftUp();
}

void GameBoard::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = OnBoard(e);
    window_->OnMouseMove(p.x(), p.y());
}

// ---------------------------------------------------------------- window

GameWindow::GameWindow(GameState& g, QWidget* parent) : QMainWindow(parent), g_(g) {
    setObjectName("dialog102");
    setWindowTitle(QString());
    setWindowIcon(QIcon(":/tarnwick/icon128.png"));
    resize(351, 241);  // 234 by 148 dialog units
    board_ = new GameBoard(this);
    setCentralWidget(board_);
    progress_ = new QProgressBar(board_);
    progress_->setObjectName("control1017");
    progress_->setRange(0, 100);
    progress_->setTextVisible(false);
    progress_->hide();
    geometry_ = new WindowGeometry(*this, *board_, g_, *this, prefs_);
    menus_ = new GameMenus(*this);
    menus_->Build();
    AddKeyShortcuts(*menus_);
    keys_ = new BoardKeys(g_, *this, tileset_, board_, [this] { OnLeftUp(); });
}

GameWindow::~GameWindow() {
    if (g_.mainWindow == this) g_.mainWindow = nullptr;
    board_->Painter().Release();
}

QAction* GameWindow::Action(int id) const { return menus_->Action(id); }

namespace {

// The face picture that belongs to a tileset file: its name up to the first full stop, then ".f1".
std::string FacePictureName(const std::string& tilesetFile) {
    return tilesetFile.substr(0, tilesetFile.find('.')) + ".f1";
}

bool IsRegularFile(const char* name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(name, ec);
}

}  // namespace

bool GameWindow::StartUp() {
    timerId_ = startTimer(1000);
    // The first game starts with "newgame.wav": the audio device is opened and the sound read
    // while the file lists, the settings and the window are made, not after them.
    if (g_.soundOn == 1) wiring::PrepareSound(SoundNewGame);

    if (!BuildFileLists(lists_, *this, ".")) {
        ShowMessage(MsgFatalNoFiles, CaptionFatal, MessageButtons::Ok, MessageOwner::MainWindow);
        EndRun(-1);
        return false;
    }
    menus_->InsertFileEntries(lists_);

    CopyPath(g_.layoutPath, lists_.layouts.files[0].c_str());
    CopyPath(g_.tilesetPath, lists_.tilesets.files[0].c_str());
    // The face picture follows the tileset, so a first start without a settings record has one.
    CopyPath(g_.tilesetImagePath, FacePictureName(lists_.tilesets.files[0]).c_str());
    CopyPath(g_.backgroundPath, lists_.backgrounds.Count() > 0 ? lists_.backgrounds.files[0].c_str() : "");

    for (auto& layer : g_.tiles)
        for (TileSlot& s : layer) s.present = 0;
    g_.mainWindow = this;

    ReadSettings(g_, lists_.LayoutName(g_.layoutIndex));
    if (g_.tilesetImagePath[0] == '\0') CopyPath(g_.tilesetImagePath, FacePictureName(g_.tilesetPath).c_str());
    // A record may name a tileset, or a face picture, that is no longer here: the game then
    // plays with the first tileset, without a word. The record stays as it is until the player
    // next changes an option.
    if (g_.tilesetPath[0] == '\0' || !IsRegularFile(g_.tilesetPath) || !IsRegularFile(g_.tilesetImagePath)) {
        CopyPath(g_.tilesetPath, lists_.tilesets.files[0].c_str());
        CopyPath(g_.tilesetImagePath, FacePictureName(lists_.tilesets.files[0]).c_str());
    }
    if (g_.backgroundPath[0] == '\0' && lists_.backgrounds.Count() > 0)
        CopyPath(g_.backgroundPath, lists_.backgrounds.files[0].c_str());
    // Where the board will be wider than 1024 device pixels the large "@2x" background and face
    // pictures decode on another core while the window is made and shown.
    board_->Painter().DecodeAhead(g_.backgroundPath, g_.tilesetImagePath, board_->devicePixelRatioF(),
                                  geometry_->ExpectedBoardWidth());

    const QByteArray cwd = QDir::currentPath().toLocal8Bit().left(512);
    std::snprintf(g_.startDirectory, sizeof g_.startDirectory, "%s", cwd.constData());

    geometry_->Open();

    NewGame();

    menus_->SetDifficultyChecks(g_.difficulty);
    menus_->CheckMatching(lists_.tilesets, g_.tilesetPath);
    menus_->CheckMatching(lists_.backgrounds, g_.backgroundPath);
    MarkNewGameShortcut(*menus_, lists_, g_.layoutIndex);
    return true;
}

int GameWindow::Run() {
    if (!StartUp()) return -1;
    if (result_ != -2) return result_;
    QEventLoop loop;
    loop_ = &loop;
    const int r = loop.exec();
    loop_ = nullptr;
    return r;
}

void GameWindow::EndRun(int result) {
    if (result_ != -2) return;
    if (result != -1 && isVisible()) geometry_->Remember();
    result_ = result;
    if (loop_) loop_->exit(result);
    hide();
}

void GameWindow::NewGame() {
    const int i = g_.layoutIndex - 1;
    if (i < 0 || i >= lists_.layouts.Count()) return;
    wiring::StartNewGame(g_, *this, tileset_, lists_.layouts.files[static_cast<size_t>(i)]);
}

void GameWindow::WriteCurrentSettings() { WriteSettings(g_, lists_.LayoutName(g_.layoutIndex), *this); }

void GameWindow::PlayIfOn(const char* file) {
    if (g_.soundOn == 1) PlaySound(file);
}

// ---------------------------------------------------------------- commands

void GameWindow::OnCommand(int id) {
    RunAsCommand([this, id] {
        if (!RunFileListCommand(id)) RunCommand(id);
    });
}

void GameWindow::RunAsCommand(const std::function<void()>& handler) {
    ++commandDepth_;
    handler();
    --commandDepth_;
    keys_->Follow();
    MarkNewGameShortcut(*menus_, lists_, g_.layoutIndex);
    if (commandDepth_ == 0) EndDemoInput();
}

bool GameWindow::RunFileListCommand(int id) {
    if (lists_.tilesets.Owns(id)) {
        const std::string& file = lists_.tilesets.files[static_cast<size_t>(id - lists_.tilesets.firstId)];
        CopyPath(g_.tilesetPath, file.c_str());
        CopyPath(g_.tilesetImagePath, FacePictureName(file).c_str());
        wiring::ReadTileset(tileset_, *this, file);
        PlayIfOn(SoundChangeTileset);
        menus_->CheckOnly(lists_.tilesets, id);
        g_.boardImageStale = 1;
        WriteCurrentSettings();
    } else if (lists_.layouts.Owns(id)) {
        const int i = id - lists_.layouts.firstId;
        wiring::StartChosenLayout(g_, *this, tileset_, lists_.layouts.files[static_cast<size_t>(i)], i + 1);
    } else if (lists_.backgrounds.Owns(id)) {
        const std::string& file = lists_.backgrounds.files[static_cast<size_t>(id - lists_.backgrounds.firstId)];
        CopyPath(g_.backgroundPath, file.c_str());
        PlayIfOn(SoundChangeBackground);
        menus_->CheckOnly(lists_.backgrounds, id);
        WriteCurrentSettings();
        g_.boardImageStale = 1;
    } else {
        return false;
    }
    Repaint();
    return true;
}

void GameWindow::ChooseDifficulty(int level) {
    static const char* const sounds[] = {SoundEasy, SoundMedium, SoundDifficult};
    PlayIfOn(sounds[level - 1]);
    g_.difficulty = level;
    menus_->SetDifficultyChecks(level);
    if (g_.gameStarted == 1) NewGame();
    WriteCurrentSettings();
}

void GameWindow::RunCommand(int id) {
    switch (id) {
    case cmd::Training: wiring::StartTraining(g_, *this); break;
    case cmd::DemoFast:
    case cmd::DemoNormal:
    case cmd::DemoSlow: wiring::RunDemoAtSpeed(g_, *this, id); break;
    case cmd::Demo: wiring::RunDemo(g_, *this); break;
    case cmd::Restart: wiring::Restart(g_, *this); break;
    case cmd::SaveGame: wiring::SaveGame(g_, *this, tileset_, this); break;
    case cmd::LoadGame: wiring::LoadGame(g_, *this, tileset_, this); break;
    case cmd::Exit: EndRun(1); break;
    case cmd::Hint: wiring::Hint(g_, *this, this); break;
    case cmd::Easy: ChooseDifficulty(1); break;
    case cmd::Medium: ChooseDifficulty(2); break;
    case cmd::Difficult: ChooseDifficulty(3); break;
    case cmd::Sound:
        g_.soundOn = g_.soundOn == 1 ? 0 : 1;
        Action(cmd::Sound)->setChecked(g_.soundOn == 1);
        break;
    case cmd::NoBackground:
        g_.backgroundPath[0] = '\0';
        g_.boardImageStale = 1;
        g_.fullRedraw = 1;
        Repaint();
        break;
    case cmd::TileHeight:
        g_.layerShift = RunTileHeightDialog(g_.layerShift, this);
        g_.boardImageStale = 1;
        Repaint();
        break;
    case cmd::ShadowColor: {
        const QColor c = QColorDialog::getColor(Qt::black, nullptr);
        if (c.isValid())
            g_.shadowColor = Rgb{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                                 static_cast<uint8_t>(c.blue())};
        g_.shadowColorChanged = 1;
        g_.boardImageStale = 1;
        Repaint();
        break;
    }
    case cmd::ClearScores: wiring::ClearAllScores(*this); break;
    case cmd::Undo: wiring::Undo(g_, *this); break;
    case cmd::HallOfFame:
        PlayIfOn(SoundHallOfFame);
        wiring::HallOfFame(g_, *this, this);
        break;
    case cmd::Pause: {
        PlayIfOn(SoundPause);
        g_.paused = g_.paused == 1 ? 0 : 1;
        const int stale = g_.boardImageStale;
        g_.boardImageStale = 1;
        Repaint();
        g_.boardImageStale = stale;
        break;
    }
    case cmd::About:
        PlayIfOn(SoundAbout);
        ShowPage(AboutPage);
        break;
    case cmd::Help: ShowPage(HelpPage); break;
    case cmd::ShowProgress: ShowDealProgress(); break;
    case cmd::StepProgress: StepDealProgress(); break;
    case cmd::HideProgress: HideDealProgress(); break;
    case cmd::RedrawProgress: RedrawDealProgress(); break;
    default: break;  // the ids without an effect
    }
}

void GameWindow::ShowPage(const char* page) {
    const QDir here = QDir::current();
    RunPageViewer(here.absoluteFilePath(LocalizedPage(here.path(), QString::fromLatin1(page))), this);
}

// ---------------------------------------------------------------- clock, size, input

void GameWindow::timerEvent(QTimerEvent* e) {
    if (e->timerId() == timerId_)
        OnTick();
    else
        QMainWindow::timerEvent(e);
}

void GameWindow::OnTick() {
    std::string title;
    if (!ClockTick(g_, lists_.LayoutName(g_.layoutIndex), [this] { Repaint(); }, title)) return;
    g_.titleUpdating = 1;
    setWindowTitle(QString::fromStdString(title));
    g_.titleUpdating = 0;
}

void GameWindow::OnSize(int w, int h) { geometry_->OnClientSize(w, h); }

void GameWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && g_.demoRunning == 1) {
        g_.demoRunning = 0;
        Repaint();
    }
    // Neither Enter nor Escape closes the window.
    e->accept();
}

void GameWindow::closeEvent(QCloseEvent* e) {
    if (commandDepth_ > 0 && g_.demoRunning == 1) {
        // The demo owns the thread; the close waits until it has ended.
        closeDeferred_ = true;
        e->ignore();
        return;
    }
    e->accept();
    EndRun(0);
}

void GameWindow::OnLeftDown(int x, int y) {
    keys_->MouseClicked();
    wiring::BoardClick(g_, *this, x, y);
    keys_->Follow();
}

void GameWindow::OnLeftUp() {
    g_.mouseDown = 0;
    board_->setCursor(NormalCursor());
}

void GameWindow::OnRightDown(int x, int y) {
    if (g_.gameStarted == 0) {
        ShowMessage(MsgStartAGame, AppName(), MessageButtons::Ok, MessageOwner::MainWindow);
        return;
    }
    g_.zoomPointX = x;
    g_.zoomPointY = y;
    g_.zoomTile = HitTest(g_, x, y);
    wiring::ShowTileZoom(g_, tileset_, board_);
}

void GameWindow::OnMouseMove(int x, int y) {
    PointerMoved(g_, x, y, [this] { Repaint(); });
}

// ---------------------------------------------------------------- host

MessageAnswer GameWindow::ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                                      MessageOwner owner) {
    // What the event announced is spoken before the box takes the reader's attention.
    Announcer::Of(this)->Flush();
    QMessageBox box(owner == MessageOwner::MainWindow ? this : nullptr);
    box.setWindowTitle(ShownMessage(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(ShownMessage(text));
    box.setIcon(QMessageBox::NoIcon);
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    // A question asked during the demo runs a loop of its own: input flows normally inside it.
    const bool filtering = demoFilter_ && demoFilter_->active;
    if (filtering) {
        demoFilter_->active = false;
        demoFilter_->Release();
    }
    const int r = box.exec();
    if (filtering) demoFilter_->active = true;
    switch (r) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Ok;
    }
}

void GameWindow::PlaySound(const std::string& file) { wiring::PlaySound(file); }

void GameWindow::Repaint() {
    // A redraw asked for while a paint waits in a message box is queued; a paint cannot nest.
    if (board_->Painting())
        board_->update();
    else
        board_->repaint();
}

void GameWindow::ShowDealProgress() {
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progressStep_ = 2;
    progress_->setGeometry(g_.boardLeft + (g_.boardWidth - 300) / 2, g_.boardTop + (g_.boardHeight - 30) / 2, 300, 30);
    progress_->show();
    Repaint();
    progress_->show();
}

void GameWindow::StepDealProgress() {
    // A full bar stays full; only a step that moves it is drawn.
    const int next = std::min(progress_->maximum(), progress_->value() + progressStep_);
    if (next == progress_->value()) return;
    progress_->setValue(next);
    progress_->repaint();
}

void GameWindow::HideDealProgress() { progress_->hide(); }

void GameWindow::RedrawDealProgress() { progress_->repaint(); }

uint32_t GameWindow::Ticks() {
    if (tickSource_) return tickSource_();
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void GameWindow::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool GameWindow::TakeWaitingLeftClick() {
    if (!demoFilter_) {
        demoFilter_ = new DemoInputFilter(this);
        qApp->installEventFilter(demoFilter_);
    }
    demoFilter_->active = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (demoFilter_->leftPresses > 0) {
        --demoFilter_->leftPresses;
        return true;
    }
    return false;
}

void GameWindow::EndDemoInput() {
    if (demoFilter_) {
        qApp->removeEventFilter(demoFilter_);
        demoFilter_->active = false;
        demoFilter_->Release();
        delete demoFilter_;
        demoFilter_ = nullptr;
    }
    if (closeDeferred_) {
        closeDeferred_ = false;
        close();
    }
}

void GameWindow::SetPressedCursor() {
    g_.mouseDown = 1;
    board_->setCursor(PressedCursor());
}

void GameWindow::Tell(BoardNews news, const TileRef& a, const TileRef& b) {
    SpeakNews(this, g_, tileset_, news, a, b);
}

void GameWindow::EndOfGame(GameState& g) { wiring::EndOfGame(g, *this, this, lists_.LayoutName(g.layoutIndex)); }

}  // namespace tarnwick
