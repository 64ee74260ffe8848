// The layout chooser's work: every bundled layout read from its file and drawn by the painter at
// the chooser's size, at ratio 1 and 2, and the tileset colour found once before them.
#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/layout_preview.h"
#include "render/render_resources.h"

namespace tarnwick {
namespace {

std::vector<std::string> BundledLayouts() {
    std::vector<std::string> names;
    for (const QString& n : QDir(QStringLiteral(TARNWICK_GAME_DATA)).entryList({QStringLiteral("*.lev")}, QDir::Files))
        names.push_back(std::string(TARNWICK_GAME_DATA) + "/" + n.toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

// All previews of one opening of the chooser, on one previewer as the worker draws them.
void AllPreviews(benchmark::State& state, double ratio) {
    const std::vector<std::string> layouts = BundledLayouts();
    const std::string data = TARNWICK_GAME_DATA;
    const QRgb face = TilesetFaceColour(data + "/garden.til", data + "/garden.f1");
    int drawn = 0;
    for (auto _ : state) {
        LayoutPreviewer previewer(QSize(224, 168), ratio, face);
        for (const std::string& file : layouts) {
            LayoutFacts facts = previewer.Draw(file);
            drawn += facts.readable && !facts.picture.isNull();
            benchmark::DoNotOptimize(facts.picture);
        }
    }
    state.counters["layouts"] = static_cast<double>(layouts.size());
    if (drawn != static_cast<int>(layouts.size() * state.iterations())) state.SkipWithError("a preview was not drawn");
}

void BM_AllLayoutPreviews(benchmark::State& state) { AllPreviews(state, 1.0); }
BENCHMARK(BM_AllLayoutPreviews)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_AllLayoutPreviewsAtRatio2(benchmark::State& state) { AllPreviews(state, 2.0); }
BENCHMARK(BM_AllLayoutPreviewsAtRatio2)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The tileset's colour, found once per opening before the first preview.
void BM_TilesetFaceColour(benchmark::State& state) {
    const std::string data = TARNWICK_GAME_DATA;
    for (auto _ : state) benchmark::DoNotOptimize(TilesetFaceColour(data + "/garden.til", data + "/garden.f1"));
}
BENCHMARK(BM_TilesetFaceColour)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
