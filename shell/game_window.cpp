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
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPaintEvent>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QTimerEvent>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <thread>

#include "board/rules.h"
#include "shell/clock_title.h"
#include "shell/language.h"
#include "shell/page_viewer.h"
#include "shell/settings_file.h"
#include "shell/shell_texts.h"
#include "shell/tile_height_dialog.h"
#include "shell/wiring.h"

namespace tarnwick {

// While the demo runs inside its command no loop of the window runs. The demo asks between its
// steps whether a left click waits; to answer, the host pumps the queue with this filter in
// place: left presses on the board are taken and counted, key presses are held back and handed
// on in their order once a loop runs again (the demo's question or the window's own loop), and
// every other input and the clock's ticks are dropped. Paints still run.
class DemoInputFilter : public QObject {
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
        case QEvent::KeyRelease:
            held.push_back({QPointer<QObject>(obj), std::unique_ptr<QEvent>(e->clone())});
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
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

void GameBoard::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton)
        window_->OnLeftDown(p.x(), p.y());
    else if (e->button() == Qt::RightButton)
        window_->OnRightDown(p.x(), p.y());
}

void GameBoard::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) window_->OnLeftUp();
}

void GameBoard::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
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
    BuildMenu();
}

GameWindow::~GameWindow() {
    if (g_.mainWindow == this) g_.mainWindow = nullptr;
    board_->Painter().Release();
}

QAction* GameWindow::AddCommand(QMenu* menu, const QString& text, int id, bool checkable) {
    auto* a = new QAction(text, this);
    a->setData(id);
    a->setCheckable(checkable);
    if (menu)
        menu->addAction(a);
    else
        menuBar()->addAction(a);
    connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    actions_[id] = a;
    return a;
}

void GameWindow::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);

    gameMenu_ = bar->addMenu(MenuText::tr("&Game"));
    gameSeparator_ = gameMenu_->addSeparator();
    AddCommand(gameMenu_, MenuText::tr("&Training"), cmd::Training);
    QMenu* demo = gameMenu_->addMenu(MenuText::tr("Demo"));
    AddCommand(demo, MenuText::tr("_&FAST demo 1/10 s"), cmd::DemoFast);
    AddCommand(demo, MenuText::tr("&NORMAL demo 1/2 s"), cmd::DemoNormal);
    AddCommand(demo, MenuText::tr("SLO&W_ demo 1 s"), cmd::DemoSlow);
    AddCommand(gameMenu_, MenuText::tr("&Restart game"), cmd::Restart);
    gameMenu_->addSeparator();
    AddCommand(gameMenu_, MenuText::tr("&Save game"), cmd::SaveGame);
    AddCommand(gameMenu_, MenuText::tr("&LoadGame"), cmd::LoadGame);
    gameMenu_->addSeparator();
    AddCommand(gameMenu_, MenuText::tr("&Exit"), cmd::Exit);

    AddCommand(nullptr, MenuText::tr("Get Hin&t"), cmd::Hint);

    QMenu* options = bar->addMenu(MenuText::tr("&Options"));
    QMenu* level = options->addMenu(MenuText::tr("&Difficulty level"));
    AddCommand(level, MenuText::tr("&Easy"), cmd::Easy, true)->setChecked(true);
    AddCommand(level, MenuText::tr("&Medium"), cmd::Medium, true);
    AddCommand(level, MenuText::tr("&Difficult"), cmd::Difficult, true);
    tilesetMenu_ = options->addMenu(MenuText::tr("&Tileset"));
    tilesetSeparator_ = tilesetMenu_->addSeparator();
    backgroundMenu_ = options->addMenu(MenuText::tr("&Background"));
    backgroundSeparator_ = backgroundMenu_->addSeparator();
    AddCommand(backgroundMenu_, MenuText::tr("&None"), cmd::NoBackground);
    AddCommand(options, MenuText::tr("&Sound on/off"), cmd::Sound, true)->setChecked(true);
    AddCommand(options, MenuText::tr("Tiles &Height"), cmd::TileHeight);
    AddCommand(options, MenuText::tr("Shado&w color"), cmd::ShadowColor);
    AddCommand(options, MenuText::tr("&Clear all scores"), cmd::ClearScores);

    AddCommand(nullptr, MenuText::tr("&Undo"), cmd::Undo);
    AddCommand(nullptr, MenuText::tr("Hall of &Fame"), cmd::HallOfFame);
    AddCommand(nullptr, MenuText::tr("&Pause"), cmd::Pause);
    AddCommand(nullptr, MenuText::tr("&About"), cmd::About);
    AddCommand(nullptr, MenuText::tr("&Help"), cmd::Help);
}

void GameWindow::InsertFileEntries() {
    // Entry i of a kind stands at position i of its menu, above what the menu already holds.
    auto insert = [this](QMenu* menu, QAction* before, const FileList& list, bool checkable) {
        for (int i = 0; i < list.Count(); ++i) {
            const int id = list.firstId + i;
            auto* a = new QAction(QString::fromStdString(list.captions[static_cast<size_t>(i)]), this);
            a->setData(id);
            a->setCheckable(checkable);
            menu->insertAction(before, a);
            connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
            actions_[id] = a;
        }
    };
    insert(tilesetMenu_, tilesetSeparator_, lists_.tilesets, true);
    insert(gameMenu_, gameSeparator_, lists_.layouts, false);
    insert(backgroundMenu_, backgroundSeparator_, lists_.backgrounds, true);
}

