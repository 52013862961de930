// The 3D view's frame for the largest model, and the core work of one redraw tick, still or
// moving (steps applied, the frames that changed built; the drawing itself is the window
// layer's).
#include "BenchModels.h"
#include "BenchUi.h"
#include "app/MainWindowState.h"
#include "model/PFile.h"
#include "views/FlatViews.h"
#include "views/Render3D.h"

#include <benchmark/benchmark.h>

namespace vexlor::bench {
namespace {

const Model& Largest() { return LargestLoaded(); }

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

// One tick with a model open and the mouse at rest: the steps applied and what the views
// are drawn from compared with what they show; no frame is built. Times the ticks per
// second of the timer, this is the processor time the idle loop's core part takes each
// second.
void BM_IdleTick(benchmark::State& state) {
    NullUi ui;
    MainWindowState window(ui);
    OpenModel(window, state.range(0));
    for (auto _ : state) window.RedrawTick();
    state.counters["polygons"] = window.model.PolyCount;
}
BENCHMARK(BM_IdleTick)->Arg(0)->Arg(1)->ArgName("midSize")->Unit(benchmark::kMicrosecond);

// A tick of the largest model while something moves: the camera turning (0), which builds
// the 3D view's frame, or a vertex dragged (1), which builds all four.
void BM_MovingTick(benchmark::State& state) {
    NullUi ui;
    MainWindowState window(ui);
    OpenModel(window, 0);
    window.SelectedListRow.VertexList = 100;
    for (auto _ : state) {
        if (state.range(0) == 0) window.View.yangleStep = 1.0;
        else window.View.VertexStepX = 0.5f;
        window.RedrawTick();
    }
}
BENCHMARK(BM_MovingTick)->Arg(0)->Arg(1)->ArgName("vertexDrag")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexlor::bench
