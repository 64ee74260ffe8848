// The game as a client of a real Wayland compositor: its window, the menus, modal boxes and the
// zoom popup are mapped surfaces placed where the compositor put them, the deal's progress bar
// shows while the deal runs, and input that comes through the platform's event path reaches the
// demo's click check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "render/tile_zoom_window.h"
#include "shell/game_window.h"
#include "shell/window_geometry.h"
#include "shell/shell_texts.h"
#include "tests/shell/fixture.h"
#include "tests/shell/modal_watcher.h"

namespace tarnwick {
namespace {

// A window the compositor has really mapped: Qt made a platform window for it and the
// compositor has exposed its surface.
bool Mapped(QWidget* w) {
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->handle() &&
           QTest::qWaitForWindowExposed(w->windowHandle(), 5000);
}

// Runs `check` on the first active popup or modal widget of type T once it exists, from a timer,
// so that it can look at a window that a nested event loop holds open.
template <typename T>
class WhenOpen {
public:
    explicit WhenOpen(std::function<void(T*)> check) : check_(std::move(check)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activePopupWidget();
            if (!qobject_cast<T*>(w)) w = QApplication::activeModalWidget();
            auto* t = qobject_cast<T*>(w);
            if (!t || !t->isVisible() || done) return;
            done = true;
            timer_.stop();
            check_(t);
        });
        timer_.start();
    }
    bool done = false;

private:
    std::function<void(T*)> check_;
    QTimer timer_;
};

// Records what the deal's progress bar looked like at each step of a deal.
class RecordingWindow : public GameWindow {
public:
    using GameWindow::GameWindow;
    struct Step {
        bool barVisible;
        bool windowExposed;
        int value;
    };
    std::vector<Step> steps;
    void StepDealProgress() override {
        GameWindow::StepDealProgress();
        steps.push_back({DealProgress()->isVisible(), windowHandle()->isExposed(), DealProgress()->value()});
    }
};

class WaylandWindow : public ::testing::Test {
protected:
    testing::TempWorkDir dir;
    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    std::unique_ptr<RecordingWindow> w;

    void SetUp() override {
        dir.Standard();
        w = std::make_unique<RecordingWindow>(*g);
        w->SetTickSource([] { return 100000u; });
        ASSERT_TRUE(w->StartUp());
        w->killTimer(w->ClockTimerId());
        ASSERT_TRUE(Mapped(w.get()));
    }
    // A point of the board in the window's own coordinates, as the platform delivers input.
    QPoint InWindow(QPoint onBoard) const { return w->Board()->mapTo(w.get(), onBoard); }
};

TEST_F(WaylandWindow, RunsOnTheWaylandPlatformWithADealtBoardAndTheProgressBarDuringTheDeal) {
    EXPECT_EQ(QGuiApplication::platformName(), "wayland");
    EXPECT_EQ(g->gameStarted, 1);
    EXPECT_EQ(g->tilesLeft, 4);

    // Each step of a new deal (a change of difficulty deals again) is drawn on a shown bar of an
    // exposed window, rising step by step, and the bar is gone once the deal is over.
    w->steps.clear();
    w->OnCommand(cmd::Medium);
    ASSERT_FALSE(w->steps.empty());
    int last = 0;
    for (const auto& s : w->steps) {
        EXPECT_TRUE(s.barVisible);
        EXPECT_TRUE(s.windowExposed);
        EXPECT_GT(s.value, last);
        last = s.value;
    }
    EXPECT_FALSE(w->DealProgress()->isVisible());
    EXPECT_EQ(g->tilesLeft, 4);
}

// A click on a menu bar title opens that menu as a popup surface under the title; Escape closes it.
TEST_F(WaylandWindow, MenuOpensUnderItsTitle) {
    QMenuBar* bar = w->menuBar();
    QAction* first = bar->actions().value(0);
    ASSERT_TRUE(first && first->menu());
    QMenu* menu = first->menu();
    const QRect title = bar->actionGeometry(first);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, bar->mapTo(w.get(), title.center()));
    ASSERT_TRUE(Mapped(menu));
    // Where the compositor placed the popup, as the platform window reports it.
    const QRect placed = menu->windowHandle()->geometry();
    const QPoint under = bar->mapToGlobal(title.bottomLeft());
    EXPECT_NEAR(placed.left(), under.x(), 2);
    EXPECT_NEAR(placed.top(), under.y(), 2);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
}

