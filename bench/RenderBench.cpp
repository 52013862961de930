// The 3D view's frame for the largest model, and the core work of one idle redraw tick
// (steps applied, four DrawLists built; the drawing itself is the window layer's).
#include "BenchModels.h"
#include "app/MainWindowState.h"
#include "model/PFile.h"
#include "views/FlatViews.h"
#include "views/Render3D.h"

#include <benchmark/benchmark.h>

namespace vexlor::bench {
namespace {

void BM_Render3DLargest(benchmark::State& state) {
    const Model& model = LargestLoaded();
    ViewState view;
    view.Zoom = 0.013f;
    DisplayOptions options;
    options.chkBBox = true;
    options.optColor = static_cast<ColorOption>(state.range(0));
    for (auto _ : state) {
        DrawList frame = Render(model, view, ViewColors{}, options);
        benchmark::DoNotOptimize(frame.batches.back().vertices.data());
    }
    state.counters["triangles"] = static_cast<double>(Render(model, view, ViewColors{}, options).batches.back().vertices.size() / 3);
}
BENCHMARK(BM_Render3DLargest)->Arg(0)->Arg(1)->ArgName("polygonColors")->Unit(benchmark::kMillisecond);

// The same frame rebuilt into one DrawList, as the redraw loop does.
void BM_Render3DLargestReused(benchmark::State& state) {
    const Model& model = LargestLoaded();
    ViewState view;
    view.Zoom = 0.013f;
    DisplayOptions options;
    options.chkBBox = true;
    DrawList frame;
    for (auto _ : state) {
        RenderInto(model, view, ViewColors{}, options, frame);
        benchmark::DoNotOptimize(frame.batches.back().vertices.data());
    }
}
BENCHMARK(BM_Render3DLargestReused)->Unit(benchmark::kMillisecond);

void BM_FlatViewLargest(benchmark::State& state) {
    const Model& model = LargestLoaded();
    ViewState view;
    view.FrontZoom = 0.013f;
    for (auto _ : state) {
        DrawList frame = FlatViewFrame(ViewArea::Front, model, view, ViewColors{}, DisplayOptions{});
        benchmark::DoNotOptimize(frame.batches.back().vertices.data());
    }
}
BENCHMARK(BM_FlatViewLargest)->Unit(benchmark::kMillisecond);

// One tick with a model open and the mouse at rest: the steps applied and the four frames
// built. Times the ticks per second of the timer, this is the processor time the idle
// loop's core part takes each second (the GL drawing comes on top).
void BM_IdleTick(benchmark::State& state) {
    NullUi ui;
    MainWindowState window(ui);
    window.StartUp();
    if (state.range(0) == 0) {
        window.model = LargestLoaded();
    } else {
        test::PFileBuilder b = test::PFileBuilder::Counts(1000, 0, 0, 1500, 1800, 1);
        const std::string bytes = b.Fill().Bytes();
        MemoryByteSource src(bytes.data(), bytes.size());
        ReadPFrom(src, window.model);
    }
    window.model.FilePath = "bench.p";
    window.AfterRead(ReadKind::PFile);
    for (auto _ : state) window.RedrawTick();
    state.counters["polygons"] = window.model.PolyCount;
}
BENCHMARK(BM_IdleTick)->Arg(0)->Arg(1)->ArgName("midSize")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexlor::bench
