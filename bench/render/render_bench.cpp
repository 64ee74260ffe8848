// Decoding a 1024 x 768 picture into a surface against a bare TurboJPEG decode of the same bytes,
// and whole board paints (background repaint, every tile with sides, frame and shadows).
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "board/host.h"
#include "render/board_painter.h"
#include "render/image_surface.h"
#include "render/render_resources.h"

namespace tarnwick {
namespace {

// A photo-like 1024 x 768 picture: smooth gradients with fine texture, 4:2:0 at quality 90.
std::vector<uint8_t> MakePicture() {
    const int w = 1024, h = 768;
    std::vector<uint8_t> bgr(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &bgr[(size_t(y) * w + x) * 3];
            p[0] = uint8_t(128 + 100 * std::sin(x * 0.013 + y * 0.007));
            p[1] = uint8_t(128 + 90 * std::cos(y * 0.021) * std::sin(x * 0.004));
            p[2] = uint8_t((x * 7 + y * 13 + ((x * y) % 17) * 5) & 255);
        }
    tjhandle t = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(t, bgr.data(), w, 0, h, TJPF_BGR, &out, &size, TJSAMP_420, 90, 0);
    std::vector<uint8_t> bytes(out, out + size);
    tjFree(out);
    tjDestroy(t);
    return bytes;
}

struct Files {
    Files() {
        QDir::setCurrent(dir.path());
        bytes = MakePicture();
        std::ofstream("picture.f1", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    QTemporaryDir dir;
    std::vector<uint8_t> bytes;
};

Files& TheFiles() {
    static Files f;
    return f;
}

void BM_DecodeIntoSurface(benchmark::State& state) {
    TheFiles();
    for (auto _ : state) {
        ImageSurface s;
        if (!s.LoadJpeg("picture.f1")) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(s.surface.constBits());
    }
}
BENCHMARK(BM_DecodeIntoSurface)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RawTurboJpegDecode(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = TheFiles().bytes;
    tjhandle t = tjInitDecompress();
    std::vector<uint8_t> out(size_t(1024) * 768 * 3);
    for (auto _ : state) {
        if (tjDecompress2(t, bytes.data(), bytes.size(), out.data(), 1024, 0, 768, TJPF_BGR, 0) != 0)
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.data());
    }
    tjDestroy(t);
}
BENCHMARK(BM_RawTurboJpegDecode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A board of `layers` layers, each a grid moved a little against the one below (no tile exactly
// covers another, so every face is copied).
void BuildBoard(GameState& g, Tileset& ts, const std::vector<std::pair<int, int>>& grids) {
    g.boardWidth = 1024;
    g.boardHeight = 768;
    g.layerShift = 6;
    g.layerCount = int(grids.size());
    const int w = 40, h = 56;
    int face = 0;
    for (int layer = 0; layer < int(grids.size()); ++layer) {
        const auto [cols, rows] = grids[layer];
        const int x0 = 512 - cols * w / 2 + layer * 8, y0 = 384 - rows * h / 2 + layer * 6;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                g.tiles[layer][g.layerTileCount[layer]++] = TileSlot{x0 + c * w, y0 + r * h, w, h, face, 1};
                face = (face + 1) % 42;
            }
    }
    ts.entryCount = 42;
    for (int f = 0; f < 42; ++f) ts.entries[f + 1] = TilesetEntry{(f % 16) * 64, (f / 16) * 88, 64, 88, "Face"};
    CopyPath(g.tilesetImagePath, "picture.f1");
    CopyPath(g.backgroundPath, "picture.f1");
    g.boardImageStale = 1;
}

// A full paint of the board (background and every tile). The CPU time is the whole process's: a
// scaled screen's large board image is drawn on two threads.
void PaintBench(benchmark::State& state, const std::vector<std::pair<int, int>>& grids, double ratio = 1) {
    TheFiles();
    GameState g;
    Tileset ts;
    NullHost host;
    BuildBoard(g, ts, grids);
    BoardPainter painter;
    painter.SetDevicePixelRatio(ratio);
    QImage window;
    if (painter.Paint(g, host, ts, window) != PaintResult::Board) state.SkipWithError("first paint failed");
    int tiles = 0;
    for (int l = 0; l < g.layerCount; ++l) tiles += g.layerTileCount[l];
    for (auto _ : state) {
        g.fullRedraw = 1;
        painter.Paint(g, host, ts, window);
        benchmark::DoNotOptimize(window.constBits());
    }
    state.counters["tiles"] = tiles;
    state.counters["ratio"] = ratio;
}

void BM_PaintBoard144(benchmark::State& state) { PaintBench(state, {{12, 6}, {8, 4}, {6, 4}, {4, 4}}); }
BENCHMARK(BM_PaintBoard144)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same board on a screen with two device pixels per logical pixel: four times the pixels.
void BM_PaintBoard144AtRatio2(benchmark::State& state) { PaintBench(state, {{12, 6}, {8, 4}, {6, 4}, {4, 4}}, 2); }
BENCHMARK(BM_PaintBoard144AtRatio2)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PaintBoard1000(benchmark::State& state) {
    PaintBench(state, {{20, 10}, {20, 10}, {20, 10}, {20, 10}, {20, 10}});
}
BENCHMARK(BM_PaintBoard1000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tarnwick::InitRenderResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