// A modal box is a mapped window of its own, and a click on its button, delivered through the
// box's platform window, answers it.
TEST_F(WaylandWindow, ModalBoxIsMappedAndAnsweredByAClick) {
    bool mapped = false;
    WhenOpen<QMessageBox> answer([&](QMessageBox* box) {
        mapped = Mapped(box);
        QAbstractButton* no = box->button(QMessageBox::No);
        ASSERT_TRUE(no);
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, no->mapTo(box, no->rect().center()));
    });
    const MessageAnswer a = w->ShowMessage("Question?", "tarnwick", MessageButtons::YesNo, MessageOwner::MainWindow);
    EXPECT_TRUE(answer.done);
    EXPECT_TRUE(mapped);
    EXPECT_EQ(a, MessageAnswer::No);
}

// A right click on a tile opens the zoom popup centred on the pointer: the popup's surface is
// mapped and the compositor's placement matches the rectangle the game asked for.
TEST_F(WaylandWindow, ZoomPopupOpensCentredOnThePointer) {
    // On the first tile, through the board's corner in the client area.
    const TileSlot& tile = g->tiles[0][0];
    const QPoint click(g->boardLeft + tile.x + tile.width / 3, g->boardTop + tile.y + tile.height / 2);
    bool mapped = false;
    QRect asked, placed;
    QPoint pointer;
    WhenOpen<TileZoomWindow> look([&](TileZoomWindow* zoom) {
        mapped = Mapped(zoom);
        asked = zoom->ZoomRect();
        placed = zoom->windowHandle()->geometry();
        pointer = w->Board()->mapToGlobal(click);
        QTest::mouseClick(zoom->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    });
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, InWindow(click));
    ASSERT_TRUE(look.done);
    EXPECT_TRUE(mapped);
    EXPECT_EQ(asked.size(), TileZoomWindow::ShownSize(*g, QSize(64, 88)));  // the face's size in the picture
    EXPECT_EQ(placed, asked);
    EXPECT_NEAR(placed.center().x(), pointer.x(), 1);
    EXPECT_NEAR(placed.center().y(), pointer.y(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // the left click closed it
}

// The compositor sizes the maximized and the full-screen window itself: the game takes that size,
// places its board in it and stays connected (a buffer of another size would be a protocol error
// that ends the connection).
TEST_F(WaylandWindow, TakesTheSizeTheCompositorGives) {
    const auto placedInClient = [&] {
        const QSize client = w->Board()->size();
        EXPECT_EQ(QSize(g->clientWidth, g->clientHeight), client);
        EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(QRect(g->boardLeft, g->boardTop, g->boardWidth, g->boardHeight)));
        EXPECT_EQ(g->boardWidth * 3, g->boardHeight * 4);
        // The largest that fits, or as large as the pictures serve.
        EXPECT_TRUE(g->boardWidth + 4 > client.width() || g->boardHeight + 3 > client.height() ||
                    (g->boardWidth + 4) * w->devicePixelRatioF() > 2048);
    };
    EXPECT_TRUE(w->isMaximized());
    placedInClient();
    const QSize maximized = w->size();
    w->Geometry().ToggleFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(w->isFullScreen() && w->size() != maximized, 5000);
    QTest::qWait(200);
    EXPECT_TRUE(w->windowHandle()->isExposed());
    placedInClient();
    w->Geometry().ToggleFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(!w->isFullScreen() && w->size() == maximized, 5000);
    placedInClient();
    // Still connected: a repaint goes through and the window stays exposed.
    w->Repaint();
    QTest::qWait(100);
    EXPECT_TRUE(w->windowHandle()->isExposed());
    EXPECT_EQ(w->Board()->LastPaint(), PaintResult::Board);
}

// During the demo a left click on the board that arrives through the platform is taken as the
// wish to stop: the demo asks, and "Yes" ends it with the board untouched.
TEST_F(WaylandWindow, DemoTakesAClickFromThePlatform) {
    testing::ModalWatcher watch;
    watch.answer = QMessageBox::Yes;
    const QPoint where = InWindow(QPoint(5, 5));
    QTimer::singleShot(0, [&] { QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, where); });
    w->OnCommand(cmd::DemoFast);
    EXPECT_EQ(watch.Texts(), std::vector<std::string>{"Do you want to end the demo mode ?"});
    EXPECT_EQ(g->demoRunning, 0);
    EXPECT_EQ(g->tilesLeft, 4);
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    if (!std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "wayland_window_tests need a Wayland compositor (run them through tests/wayland/run_on_weston.sh)\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName("tarnwick");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