QAction* GameWindow::Action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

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
    InsertFileEntries();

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
    // On a scaled screen the large "@2x" background and face pictures decode on another core
    // while the window is made and shown.
    board_->Painter().DecodeAhead(g_.backgroundPath, g_.tilesetImagePath, board_->devicePixelRatioF());

    const QByteArray cwd = QDir::currentPath().toLocal8Bit().left(512);
    std::snprintf(g_.startDirectory, sizeof g_.startDirectory, "%s", cwd.constData());

    // Without a window manager a maximize request does nothing, so the window asks for the
    // screen's whole work area itself first.
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    // A Wayland compositor holds a maximized window to the size it configured: a buffer of the
    // design size drawn while maximized is a protocol error that ends the connection. There the
    // window opens unmaximized at the work area's size, so the size rule can shrink it as it must.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        show();
    else
        showMaximized();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    NewGame();

    SetDifficultyChecks(g_.difficulty);
    CheckMatching(lists_.tilesets, g_.tilesetPath);
    CheckMatching(lists_.backgrounds, g_.backgroundPath);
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

void GameWindow::SetDifficultyChecks(int level) {
    if (level < 1 || level > 3) return;
    Action(cmd::Easy)->setChecked(level == 1);
    Action(cmd::Medium)->setChecked(level == 2);
    Action(cmd::Difficult)->setChecked(level == 3);
}

void GameWindow::CheckOnly(const FileList& list, int id) {
    for (int i = 0; i < list.Count(); ++i) Action(list.firstId + i)->setChecked(list.firstId + i == id);
}

void GameWindow::CheckMatching(const FileList& list, const char* path) {
    const QString wanted = QString::fromLocal8Bit(path);
    for (int i = 0; i < list.Count(); ++i) {
        if (QString::fromStdString(list.files[static_cast<size_t>(i)]).compare(wanted, Qt::CaseInsensitive) == 0) {
            Action(list.firstId + i)->setChecked(true);
            return;
        }
    }
}

// ---------------------------------------------------------------- commands

void GameWindow::OnCommand(int id) {
    ++commandDepth_;
    if (!RunFileListCommand(id)) RunCommand(id);
    --commandDepth_;
    if (commandDepth_ == 0) EndDemoInput();
}

bool GameWindow::RunFileListCommand(int id) {
    if (lists_.tilesets.Owns(id)) {
        const std::string& file = lists_.tilesets.files[static_cast<size_t>(id - lists_.tilesets.firstId)];
        CopyPath(g_.tilesetPath, file.c_str());
        CopyPath(g_.tilesetImagePath, FacePictureName(file).c_str());
        wiring::ReadTileset(tileset_, *this, file);
        PlayIfOn(SoundChangeTileset);
        CheckOnly(lists_.tilesets, id);
        g_.boardImageStale = 1;
        WriteCurrentSettings();
    } else if (lists_.layouts.Owns(id)) {
        const int i = id - lists_.layouts.firstId;
        wiring::StartChosenLayout(g_, *this, tileset_, lists_.layouts.files[static_cast<size_t>(i)], i + 1);
    } else if (lists_.backgrounds.Owns(id)) {
        const std::string& file = lists_.backgrounds.files[static_cast<size_t>(id - lists_.backgrounds.firstId)];
        CopyPath(g_.backgroundPath, file.c_str());
        PlayIfOn(SoundChangeBackground);
        CheckOnly(lists_.backgrounds, id);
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
    SetDifficultyChecks(level);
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
    case cmd::Hint: wiring::Hint(g_, *this); break;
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

void GameWindow::OnSize(int w, int h) {
    g_.boardWidth = w;
    g_.boardHeight = h;
    if (w < 100 || h < 100) return;
    const bool tooLarge = w > DesignWidth || h > DesignHeight;
    if (g_.firstSize == 1) {
        g_.firstSize = 0;
        g_.boardImageStale = 0;
        if (tooLarge) {
            g_.boardImageStale = 1;
            SnapToDesignSize();
            Repaint();
        }
        return;
    }
    g_.boardImageStale = 1;
    if (!tooLarge)
        Repaint();
    else
        SnapToDesignSize();
}

void GameWindow::SnapToDesignSize() {
    // A window cannot be resized from inside its own first resize (during show); the move
    // runs as soon as the handler has returned, before anything else is dealt or drawn.
    if (snapPending_) return;
    snapPending_ = true;
    QMetaObject::invokeMethod(this, [this] {
        snapPending_ = false;
        SnapNow();
    }, Qt::QueuedConnection);
}

void GameWindow::SnapNow() {
    // Outer size 1024 by 768 at the top-left corner of the screen, frame included.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    const QSize frame = frameGeometry().size() - geometry().size();
    // A Wayland client cannot place its own window: the size rule holds, the compositor places it.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) move(0, 0);
    resize(DesignWidth - frame.width(), DesignHeight - frame.height());
}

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

void GameWindow::OnLeftDown(int x, int y) { wiring::BoardClick(g_, *this, x, y); }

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
    progress_->setGeometry((g_.boardWidth - 300) / 2, (g_.boardHeight - 30) / 2, 300, 30);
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

void GameWindow::EndOfGame(GameState& g) { wiring::EndOfGame(g, *this, this, lists_.LayoutName(g.layoutIndex)); }

}  // namespace tarnwick
