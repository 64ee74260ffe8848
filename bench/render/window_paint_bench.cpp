// The board in a large window, as the player sees it: Cascade (a bundled layout) dealt on the
// largest 4:3 board of the client area, painted by the board widget with the background around
// it, on Qt's off-screen platform.
//   window_paint_bench             a 2560 x 1440 client area at device pixel ratio 1
//   window_paint_bench --ratio=2   a 3840 x 2160 screen at ratio 2 (1920 x 1080 logical)
// BM_FullPaint: a full paint (background, every tile, the bars beside the board, the copy to the
// window). BM_FirstFrameAfterResize: the client area changes between two sizes and the first
// frame at the new size is painted (layout, tileset and pictures made again for it).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/host.h"
#include "board/layout.h"
#include "board/tileset.h"
#include "render/board_view.h"
#include "render/render_resources.h"

namespace tarnwick {
namespace {

double Ratio = 1;

// The largest 4:3 board of `client` that the pictures serve at `ratio` (2048 x 1536 device
// pixels), centred: the rule the window places its board by.
QRect BoardIn(QSize client, double ratio) {
    const int k = std::max(1, std::min({client.width() / 4, client.height() / 3, static_cast<int>(512 / ratio)}));
    return QRect(QPoint((client.width() - 4 * k) / 2, (client.height() - 3 * k) / 2), QSize(4 * k, 3 * k));
}

void Place(GameState& g, QSize client) {
    const QRect board = BoardIn(client, Ratio);
    g.clientWidth = client.width();
    g.clientHeight = client.height();
    g.boardLeft = board.x();
    g.boardTop = board.y();
    g.boardWidth = board.width();
    g.boardHeight = board.height();
}

struct Game {
    GameState g;
    Tileset ts;
    NullHost host;
    std::unique_ptr<BoardView> view;
};

// Cascade with the garden tileset and the felt background, every tile present, faces in turn.
std::unique_ptr<Game> DealCascade(QSize client) {
    auto game = std::make_unique<Game>();
    GameState& g = game->g;
    Place(g, client);
    CopyPath(g.layoutPath, "cascade.lev");
    CopyPath(g.tilesetPath, "garden.til");
    CopyPath(g.tilesetImagePath, "garden.f1");
    CopyPath(g.backgroundPath, "felt.b1");
    if (!LoadLayout(g, game->host, g.layoutPath) || !ReadTilesetFile(game->ts, game->host, g.tilesetPath)) {
        std::fprintf(stderr, "Cascade or the garden tileset did not load\n");
        return nullptr;
    }
    SortLayerTiles(g);
    int face = 0;
    for (int layer = 0; layer < g.layerCount; ++layer)
        for (int slot = 0; slot < g.layerTileCount[layer]; ++slot) {
            g.tiles[layer][slot].face = face++ % 42;
            g.tiles[layer][slot].present = 1;
        }
    g.gameStarted = 1;
    g.boardImageStale = 1;
    game->view = std::make_unique<BoardView>(g, game->host, game->ts);
    game->view->resize(client);
    game->view->show();
    // The off-screen platform paints a shown widget once it has been exposed.
    QCoreApplication::processEvents();
    game->view->repaint();
    if (game->view->LastPaint() != PaintResult::Board) {
        std::fprintf(stderr, "the first paint drew no board\n");
        return nullptr;
    }
    return game;
}

QSize Large() { return Ratio == 1 ? QSize(2560, 1440) : QSize(1920, 1080); }
QSize Smaller() { return Ratio == 1 ? QSize(1920, 1080) : QSize(1280, 720); }

void BM_FullPaint(benchmark::State& state) {
    auto game = DealCascade(Large());
    if (!game) return state.SkipWithError("Cascade did not deal");
    for (auto _ : state) {
        game->g.fullRedraw = 1;
        game->view->repaint();
    }
    state.counters["ratio"] = game->view->devicePixelRatioF();
    state.counters["boardWidth"] = game->g.boardWidth;
}
BENCHMARK(BM_FullPaint)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FirstFrameAfterResize(benchmark::State& state) {
    auto game = DealCascade(Large());
    if (!game) return state.SkipWithError("Cascade did not deal");
    bool large = true;
    for (auto _ : state) {
        large = !large;
        const QSize client = large ? Large() : Smaller();
        game->view->resize(client);
        Place(game->g, client);
        game->g.boardImageStale = 1;
        game->view->repaint();
        if (game->view->LastPaint() != PaintResult::Board) state.SkipWithError("no frame");
    }
    state.counters["ratio"] = game->view->devicePixelRatioF();
}
BENCHMARK(BM_FirstFrameAfterResize)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ratio=2") == 0)
            tarnwick::Ratio = 2;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    // An off-screen screen large enough for the client area, at the ratio asked for.
    const QString config = QDir::temp().filePath(QStringLiteral("tarnwick_window_paint_%1.json").arg(QCoreApplication::applicationPid()));
    {
        QFile f(config);
        if (f.open(QIODevice::WriteOnly))
            f.write("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": 3840, \"height\": 2160, "
                    "\"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}\n");
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    qputenv("QT_SCALE_FACTOR", tarnwick::Ratio == 2 ? "2" : "1");
    QApplication app(count, args.data());
    tarnwick::InitRenderResources();
    // A copy of the files the game uses, so that nothing is ever written beside the bundled data.
    QTemporaryDir work;
    for (const char* name : {"cascade.lev", "garden.til", "garden.f1", "garden@2x.f1", "felt.b1", "felt@2x.b1"})
        QFile::copy(QStringLiteral(TARNWICK_GAME_DATA "/") + name, work.filePath(QString::fromLatin1(name)));
    QDir::setCurrent(work.path());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(config);
    return 0;
}
